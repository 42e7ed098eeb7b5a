// Multiplier gates: one at a time, on alternating sides, each placed when the one before is passed or missed.
#include "game/course/cMountainManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Haptics.h"
#include "game/course/cSponsorGate.h"
#include "game/flow/cGameManager.h"
#include "game/ride/cPlayerController.h"
#include "ui/hud/cUIGateDirectionIcon.h"

#include <algorithm>

using namespace engine;

namespace {

/// No gate stands within this many rows of a drop.
constexpr int DROP_CLEARANCE = 10;
// The arch stands in the middle row, with a row of plain ground before and after it.
constexpr int GATE_ROWS = 3;
constexpr int ARCH_ROW = 1;

} // namespace

// Lays out 12 cells, three rows of four, starting from the arch's column in the first row. For a
// right gate at (20, 0, 30), the arch is at (20, 0, 31) and the closed cell at (17, 0, 31). The
// rider passes at (18, 0, 31), GATE_1, or (19, 0, 31), GATE_2.
bool cMountainManager::TryReserveGate(Point3 cell) {
    const auto at = [&](int fromArch, int row) { return cell + Offset(m_bSpawnGateOnRight, -fromArch, row); };
    const eTileType arch = m_bSpawnGateOnRight ? eTileType::SPONSOR_ARCH_RIGHT : eTileType::SPONSOR_ARCH_LEFT;

    Layout block;
    for (int row = 0; row < GATE_ROWS; ++row) {
        block.push_back({at(0, row), row == ARCH_ROW ? arch : eTileType::GROUND});
        for (int fromArch = 1; fromArch < ARCH_SPAN; ++fromArch)
            block.push_back({at(fromArch, row), eTileType::GROUND});
        block.push_back({at(ARCH_SPAN, row), row == ARCH_ROW ? eTileType::EMPTY_OBSTACLE : eTileType::GROUND});
    }
    // On failure the gate fields keep the old gate's cells, which HasMissedGate goes on comparing
    // with the rider.
    if (!TryReserve(block))
        return false;

    m_GateFirstSuccessTile = at(2, ARCH_ROW);
    m_GateLastSuccessTile = at(1, ARCH_ROW);
    m_ReservedPickupTiles.Set(m_GateFirstSuccessTile, ePickupTileType::GATE_1);
    m_ReservedPickupTiles.Set(m_GateLastSuccessTile, ePickupTileType::GATE_2);
    return true;
}

void cMountainManager::ResetGateCounters() {
    // Both markers go, whichever was touched, so that one gate cannot count twice.
    if (m_GateFirstSuccessTile != VECTOR_000) {
        RemoveGatePickup(m_GateFirstSuccessTile, ePickupTileType::GATE_1);
        RemoveGatePickup(m_GateLastSuccessTile, ePickupTileType::GATE_2);
    }
    // The side has to change before the next two calls, since both ChooseGateOffset and
    // TryReserveGate read it.
    m_bSpawnGateOnRight = !m_bSpawnGateOnRight;

    const std::optional<Point3> offset = ChooseGateOffset();
    if (!offset) {
        CloseGates();
        return;
    }
    m_bGateReserved = TryReserveGate(m_PlayerTilePosition + *offset);
    // A rail or a drop's landing can be in the way. The rider is then past the old gate, which brings another try.
    if (!m_bGateReserved)
        Log::Error("GATE NOT PLACED!!!");
    m_bGatesClosed = false;
    if (m_UiGateIcon)
        m_UiGateIcon->Show();
}

// A gate may be given up before its rows are built, and then its marker exists only as a
// reservation.
void cMountainManager::RemoveGatePickup(Point3 cell, ePickupTileType type) {
    if (cPickupTile& pickup = PickupAt(cell); pickup.m_TileType == type)
        ClearSlot(pickup);
    else if (m_ReservedPickupTiles.Get(cell) == type)
        m_ReservedPickupTiles.Remove(cell);
}

std::optional<Point3> cMountainManager::ChooseGateOffset() const {
    const int minForward = ToInt(m_GateSpawnArea.min.x);
    const int minSide = ToInt(m_GateSpawnArea.min.y);
    const int maxForward = ToInt(m_GateSpawnArea.max.x);
    const int maxSide = ToInt(m_GateSpawnArea.max.y);
    // Every step along x or z is one row, so forward plus side gives the distance in rows,
    // comparable with the distance to the drop.
    const int nearest = minForward + minSide;
    const int furthest = maxForward + maxSide;
    // With sections of 150 rows and a piste 12 wide, 100 generated rows leave 150 - 88 = 62. An
    // exact multiple gives a full 150, never 0. During the first 12 rows the remainder is negative
    // and the result exceeds 150.
    const int rowsToDrop = m_nStageLength - (m_nNumberOfRowsGeneratedThisLevel - m_WalkableSize) % m_nStageLength;

    const auto at = [this](int side, int forward, std::string_view note) {
        Log::Warning("{}", note);
        return Offset(m_bSpawnGateOnRight, side, forward);
    };
    const auto anywhere = [&](std::string_view note) {
        const int side = Random::Range(minSide, maxSide);
        return at(side, Random::Range(minForward, maxForward), note);
    };

    // With the drop 62 rows away, the whole area can be used while its far corner is at most 51
    // rows off. Failing that, the near corner is used under the same limit.
    if (furthest < rowsToDrop - DROP_CLEARANCE)
        return anywhere("Gate spawned freely before drop");
    if (nearest < rowsToDrop - DROP_CLEARANCE)
        return at(minSide, minForward, "Gate spawned at min position");

    // Past this point a gate would have to stand beyond the drop, and the last section has nothing
    // there to ride for. The caller then closes the gates.
    if (m_nCurrentPlayerStage >= m_nLevelStageCount)
        return std::nullopt;
    Log::Warning("Both positions exist over the drop. CurrentStage: {} StageCount: {}", m_nCurrentPlayerStage,
                 m_nLevelStageCount);
    if (nearest > rowsToDrop + DROP_CLEARANCE)
        return anywhere("Gate spawned freely after drop");
    if (furthest > rowsToDrop + DROP_CLEARANCE)
        return at(maxSide, maxForward, "Gate spawned at max position");
    // Ten cells each way add 20 rows. The near corner is at least rowsToDrop - 10 here, so the
    // gate ends up at least 10 rows past the drop.
    return at(maxSide + DROP_CLEARANCE, maxForward + DROP_CLEARANCE, "Gate spawned at max position + 20 tiles");
}

void cMountainManager::CloseGates() {
    m_bGateReserved = false;
    m_bGatesClosed = true;
    // The zero position tells ResetGateCounters that there are no markers to remove.
    m_GateFirstSuccessTile = VECTOR_000;
    m_GateLastSuccessTile = VECTOR_000;
    if (m_UiGateIcon)
        m_UiGateIcon->Hide();
    Log::Warning("On last stage and min and max positions cross over stage drop. Returning.");
}

void cMountainManager::CheckGate(ePickupTileType underRider) {
    // Passing must be tested first: a rider on a success cell is level with the arch, which
    // HasMissedGate also counts as a miss.
    if (underRider == ePickupTileType::GATE_1 || underRider == ePickupTileType::GATE_2) {
        PassGate();
    } else if (HasMissedGate()) {
        // A gate that found no room cannot have been missed.
        if (m_bGateMultiplierResetsOnGateMiss && m_bGateReserved) {
            m_GameManager->m_RunData->m_nScoreMultiplier = 1;
            m_UiGateIcon->UpdateMultiplierText();
        }
        ResetGateCounters();
    }
}

void cMountainManager::PassGate() {
    Haptics::Play(Haptics::Pulse::SUCCESS);
    ++m_GameManager->m_RunData->m_nScoreMultiplier;
    m_UiGateIcon->UpdateMultiplierText();
    ++m_GameManager->m_LevelData->m_nLevelGatesHit;
    if (m_CurrentGateAnimation)
        m_CurrentGateAnimation->PlayEnter();
    cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::GATE_HIT);
    // This comes last because it moves the gate fields on to the next gate.
    ResetGateCounters();
}

// The rider never steps back, so being past the last success cell on either axis is final. For a
// right gate with that cell at (19, 0, 31), x = 20 is a miss, and so is z = 31 outside the
// opening.
bool cMountainManager::HasMissedGate() const {
    const Point3 beyond = m_PlayerTilePosition - m_GateLastSuccessTile;
    const bool levelWithArch = (m_bSpawnGateOnRight ? beyond.z : beyond.x) == 0;
    return beyond.x > 0 || beyond.z > 0 || levelWithArch;
}

Vec3 cMountainManager::GetGateDirection() const {
    return Vec3(m_GateLastSuccessTile) - m_PlayerController->GetObject().LocalPosition();
}

std::vector<Point3> cMountainManager::LiveGates() const {
    std::vector<Point3> gates;
    // A row in progress is still ahead of the last finished one, so its gate can turn up both as a
    // pickup and as a reservation. It is listed once.
    const auto add = [&gates](Point3 cell) {
        if (std::ranges::find(gates, cell) == gates.end())
            gates.push_back(cell);
    };
    for (const cPickupTile& slot : m_ActivePickupTiles)
        if (slot.m_TileType == ePickupTileType::GATE_1)
            add(Point3(slot.m_Pickup->LocalPosition()));
    // A built cell keeps its reservation after its pickup has been taken, so only those ahead still count.
    for (const auto& [cell, type] : m_ReservedPickupTiles)
        if (type == ePickupTileType::GATE_1 && (cell.x > m_EndTilePosition.x || cell.z > m_EndTilePosition.z))
            add(cell);
    return gates;
}
