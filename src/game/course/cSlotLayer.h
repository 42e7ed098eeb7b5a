#pragma once

#include "game/course/Point2.h"

#include <vector>

/// One layer of the course's ring buffer: a square of slots, each holding a record, addressed by slot key.
template <typename Record>
class cSlotLayer {
public:
    /// Makes size x size empty slots.
    void Initialise(int size) {
        m_nSize = size;
        m_Slots.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), Record{});
    }

    Record& operator[](Point2 key) { return m_Slots.at(IndexOf(key)); }
    const Record& operator[](Point2 key) const { return m_Slots.at(IndexOf(key)); }

    auto begin() { return m_Slots.begin(); }
    auto end() { return m_Slots.end(); }
    auto begin() const { return m_Slots.begin(); }
    auto end() const { return m_Slots.end(); }

private:
    std::size_t IndexOf(Point2 key) const {
        return static_cast<std::size_t>(key.x) * static_cast<std::size_t>(m_nSize) + static_cast<std::size_t>(key.y);
    }

    int m_nSize = 0;
    std::vector<Record> m_Slots;
};
