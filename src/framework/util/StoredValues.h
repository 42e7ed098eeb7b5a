#pragma once

#include "engine/core/Prefs.h"

#include <limits>

namespace Vantor {

/// An integer preference, which is first written with `initial` if it is missing.
inline int ReadOrCreateInt(std::string_view key, int initial) {
    if (!engine::Prefs::Has(key))
        engine::Prefs::SetInt(key, initial);
    return engine::Prefs::GetInt(key, initial);
}

/// Adds one to a counter, up to the largest integer, and answers its new value.
inline int IncreaseStoredInt(std::string_view key) {
    const int value = engine::Prefs::GetInt(key);
    const int increased = value < std::numeric_limits<int>::max() ? value + 1 : value;
    engine::Prefs::SetInt(key, increased);
    return increased;
}

} // namespace Vantor
