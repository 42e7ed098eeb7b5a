/*
 * Splits text into views of its own characters, so the words are valid only while that text's
 * storage lives.
 */
#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// The non-empty pieces of `text` between separators.
inline std::vector<std::string_view> SplitWords(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(separator));
        if (!word.empty())
            words.push_back(word);
        // The last word has no separator after it to remove.
        text.remove_prefix(std::min(text.size(), word.size() + 1));
    }
    return words;
}

} // namespace engine
