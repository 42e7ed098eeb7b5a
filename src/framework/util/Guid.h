#pragma once

#include <optional>
#include <string>
#include <string_view>

/// GUIDs as text, always answered in the hyphenated lower-case form.
namespace Vantor::Guid {

/// Reads 32 digits, or the hyphenated form, bare or in braces or parentheses, or the form "{0x...,{0x..,...}}".
std::optional<std::string> Parse(std::string_view text);
/// A random (version 4) GUID.
std::string New();

} // namespace Vantor::Guid
