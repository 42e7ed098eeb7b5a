#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 texts. Letter case and white space are ASCII's.
namespace platform {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
/// Replaces left to right and never looks inside what it has put in. An empty `from` changes nothing.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Keeps empty parts, so there is always one more part than separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
bool HasControlCharacters(std::string_view text);
/// Well-formed UTF-8: no stray or missing continuation byte, no long form, no surrogate and nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

} // namespace platform
