// Making one cell real: its tile, its moving obstacle and its pickup.
#include "game/course/cMountainManager.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "game/course/cDynamicObstacle.h"
#include "game/course/cGroundCrumbling.h"
#include "game/course/cHoleSideHolder.h"
#include "game/course/cSponsorGate.h"
#include "game/flow/cGameManager.h"

using namespace engine;

namespace {

/// An arch needs this many piste cells left in its row.
constexpr int ARCH_EDGE_MARGIN = 2;
/// Moves the premium pickup from its own cell towards the middle of the four it stands on.
constexpr Vec3 PREMIUM_PICKUP_OFFSET(-0.35f, 0.0f, -0.35f);

bool IsHole(eTileType type) {
    return type == eTileType::HOLE || type == eTileType::GROUND_CRUMBLING;
}

} // namespace

void cMountainManager::SpawnNewTile(Point3 cell) {
    // Slots are reused from row to row, so what an old cell left in the three layers is cleared
    // before the new one is laid.
    ClearSlot(TileAt(cell));
    ClearSlot(DynamicTileAt(cell));
    ClearSlot(PickupAt(cell));

    const eTileType type = ResolveTileType(cell);
    ReplaceTile(cell, type);
    MarkSectionInEditor(cell);
    if (IsHole(type))
        PrepareHole(cell);
    else if (GetBasicTileType(type) == eBasicTileType::GATE)
        PrepareArch(*TileAt(cell).m_Transform);

    SpawnReservedObstacle(cell);
    SpawnReservedPickup(cell);
}

void cMountainManager::ReplaceTile(Point3 cell, eTileType type) {
    cTile& slot = TileAt(cell);
    ClearSlot(slot);
    slot = PopMountainTile(type);
    slot.m_Transform->SetLocalPosition(Vec3(cell));
}

bool cMountainManager::ReplaceClosingCell(Point3 cell, eTileType type) {
    // An arch's closing cell is an EMPTY_OBSTACLE. If another tile stands there it is left as it
    // is, and the caller gets false.
    if (GetTileTypeAtWorldPosition(cell) != eTileType::EMPTY_OBSTACLE)
        return false;
    ReplaceTile(cell, type);
    return true;
}

eTileType cMountainManager::ResolveTileType(Point3 cell) {
    // Kept as a lambda so that the choice is made only on the paths that need it, not for a cell
    // whose reservation can be used.
    const auto byChance = [&] { return DecideTileTypeToSpawn(DecideBasicTileTypeToSpawn(), cell); };
    const eTileType reserved = m_ReservedMountainTiles.Get(cell);
    if (reserved == eTileType::EMPTY)
        return byChance();

    eTileType type = reserved;
    // With 2 piste cells left the arch is dropped, with 3 it can stay. This test comes before the
    // off-piste one, which is why DropArch has to fill both kinds of ground.
    if (GetBasicTileType(reserved) == eBasicTileType::GATE && PisteLeftInRow() <= ARCH_EDGE_MARGIN) {
        DropArch(cell, reserved);
        type = byChance();
    } else if (IsGeneratingOffPiste()) {
        type = ResolveOffPisteReservation(cell, reserved);
    }
    m_ReservedMountainTiles.Remove(cell);
    return type;
}

void cMountainManager::DropArch(Point3 cell, eTileType arch) {
    // Only an arch that lies across the rows has had its closing cell built already.
    if ((arch == eTileType::SPONSOR_ARCH_LEFT) != m_bGeneratingTowardsRight)
        return;
    // The closing cell lies ARCH_SPAN rows back in the same column, among the rows that are
    // already built.
    const Point3 closingCell = cell - RowOffset(0, ARCH_SPAN);
    if (!ReplaceClosingCell(closingCell, IsGeneratingOffPiste() ? eTileType::EDGE01 : eTileType::GROUND))
        Log::Error("Attempting to remove empty obstacle which could not be found. ({})",
                   EnumName(GetTileTypeAtWorldPosition(closingCell)));
}

eTileType cMountainManager::ResolveOffPisteReservation(Point3 cell, eTileType reserved) {
    if (reserved == eTileType::STEPDOWN_CORNER)
        return eTileType::STEPDOWN_OFFPISTE;
    // Kept, because an arch that is dropped later looks for this cell through ReplaceClosingCell.
    if (reserved == eTileType::EMPTY_OBSTACLE)
        return reserved;
    if (GetBasicTileType(reserved) == eBasicTileType::GRIND_RAIL)
        CutRail(cell, reserved);
    return DecideOffPisteTile(cell);
}

// Takes away the rest of a rail whose piece at cell falls off the piste. The piece must be a rail
// type, since ExitDirection leads from it to the next cell.
void cMountainManager::CutRail(Point3 cell, eTileType piece) {
    const auto isRail = [](eTileType type) { return GetBasicTileType(type) == eBasicTileType::GRIND_RAIL; };
    // Rail reservations further along the row go first. The search does not stop at a gap, so it
    // also reaches rail pieces that lie beyond one.
    for (int step = 1; step <= m_TotalMountainSize - m_nGeneratingTileIndex; ++step) {
        const Point3 further = cell + step * m_GeneratingRowInDirection;
        if (isRail(m_ReservedMountainTiles.Get(further)))
            m_ReservedMountainTiles.Remove(further);
    }

    // The rail runs back over the built part of this row for as long as it heads that way...
    while (ExitDirection(piece) == RowOffset(1, 0)) {
        cell = cell + ExitDirection(piece);
        piece = GetTileTypeAtWorldPosition(cell);
        if (!isRail(piece))
            return;
        // The piece was read before its tile is overwritten here, because the loop needs it to
        // find the next cell.
        ReplaceTile(cell, eTileType::GROUND);
    }
    // ...and from there on it is only reserved.
    for (;;) {
        cell = cell + ExitDirection(piece);
        piece = m_ReservedMountainTiles.Get(cell);
        if (!isRail(piece))
            return;
        m_ReservedMountainTiles.Remove(cell);
    }
}

void cMountainManager::PrepareHole(Point3 cell) {
    // A hole shows its two far walls, except at the mountain's edge and where it opens into another hole.
    bool left = cell.x == m_OffPisteSize || cell.z != m_OffPisteSize;
    // With m_OffPisteSize 5, cell (9, 0, 9) starts with both walls, (5, 0, 9) with the left one,
    // (9, 0, 5) with the right one and (5, 0, 5) with the left one.
    bool right = cell.x != m_OffPisteSize;
    // The wall towards the previous row goes when that row has a hole there. It is the left one in
    // a row built towards the right.
    if (IsHole(GetTileTypeAtWorldPosition(cell - RowOffset(0, 1))))
        (m_bGeneratingTowardsRight ? left : right) = false;

    // The neighbour laid just before was given its walls when no hole stood here yet, so the one
    // between them is switched off now. The first cell of a row has no such neighbour.
    if (const cTile& previous = TileAt(cell + RowOffset(1, 0));
        m_nGeneratingTileIndex != 0 && IsHole(previous.m_TileType)) {
        const Ref<cHoleSideHolder> sides = previous.m_Transform->Get<cHoleSideHolder>();
        m_bGeneratingTowardsRight ? sides->EnableRightSide(false) : sides->EnableLeftSide(false);
    }

    const cTile& hole = TileAt(cell);
    // Sets both walls on each use, because a pooled hole may still have one switched off from its
    // last place.
    hole.m_Transform->Get<cHoleSideHolder>()->EnableBothSides(left, right);
    if (hole.m_TileType == eTileType::GROUND_CRUMBLING)
        hole.m_Transform->Get<cGroundCrumbling>()->RegisterTrigger(Vec3(cell), m_bGeneratingTowardsRight);
}

void cMountainManager::PrepareArch(Object& arch) {
    // A run at multiplier 3 shows 4 on the arch and in m_GateText. The arch comes from a pool, so
    // it is reset before it gets its new text.
    const int multiplierOnOffer = m_GameManager->m_RunData->m_nScoreMultiplier + 1;
    m_CurrentGateAnimation = arch.Get<cSponsorGate>();
    m_CurrentGateAnimation->Reset();
    cSponsorGate::WriteMultiplier(m_GateText, multiplierOnOffer);
    m_CurrentGateAnimation->SetMultiplierText(multiplierOnOffer);
}

void cMountainManager::SpawnReservedObstacle(Point3 cell) {
    const eDynamicTileType type = m_ReservedDynamicTiles.Get(cell);
    if (type == eDynamicTileType::EMPTY)
        return;
    const cDynamicTile mover = PopDynamicTile(type);
    if (mover.m_DynamicObstacle->InitialiseInLevel(m_nCurrentLevelStage, Vec3(cell), m_bGeneratingTowardsRight))
        DynamicTileAt(cell) = mover;
}

void cMountainManager::SpawnReservedPickup(Point3 cell) {
    const ePickupTileType type = m_ReservedPickupTiles.Get(cell);
    if (type == ePickupTileType::EMPTY)
        return;
    // An empty pool costs the cell its pickup but does not stop the row.
    if (!HasPooledPickup(type)) {
        Log::Error("Couldnt Pop {}", EnumName(type));
        return;
    }

    Vec3 position(cell);
    if (type == ePickupTileType::PREMIUM) {
        position += PREMIUM_PICKUP_OFFSET;
        // Set when the pickup is placed, not when it is reserved. CheckPremiumPickupSeen does
        // nothing until then.
        m_bPremiumPickupSpawnedThisLevel = true;
    } else if (type == ePickupTileType::GEM) {
        position.y = m_fGemSpawnHeight;
    }
    cPickupTile& slot = PickupAt(cell);
    slot = PopPickupTile(type);
    slot.m_Pickup->SetLocalPosition(position);
}
