// Growing the course: one row for each step of the rider, built a few cells a frame.
#include "game/course/cMountainManager.h"

#include "engine/core/Log.h"

using namespace engine;

namespace {

/// A drop is reserved this many rows, plus the piste's width, before its section ends.
constexpr int DROP_LEAD_ROWS = 8;
/// The premium pickup gives up when it finds no room in this many rows.
constexpr int PREMIUM_SPAWN_WINDOW = 20;

} // namespace

void cMountainManager::GenerateNewRow(Point3 direction) {
    // The last row must be complete first: the new start is measured from m_EndTilePosition, which
    // moves only when a row ends.
    if (m_bGeneratingRowInProgress)
        ForceFinishRowGeneration();

    const Point3 previousRowDirection = m_GeneratingRowInDirection;
    m_nGeneratingTileIndex = 0;
    m_bGeneratingRowInProgress = true;
    m_StartTilePosition = m_EndTilePosition + direction;
    // A row runs back from its leading corner at right angles to the step: a step of (0, 0, 1)
    // gives (-1, 0, 0), which counts as towards the right.
    m_GeneratingRowInDirection = Point3(-direction.z, 0, -direction.x);
    m_bGeneratingTowardsRight = m_GeneratingRowInDirection.x != 0;
    ++m_nNumberOfRowsGeneratedThisLevel;

    CountStraightRows(m_GeneratingRowInDirection == previousRowDirection);
    if (!IsIntroTutorial())
        ReservePlannedFeatures();
    CheckPlayerPositionAgainstPickupTiles();
    CountSections();
}

void cMountainManager::CountStraightRows(bool sameDirection) {
    // The row that changes direction counts as 0, so a streak of 3 means four rows in line.
    if (!sameDirection) {
        m_nRowsGeneratedInSameDirectionStreak = 0;
        return;
    }
    ++m_nRowsGeneratedInSameDirectionStreak;
    if (m_nRowsGeneratedInSameDirectionStreak >= m_nTravelTilesBeforeLaneBlockerAttempt &&
        Chance(static_cast<float>(m_nLaneBlockerChance)))
        TryReserveLaneBlocker();
}

void cMountainManager::ReservePlannedFeatures() {
    const int row = m_nNumberOfRowsGeneratedThisLevel;
    // With m_WalkableSize 8 and m_nStageLength 50, row 34 gives 34 + 8 + 8 = 50, so the drop is
    // reserved 16 rows before the section ends.
    if ((m_WalkableSize + row + DROP_LEAD_ROWS) % m_nStageLength == 0)
        TryReserveStageDrop(m_StartTilePosition + VECTOR_101);

    const bool premiumDue = m_bSpawnPremiumPickupThisLevel && !m_bPremiumPickupReservedThisLevel &&
                            row >= m_nPremiumPickupSpawnRow && row < m_nPremiumPickupSpawnRow + PREMIUM_SPAWN_WINDOW;
    // An empty pool is not counted as a failed attempt. The gem below has no such window and is
    // tried on each later row until it is reserved.
    if (premiumDue && HasPooledPickup(ePickupTileType::PREMIUM) && !TryReservePremiumPickup(m_StartTilePosition))
        ++m_nSpawnAttemptsThisLevel;

    const bool gemDue = m_bSpawnGemPickupThisLevel && !m_bGemPickupReservedThisLevel && row >= m_nGemPickupSpawnRow;
    if (gemDue && HasPooledPickup(ePickupTileType::GEM))
        TryReserveGemPickup(m_StartTilePosition);
}

void cMountainManager::CountSections() {
    const int section = m_nNumberOfRowsGeneratedThisLevel / m_nStageLength + 1;
    if (section != m_nCurrentLevelStage) {
        m_nCurrentLevelStage = section;
        Log::Warning("ENTERING NEW STAGE");
        if (m_nLevelStageCount < m_nCurrentLevelStage)
            m_bGeneratingFinishArea = true;
        else
            SetCurrentStageDifficultySettings();
    }
    // The rider's stage trails the built one by m_WalkableSize rows. With 8 and a stage length of
    // 50, row 50 starts built stage 2, while the rider enters it at row 58.
    m_nCurrentPlayerStage = (m_nNumberOfRowsGeneratedThisLevel - m_WalkableSize) / m_nStageLength + 1;
}

void cMountainManager::GeneratingNewRow() {
    for (int built = 0; built < m_nIndexAddition && m_bGeneratingRowInProgress; ++built)
        GenerateNextCell();
}

void cMountainManager::ForceFinishRowGeneration() {
    while (m_bGeneratingRowInProgress)
        GenerateNextCell();
}

// A row ends at its full length or at the mountain's edge. With m_OffPisteSize 5, a row from (12,
// 0, 12) along -x lays x 12 down to 5, and the ninth call, at x 4, ends it without a tile.
void cMountainManager::GenerateNextCell() {
    const Point3 cell = m_StartTilePosition + m_nGeneratingTileIndex * m_GeneratingRowInDirection;
    const bool onMountain = cell.x >= m_OffPisteSize && cell.z >= m_OffPisteSize;
    if (onMountain)
        SpawnNewTile(cell);

    // Raised after the spawn, because SpawnNewTile's helpers read the index of the cell they work
    // on.
    ++m_nGeneratingTileIndex;
    if (!onMountain || m_nGeneratingTileIndex == m_TotalMountainSize) {
        m_bGeneratingRowInProgress = false;
        m_EndTilePosition = m_StartTilePosition;
    }
}
