#pragma once

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Appends `text` to `out` with "{0}" to "{9}" replaced by the arguments. Everything else, a placeholder without an
/// argument included, is copied as it stands, so a text from anywhere is safe to fill.
void FillPlaceholders(std::string& out, std::string_view text, fmt::format_args args);

/// A placeholder such as "[Player]", and what it stands for. Without a value it is copied as it stands.
struct NamedPlaceholder {
    std::string_view m_Placeholder;
    std::optional<std::string_view> m_Value;
};

/// Appends `text` to `out` with each of `placeholders` that has a value replaced by it. Only the template is read, once
/// from left to right, and never what was put into it: a name that looks like a placeholder stays a name. Answers how
/// many placeholders were left in for want of a value.
int FillNamedPlaceholders(std::string& out, std::string_view text, std::span<const NamedPlaceholder> placeholders);

} // namespace engine
