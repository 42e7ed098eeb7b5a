// The drop that ends every section: a band across the whole course, made of lines of equal x + z.
#include "game/course/cMountainManager.h"

#include "engine/core/Random.h"

using namespace engine;

namespace {

// Lines of the band, counted down the mountain from its base.
constexpr int LIP_LINE = 9;
constexpr int LAST_GAP_LINE = 11;
constexpr int FIRST_FINISH_LINE = 14;
constexpr int FIRST_LANDING_LINE = 17;
constexpr int CROWD_LINE = 23;
constexpr int FIRST_TREE_LINE = 28;
constexpr int TREE_LINES = 9;

/// The band reaches this much further to each side than the window is wide, as the rider may drift meanwhile.
constexpr int EXTRA_COLUMNS = 6;
constexpr int COLUMNS_PER_CROWD = 7;

/// The tile of a line between the lip and the landing, where nothing else may stand.
eTileType FixedTile(int line, bool lastSection) {
    if (line == LIP_LINE)
        return eTileType::STEPDOWN_CORNER;
    if (line <= LAST_GAP_LINE)
        return eTileType::EMPTY_OBSTACLE;
    return lastSection && line >= FIRST_FINISH_LINE ? eTileType::FINISHLINE : eTileType::GROUND;
}

} // namespace

bool cMountainManager::TryReserveStageDrop(Point3 base) {
    const int reach = m_TotalMountainSize + EXTRA_COLUMNS;
    for (int column = -reach; column <= reach; ++column)
        ReserveDropColumn(base + Point3(column, 0, -column), (column + m_TotalMountainSize) % COLUMNS_PER_CROWD == 0);
    return true;
}

void cMountainManager::ReserveDropColumn(Point3 top, bool withCrowd) {
    const bool lastSection = m_nCurrentPlayerStage == m_nLevelStageCount;
    const auto cellAt = [&](int line) { return top + line * VECTOR_001; };
    const auto reserveIfFree = [&](int line, auto decideTile) {
        if (m_ReservedMountainTiles.IsFree(cellAt(line)))
            m_ReservedMountainTiles.Set(cellAt(line), decideTile());
    };
    const auto ground = [] { return eTileType::GROUND; };
    const auto piste = [&] {
        return !IsIntroTutorial() && Chance(m_fStaticObstacleChance) ? RandomStaticObstacle() : eTileType::GROUND;
    };

    for (int line = 0; line < LIP_LINE; ++line)
        reserveIfFree(line, piste);
    for (int line = LIP_LINE; line < FIRST_LANDING_LINE; ++line)
        m_ReservedMountainTiles.Set(cellAt(line), FixedTile(line, lastSection));
    for (int line = FIRST_LANDING_LINE; line < CROWD_LINE; ++line)
        lastSection ? reserveIfFree(line, ground) : reserveIfFree(line, piste);

    if (!lastSection)
        return;
    if (withCrowd)
        reserveIfFree(CROWD_LINE, [] { return eTileType::CROWD; });
    reserveIfFree(FIRST_TREE_LINE + Random::Range(0, TREE_LINES), RandomTreeType);
}
