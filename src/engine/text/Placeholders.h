#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace engine {

/// Appends `text` to `out` with "{0}" to "{9}" replaced by the arguments. Everything else, a placeholder without an
/// argument included, is copied as it stands, so a text from anywhere is safe to fill.
void FillPlaceholders(std::string& out, std::string_view text, fmt::format_args args);

} // namespace engine
