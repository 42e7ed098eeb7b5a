#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Readers for values that arrive as text. Each allows white space around the value, takes a point as the
/// decimal mark whatever the locale, and answers nothing unless the whole text is one value that fits.
namespace platform {

std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
/// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace platform
