// Structures that span several cells: each is planned whole, then reserved whole or not at all.
#include "game/course/cMountainManager.h"

#include "engine/core/Random.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int SKIER_PATH_LEGS = 4;
/// Straight pieces after a rail's entry and after each of its corners.
constexpr int RAIL_CORNER_COOLDOWN = 3;

// Straight rails heading right use the VERT pieces and the others use HORIZ, the same pairing that
// Ramp and the up-ramp in PlaceGrindrail keep.
eTileType StraightRail(bool headingRight, bool tall) {
    if (tall)
        return headingRight ? eTileType::GRINDRAIL_VERT_TALL : eTileType::GRINDRAIL_HORIZ_TALL;
    return headingRight ? eTileType::GRINDRAIL_VERT : eTileType::GRINDRAIL_HORIZ;
}

// A corner is chosen by the heading after the bend, so a rail that was heading right bends with a
// LEFTTURN piece.
eTileType CornerRail(bool leavesRight, bool tall) {
    if (tall)
        return leavesRight ? eTileType::GRINDRAIL_RIGHTTURN_TALL : eTileType::GRINDRAIL_LEFTTURN_TALL;
    return leavesRight ? eTileType::GRINDRAIL_RIGHTTURN : eTileType::GRINDRAIL_LEFTTURN;
}

eTileType Ramp(bool headingRight, bool tall) {
    if (tall)
        return headingRight ? eTileType::RAMP_VERT_TALL : eTileType::RAMP_HORIZ_TALL;
    return headingRight ? eTileType::RAMP_VERT : eTileType::RAMP_HORIZ;
}

} // namespace

// Looks at the cells alone, not the planned types, and an empty layout counts as free.
bool cMountainManager::IsFree(const Layout& layout) const {
    return std::ranges::all_of(layout,
                               [this](const sPlannedTile& tile) { return m_ReservedMountainTiles.IsFree(tile.cell); });
}

// Checking the whole layout before the first write means that a refusal leaves the reservations
// untouched. GROUND entries are written too, and that is what keeps later structures off the cells
// a plan needs clear.
bool cMountainManager::TryReserve(const Layout& layout) {
    if (!IsFree(layout))
        return false;
    for (const sPlannedTile& tile : layout)
        m_ReservedMountainTiles.Set(tile.cell, tile.type);
    return true;
}

// Returns the tile for the cell being built, which is plain GROUND when the pattern is too wide
// for the rest of the row or one of its cells is taken.
eTileType cMountainManager::PlaceObstaclePattern(cObstaclePatternManager::ePatternNames patternType, Point3 cell) {
    const auto& pattern =
        m_ObstaclePatterns.at(cObstaclePatternManager::MakeID(patternType, m_bGeneratingTowardsRight));
    if (PisteLeftInRow() < pattern.UnitsNeededToSpawn())
        return eTileType::GROUND;

    Layout layout;
    for (const auto& element : pattern.m_Pattern)
        layout.push_back({cell + element.m_RelativePosition, element.m_tileType});
    if (!IsFree(layout))
        return eTileType::GROUND;

    for (std::size_t i = 0; i < layout.size(); ++i) {
        // The first element is the cell being built, which takes its tile from the result.
        if (i > 0)
            m_ReservedMountainTiles.Set(layout[i].cell, layout[i].type);
        // Movers are reserved for the first element as well, because the return value carries only
        // its static tile.
        if (const eDynamicTileType mover = pattern.m_Pattern[i].m_dynamicTileType; mover != eDynamicTileType::EMPTY)
            m_ReservedDynamicTiles.Set(layout[i].cell, mover);
    }
    return layout.at(0).type;
}

// Plans a staircase of four legs that alternate between forward and across, starting beyond the
// given cell. With 3 tiles per leg that is 12 cells: 3 forward, 3 across, 3 forward, 3 across. The
// skier is reserved only if the whole path was free, so it never starts on a route that something
// already blocks.
eTileType cMountainManager::PlaceSkier(Point3 cell) {
    Layout path;
    Point3 next = cell;
    for (int leg = 0; leg < SKIER_PATH_LEGS; ++leg) {
        for (int step = 0; step < m_CurrentDifficulty->m_nSkierTilesBeforeDirectionChange; ++step) {
            next = next + (leg % 2 == 0 ? RowOffset(0, 1) : RowOffset(1, 0));
            path.push_back({next, eTileType::GROUND});
        }
    }
    if (TryReserve(path))
        m_ReservedDynamicTiles.Set(cell, eDynamicTileType::SKIER);
    return eTileType::GROUND;
}

// The rail starts ahead of the cell being built: its up-ramp lies two cells forward and its body
// begins at three. The cell itself becomes GROUND whether or not the rail found room.
eTileType cMountainManager::PlaceGrindrail(Point3 cell) {
    const eTileType upRamp =
        m_bGeneratingTowardsRight ? eTileType::GRINDRAIL_UPRAMP_VERT : eTileType::GRINDRAIL_UPRAMP_HORIZ;
    Layout rail = {{cell + RowOffset(0, 1), eTileType::GROUND},
                   {cell + RowOffset(-1, 1), eTileType::GROUND},
                   {cell + RowOffset(0, 2), upRamp},
                   {cell + RowOffset(-1, 2), eTileType::GROUND}};
    AppendRailBody(rail, cell + RowOffset(0, 3), false);
    TryReserveRail(rail);
    return eTileType::GROUND;
}

// A tall rail is entered from an ordinary low ramp at two cells forward, followed by a hole at
// three, clear ground at four and the first tall piece at five.
eTileType cMountainManager::PlaceTallGrindrail(Point3 cell) {
    Layout rail = {{cell + RowOffset(0, 1), eTileType::GROUND},
                   {cell + RowOffset(0, 2), Ramp(m_bGeneratingTowardsRight, false)},
                   {cell + RowOffset(0, 3), eTileType::HOLE},
                   {cell + RowOffset(0, 4), eTileType::GROUND},
                   {cell + RowOffset(-1, 4), eTileType::GROUND}};
    AppendRailBody(rail, cell + RowOffset(0, 5), true);
    TryReserveRail(rail);
    return eTileType::GROUND;
}

void cMountainManager::AppendRailBody(Layout& rail, Point3 cell, bool tall) const {
    // The upper bound of Range is exclusive, hence the + 1. The loop below counts from 1, so a
    // length of 6 appends five pieces.
    const int length = Random::Range(m_nGrindrailMinLength, m_nGrindrailMaxLength + 1);
    bool headingRight = m_bGeneratingTowardsRight;
    int cooldown = RAIL_CORNER_COOLDOWN;
    const auto keepClear = [&](int across, int forward) {
        rail.push_back({cell + Offset(headingRight, across, forward), eTileType::GROUND});
    };

    for (int piece = 1; piece < length; ++piece) {
        // The cooldown falls from 3 to 0 over three straight pieces, so the fourth piece is the
        // earliest corner, and the eighth the earliest after that. A corner chance of 25 passes
        // for draws 0 to 24 out of 0 to 100.
        if (cooldown == 0 && Random::Range(0, 101) < m_nGrindrailCornerChance) {
            rail.push_back({cell, CornerRail(!headingRight, tall)});
            keepClear(-1, 0);
            keepClear(-1, 1);
            keepClear(0, 1);
            // keepClear reads headingRight and cell by reference. The cells around the corner must
            // be planned before the heading flips, and the step to the next cell must come after
            // it.
            headingRight = !headingRight;
            cooldown = RAIL_CORNER_COOLDOWN;
        } else {
            rail.push_back({cell, StraightRail(headingRight, tall)});
            keepClear(-1, 0);
            cooldown = std::max(0, cooldown - 1);
        }
        cell = cell + Offset(headingRight, 0, 1);
    }

    keepClear(-1, 0);
    // By now cell is the first one past the rail, so 4 safe tiles cover forward 0 to 3. The last
    // one pushed is also the far end that TryReserveRail measures to.
    for (int forward = 0; forward < m_nGrindrailMinExitSafeTiles; ++forward)
        keepClear(0, forward);
}

// Relies on the order of the layout: the first entry must be the nearest cell and the last the far
// end of the exit. A rail too long for the rest of the row is dropped whole.
void cMountainManager::TryReserveRail(const Layout& rail) {
    const Point3 span = rail.back().cell - rail.front().cell;
    if ((m_bGeneratingTowardsRight ? span.x : span.z) <= PisteLeftInRow())
        TryReserve(rail);
}

eTileType cMountainManager::PlaceRamp(Point3 cell) {
    // A ramp next to one already planned takes its height.
    const eTileType neighbour =
        m_ReservedMountainTiles.Get(cell + (m_bGeneratingTowardsRight ? VECTOR_201 : VECTOR_102));
    // Only an unreserved neighbour draws from the shuffle bag. Other tiles settle the height
    // without using up a draw: a tall ramp gives tall, and anything else, plain ground included,
    // gives low.
    const bool tall = neighbour == eTileType::EMPTY
                          ? DrawTall(m_CurrentDifficulty->m_RampShuffleBag)
                          : neighbour == eTileType::RAMP_HORIZ_TALL || neighbour == eTileType::RAMP_VERT_TALL;

    Layout ramp;
    // Steps forward before it pushes, so the cell being built is never part of the layout. With 3
    // exit tiles a low ramp plans 6 cells and a tall one 7.
    const auto append = [&](eTileType type) {
        cell = cell + RowOffset(0, 1);
        ramp.push_back({cell, type});
    };
    append(eTileType::GROUND);
    append(Ramp(m_bGeneratingTowardsRight, tall));
    if (tall) {
        append(eTileType::TREE_A_01);
        append(eTileType::TREE_A_02);
    } else {
        append(eTileType::HOLE);
    }
    for (int i = 0; i < m_nRampMinExitSafeTiles; ++i)
        append(eTileType::GROUND);

    TryReserve(ramp);
    return eTileType::GROUND;
}
