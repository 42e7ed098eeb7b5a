#pragma once

/// Helpers on maps.
class DictionaryExtensionMethods {
public:
    /// Removes every entry for which `match(key, value)` is true.
    template <class Dictionary, class Match>
    static void RemoveAll(Dictionary& dict, Match match) {
        for (auto entry = dict.begin(); entry != dict.end();)
            if (match(entry->first, entry->second))
                entry = dict.erase(entry);
            else
                ++entry;
    }
};
