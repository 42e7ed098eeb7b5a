#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <vector>

/// From the local date and time, to the second: bags made in the same second shuffle alike.
std::uint64_t MakeShuffleBagSeed();

/// Hands out the values put into it in a random order, each once, and then starts over.
template <typename T>
class cShuffleBag {
public:
    /// Puts the values already drawn back in too.
    void Add(const T& value, int count = 1) {
        for (int copy = 0; copy < count; ++copy)
            m_Elements.push_back(value);
        m_Cursor = GetNumberOfElements() - 1;
    }

    /// An empty bag answers a default value.
    T GetNext() {
        if (m_Elements.empty())
            return T{};
        if (m_Cursor <= 0) {
            m_bFinished = true;
            m_Cursor = GetNumberOfElements() - 1;
            return m_Elements.front();
        }
        const auto drawn = m_Elements.begin() + m_Cursor;
        std::iter_swap(m_Elements.begin() + m_Random.Range(0, m_Cursor), drawn);
        --m_Cursor;
        return *drawn;
    }

    void Clear() {
        m_Elements.clear();
        m_Cursor = 0;
        m_bFinished = false;
    }

    /// Every value has been drawn at least once since the bag was made or cleared.
    bool HasFinished() const { return m_bFinished; }
    /// Drawn or not.
    int GetNumberOfElements() const { return static_cast<int>(m_Elements.size()); }

private:
    /// The values after the cursor are the ones drawn in this round.
    std::vector<T> m_Elements;
    int m_Cursor = 0;
    engine::RandomStream m_Random{MakeShuffleBagSeed()};
    bool m_bFinished = false;
};
