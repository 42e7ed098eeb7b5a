#pragma once

#include <string>
#include <string_view>

/// Helpers on texts.
class ExtensionMethods {
public:
    /// Empties a text that is being built; none is left alone.
    static void Clear(std::string* builder);
    /// The first `maxLen` characters (not bytes) of a UTF-8 text.
    static std::string_view Truncate(std::string_view value, int maxLen);
    /// The text itself when it has at most `maxLen` characters, else its first `maxLen - 1` and an ellipsis.
    static std::string Shorten(std::string_view value, int maxLen);
};
