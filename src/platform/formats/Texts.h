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
/// A person's name from outside as one line of plain text: control characters and line breaks become blanks,
/// bidirectional controls, zero-width characters and stray bytes go, a joiner stays only between two letters, and each
/// run of blanks becomes one space, with none at either end. So a name of blanks alone is empty.
std::string OneLineName(std::string_view name);
/// Well-formed UTF-8: no stray or missing continuation byte, no long form, no surrogate and nothing above U+10FFFF.
bool IsUtf8(std::string_view text);
/// Outside text as it may stand in a log line: in double quotes and escaped as JSON, so that it stays on its line, and
/// cut after its first hundred bytes or so, with its whole length said, so that a host or a hand-made file cannot
/// fill the log.
std::string Quoted(std::string_view text);
/// Outside text where a line gives it bare: escaped and cut as Quoted, without the quotes.
std::string Capped(std::string_view text);

} // namespace platform
