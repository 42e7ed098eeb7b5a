/*
 * Keeps a bitmap of 64 by 64 cells, one 64-bit word to a row. Cover sets the bits of a box and
 * Touches tests them, and both go through CellsOf, so they round alike.
 */
#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>

namespace engine {

/// Remembers roughly which parts of the square from -1 to 1 have been covered. It errs towards "covered".
class CoverageGrid {
public:
    void Clear() { m_Rows = {}; }

    void Cover(Vec2 centre, Vec2 reach) {
        const Cells cells = CellsOf(centre, reach);
        for (int row = cells.firstRow; row <= cells.lastRow; ++row)
            m_Rows[row] |= cells.columns;
    }

    bool Touches(Vec2 centre, Vec2 reach) const {
        const Cells cells = CellsOf(centre, reach);
        for (int row = cells.firstRow; row <= cells.lastRow; ++row)
            if (m_Rows[row] & cells.columns)
                return true;
        return false;
    }

private:
    static constexpr int SIDE = 64;

    struct Cells {
        int firstRow, lastRow;
        std::uint64_t columns;
    };

    static Cells CellsOf(Vec2 centre, Vec2 reach) {
        // Maps -1 to cell 0 and 0 to cell 32; 1 would give 64 and is clamped to 63. Clamping also
        // keeps the shifts below 64, beyond which they are undefined.
        const auto cell = [](float place) { return Clamp(ToInt((place + 1) * SIDE / 2), 0, SIDE - 1); };
        constexpr std::uint64_t ALL = ~std::uint64_t{0};
        return {cell(centre.y - reach.y), cell(centre.y + reach.y),
                (ALL << cell(centre.x - reach.x)) & (ALL >> (SIDE - 1 - cell(centre.x + reach.x)))};
    }

    std::array<std::uint64_t, SIDE> m_Rows{};
};

} // namespace engine
