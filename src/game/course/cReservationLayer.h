#pragma once

#include "game/course/Point3.h"
#include "game/course/PointKey.h"

/// What cells that are not built yet must become, by world cell. A cell with no entry reads as `Type::EMPTY`.
template <typename Type>
class cReservationLayer {
public:
    Type Get(Point3 cell) const {
        const auto found = m_Cells.find(cell);
        return found == m_Cells.end() ? Type::EMPTY : found->second;
    }

    bool IsFree(Point3 cell) const { return Get(cell) == Type::EMPTY; }

    /// Reserves the cell, over whatever it held.
    void Set(Point3 cell, Type type) { m_Cells[cell] = type; }

    void Remove(Point3 cell) { m_Cells.erase(cell); }
    void Clear() { m_Cells.clear(); }

    /// Each reserved cell with its entry, in no particular order. An entry stays when its cell is built.
    auto begin() const { return m_Cells.begin(); }
    auto end() const { return m_Cells.end(); }

private:
    PointMap<Point3, Type> m_Cells;
};
