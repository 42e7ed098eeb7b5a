// Clearing a safe patch around a crashed rider who goes on.
#include "game/course/cMountainManager.h"

namespace {

// With one cell behind and three ahead on both axes, the patch is five by five. It leans towards
// +x and +z because the rider only ever steps that way.
constexpr int CLEARED_BEHIND = 1;
constexpr int CLEARED_AHEAD = 3;

} // namespace

void cMountainManager::ContinueMountain() {
    for (int x = -CLEARED_BEHIND; x <= CLEARED_AHEAD; ++x)
        for (int z = -CLEARED_BEHIND; z <= CLEARED_AHEAD; ++z)
            ClearHazard(m_PlayerTilePosition + Point3(x, 0, z));
    RemoveAllDynamicObstacles();
}

void cMountainManager::ClearHazard(Point3 cell) {
    const eTileType type = GetTileTypeAtWorldPosition(cell);
    switch (GetBasicTileType(type)) {
    case eBasicTileType::STATIC_OBSTACLE:
        // A closed cell that belongs to no gate is a gap in the mountain, and stays one.
        if (type != eTileType::EMPTY_OBSTACLE || ClearArchesClosedBy(cell))
            ReplaceTile(cell, eTileType::GROUND);
        break;
    case eBasicTileType::GRIND_RAIL:
        ClearRail(cell);
        break;
    case eBasicTileType::GATE:
        // The far post's cell is found from the arch's side and goes along with the arch, so that
        // no closed cell is left standing without its gate.
        ReplaceClosingCell(cell - Offset(type == eTileType::SPONSOR_ARCH_RIGHT, ARCH_SPAN, 0), eTileType::GROUND);
        ReplaceTile(cell, eTileType::GROUND);
        break;
    case eBasicTileType::RAMP:
        ReplaceTile(cell, eTileType::GROUND);
        break;
    default:
        break;
    }
}

bool cMountainManager::ClearArchesClosedBy(Point3 closingCell) {
    bool found = false;
    // The cell may close a right arch three cells along +x, a left one along +z, or both, so the
    // search does not stop at the first.
    for (const Point3 direction : {VECTOR_100, VECTOR_001}) {
        const Point3 arch = closingCell + ARCH_SPAN * direction;
        if (BasicTypeAt(arch) != eBasicTileType::GATE)
            continue;
        found = true;
        ReplaceTile(arch, eTileType::GROUND);
        // GATE_1 lies one cell from the closing cell. If it is still there, the gate had not been
        // used, and the next one has to be placed.
        if (PickupAt(closingCell + direction).m_TileType == ePickupTileType::GATE_1)
            ResetGateCounters();
    }
    return found;
}

void cMountainManager::ClearRail(Point3 cell) {
    const eTileType first = GetTileTypeAtWorldPosition(cell);
    const auto clearAlong = [&](auto stepFrom) {
        for (Point3 next = cell + stepFrom(first); BasicTypeAt(next) == eBasicTileType::GRIND_RAIL;) {
            // The piece is read before it is replaced, since its type alone tells where the rail
            // goes next. The walk follows corners and may leave the cleared patch.
            const eTileType piece = GetTileTypeAtWorldPosition(next);
            ReplaceTile(next, eTileType::GROUND);
            next = next + stepFrom(piece);
        }
    };
    clearAlong(ExitDirection);
    clearAlong([](eTileType piece) { return -1 * EntryDirection(piece); });
    ReplaceTile(cell, eTileType::GROUND);
}
