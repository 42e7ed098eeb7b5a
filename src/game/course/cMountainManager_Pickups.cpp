// Room made ahead of the rows for the premium pickup, the gem and the lane blocker.
#include "game/course/cMountainManager.h"

#include "engine/core/Random.h"

using namespace engine;

namespace {

/// The pickups keep this many cells from the start of the row, where the rider cannot reach them in time.
constexpr int FIRST_PICKUP_INDEX = 4;
constexpr int PREMIUM_END_MARGIN = 3;
constexpr int GEM_FIGURE_END_MARGIN = 5;
constexpr std::size_t GEM_FIGURE_CENTRE = 3;

} // namespace

bool cMountainManager::TryReservePremiumPickup(Point3 rowStart) {
    Layout band;
    for (int index = 0; index < m_WalkableSize; ++index)
        for (int forward = 0; forward < 2; ++forward)
            band.push_back({rowStart + RowOffset(-index, forward), eTileType::GROUND});
    if (!TryReserve(band))
        return false;

    const int index = Random::Range(FIRST_PICKUP_INDEX, m_WalkableSize - PREMIUM_END_MARGIN);
    m_PremiumPickupSpawnTile = rowStart + RowOffset(-index, 1);
    m_ReservedPickupTiles.Set(m_PremiumPickupSpawnTile, ePickupTileType::PREMIUM);
    for (const Point3 behind : {VECTOR_101, VECTOR_100, VECTOR_001})
        m_ReservedPickupTiles.Set(m_PremiumPickupSpawnTile - behind, ePickupTileType::PREMIUM_EMPTY);
    m_bPremiumPickupReservedThisLevel = true;
    return true;
}

bool cMountainManager::TryReserveGemPickup(Point3 rowStart) {
    if (TryReserveAirborneGem(rowStart))
        return true;
    for (int index = FIRST_PICKUP_INDEX; index < m_WalkableSize - GEM_FIGURE_END_MARGIN; ++index)
        if (TryReserveGemFigure(rowStart + RowOffset(-index, 0)))
            return true;
    return false;
}

bool cMountainManager::TryReserveAirborneGem(Point3 rowStart) {
    for (int index = 0; index < m_WalkableSize; ++index) {
        for (const int forward : {1, 0}) {
            const Point3 cell = rowStart + RowOffset(-index, forward);
            const eTileType type = m_ReservedMountainTiles.Get(cell);
            const eBasicTileType basicType = GetBasicTileType(type);
            if (basicType != eBasicTileType::GRIND_RAIL && basicType != eBasicTileType::RAMP)
                continue;

            // On a slope the rider is still low, so the gem waits one cell further on.
            const bool slope = basicType == eBasicTileType::RAMP || type == eTileType::GRINDRAIL_UPRAMP_HORIZ ||
                               type == eTileType::GRINDRAIL_UPRAMP_VERT;
            ReserveGem(slope ? cell + ExitDirection(type) : cell, AIRBORNE_GEM_HEIGHT);
            return true;
        }
    }
    return false;
}

bool cMountainManager::TryReserveGemFigure(Point3 base) {
    Layout figure;
    for (const Point3 offset : m_bGeneratingTowardsRight ? m_GemRelativePositions_Right : m_GemRelativePositions_Left)
        figure.push_back({base + offset, eTileType::GROUND});
    if (!IsFree(figure))
        return false;

    // At most one of the two ways in is blocked, and at most one of the two ways out.
    const int blockedEntrance = Random::Range(0, 3);
    const int blockedExit = Random::Range(0, 3);
    const auto blockIf = [&](bool blocked, std::size_t element) {
        if (blocked)
            figure[element].type = RandomStaticObstacle();
    };
    blockIf(blockedEntrance == 1, 0);
    blockIf(blockedExit == 1, 2);
    blockIf(blockedEntrance == 2, 4);
    blockIf(blockedExit == 2, 6);

    ReserveGem(figure[GEM_FIGURE_CENTRE].cell, 0.0f);
    return TryReserve(figure);
}

void cMountainManager::ReserveGem(Point3 cell, float height) {
    m_ReservedPickupTiles.Set(cell, ePickupTileType::GEM);
    m_fGemSpawnHeight = height;
    m_bGemPickupReservedThisLevel = true;
}

bool cMountainManager::TryReserveLaneBlocker() {
    const Point3 cell = m_PlayerTilePosition + RowOffset(0, m_WalkableSize);
    if (m_ReservedMountainTiles.IsFree(cell))
        m_ReservedMountainTiles.Set(cell, RandomStaticObstacle());
    m_nRowsGeneratedInSameDirectionStreak = 0;
    return true;
}
