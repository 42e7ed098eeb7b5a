// Getting the course ready for a stage.
#include "game/course/cMountainManager.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/course/cEffectsManager.h"
#include "game/course/cMountainIntro.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cPremiumPickup.h"
#include "game/progression/cPremiumPickupManager.h"
#include "game/ride/cPlayerController.h"

using namespace engine;

namespace {

// Each set places three clouds, and the pool starts with 3 of each cloud type, so even three draws
// of the same type need no extra copy.
constexpr std::array<std::array<Vec3, 3>, 3> cloudPositionSets{{
    {{{5.5f, 0, 10}, {8, -2.5f, 2}, {4.5f, -0.5f, 5.5f}}},
    {{{-1, -5, 1}, {9, 0, 0}, {0, -4, 8}}},
    {{{1.5f, -7.5f, -4}, {0, 3.5f, 0}, {1, -2.5f, 5}}},
}};

/// Diagonal steps from the starting area's front corner to an intro tutorial's drop.
constexpr int OBSTACLES_TUTORIAL_DROP = 1;
constexpr int POINTS_TUTORIAL_DROP = 10;

} // namespace

// The tutorial and the stage count must be settled before ResetMountain, which branches on the
// first and draws the pickup rows from the second. Input is locked at the start of any tutorial.
void cMountainManager::StartNewLevel() {
    m_CurrentTutorial = ShouldPlayTutorial();
    m_PlayerController->m_bLockInput = m_CurrentTutorial != eMountainTutorials::NONE;
    m_nLevelStageCount = m_DifficultyManager->GetCurrentLevelStageCount();
    ResetMountain();
    StartIntro();
}

void cMountainManager::StartIntro() {
    m_Intro->Enter();
}

// The order matters throughout: old tiles go back first, then the stage number is set for the
// difficulty lookup, then tutorial cells are reserved, and only then is the starting area built
// around them.
void cMountainManager::ResetMountain() {
    ClearCourse();
    RegisterNewPlayerPosition(Point3(m_OffPisteSize + 1, 0, m_OffPisteSize + 1));
    m_nCurrentLevelStage = 1;
    m_nCurrentPlayerStage = 1;
    SetCurrentStageDifficultySettings();
    m_nNumberOfRowsGeneratedThisLevel = 0;

    // Reserved ahead of GenerateStartingArea, which fills only free cells and so leaves the
    // tutorial's tiles in place.
    if (m_CurrentTutorial == eMountainTutorials::GATE)
        TryReserveGateTutorial();
    else if (m_CurrentTutorial == eMountainTutorials::INTRO_POINTS)
        TryReserveIntroTutorial_2();
    else if (m_CurrentTutorial == eMountainTutorials::INTRO_OBSTACLES)
        TryReserveIntroTutorial_1();

    GenerateStartingArea();
    if (IsIntroTutorial()) {
        const bool points = m_CurrentTutorial == eMountainTutorials::INTRO_POINTS;
        // Has to wait until the starting area is built, because that sets m_StartTilePosition. If
        // the front corner is at (20, 0, 20), the points tutorial drops at (30, 0, 30) and the
        // obstacles tutorial at (21, 0, 21).
        TryReserveStageDrop(m_StartTilePosition +
                            (points ? POINTS_TUTORIAL_DROP : OBSTACLES_TUTORIAL_DROP) * VECTOR_101);
    }

    if (Prefs::GetInt(cGlobalData::PREFS_KEY_GATE_TUTORIAL_COMPLETE) == 1)
        ResetGateCounters();
    else
        m_bGatesClosed = true;

    // Tutorial courses plan neither a premium pickup nor a gem.
    if (m_CurrentTutorial == eMountainTutorials::NONE) {
        PlanPremiumPickup();
        PlanGemPickup();
    }
    Hub()->m_EffectsManager->CleanupAllEffects();
}

void cMountainManager::ClearCourse() {
    // Comes first because the copies are reached through the active lists. Clearing m_ActiveClouds
    // before this would lose its clouds to the pool.
    PushActiveTilesBackToStacks();
    m_bGeneratingRowInProgress = false;
    m_bGeneratingTowardsRight = true;
    m_nGeneratingTileIndex = 0;
    m_bGeneratingStartingArea = false;
    m_bGeneratingFinishArea = false;

    m_ReservedMountainTiles.Clear();
    m_ReservedDynamicTiles.Clear();
    m_ReservedPickupTiles.Clear();
    m_ActiveClouds.clear();
    m_Triggers.clear();
    // Should the first gate find no room, the next try must not wait for the rider to pass the last course's gate.
    m_GateFirstSuccessTile = m_GateLastSuccessTile = VECTOR_000;
}

void cMountainManager::SetCurrentStageDifficultySettings() {
    m_CurrentDifficulty = m_DifficultyManager->SetNewDifficultySetting(m_nCurrentLevelStage);
    const cDifficultyManager::DifficultySettings& settings = *m_CurrentDifficulty;
    // Both chances are drawn once per call and then hold until the settings are next applied, so
    // stages with the same settings can still differ.
    m_fStaticObstacleChance = Random::Range(settings.m_fStaticObstacleMinChance, settings.m_fStaticObstacleMaxChance);
    m_fDynamicObstacleChance =
        Random::Range(settings.m_fDynamicObstacleMinChance, settings.m_fDynamicObstacleMaxChance);
    Log::Warning("Difficulty Values = (Static Chance: {}), (Dynamic Chance: {})", m_fStaticObstacleChance,
                 m_fDynamicObstacleChance);

    m_fGrindrailChance = settings.m_fGrindrailChance;
    m_nGrindrailMinLength = settings.m_nGrindrailMinLength;
    m_nGrindrailMaxLength = settings.m_nGrindrailMaxLength;
    m_nGrindrailMinExitSafeTiles = settings.m_nGrindrailMinExitSafeTiles;
    m_fRampChance = settings.m_fRampChance;
    m_nRampMinExitSafeTiles = settings.m_nRampMinExitSafeTiles;

    m_GateSpawnArea.min = Vec2(settings.m_nGateMinTilesToTravel_Forwards, settings.m_nGateMinTilesToTravel_ToSide);
    // The settings give a near corner and a size, not two corners: a minimum of 10 forwards with a
    // spawnable area of 5 spans 10 to 15. The x component is forwards and y is to the side.
    m_GateSpawnArea.max =
        m_GateSpawnArea.min + Vec2(settings.m_nGateSpawnableArea_Forwards, settings.m_nGateSpawnableArea_ToSide);
}

void cMountainManager::GenerateStartingArea() {
    m_bGeneratingStartingArea = true;

    // Two times in three, two cells are bitten out of the summit, so that it is not always a perfect corner.
    const int bite = Random::Range(0, 3);
    const Point3 summit(m_OffPisteSize, 0, m_OffPisteSize);
    // A bite of 1 takes the summit and its neighbour along x, 2 takes the summit and its neighbour
    // along z, and 0 takes nothing.
    const Point3 besideSummit = summit + (bite == 1 ? VECTOR_100 : VECTOR_001);
    // With an off-piste size of 3 and a starting area of 5, cells 3 to 7 on both axes are reserved
    // as plain. Cells beyond that are left to SpawnNewTile.
    const int plainUpTo = m_OffPisteSize + m_nStartingAreaSize;
    const int front = m_TotalMountainSize - 1;

    for (int z = m_OffPisteSize; z <= front; ++z) {
        for (int x = front; x >= m_OffPisteSize; --x) {
            const Point3 cell(x, 0, z);
            // The reservation has to be in place before SpawnNewTile runs for the cell. Cells that
            // a tutorial has already reserved keep their tile.
            if (x < plainUpTo && z < plainUpTo && m_ReservedMountainTiles.IsFree(cell)) {
                const bool bitten = bite != 0 && (cell == summit || cell == besideSummit);
                m_ReservedMountainTiles.Set(cell, bitten ? eTileType::EMPTY_OBSTACLE : eTileType::GROUND);
            }
            SpawnNewTile(cell);
        }
        // The starting rows count towards the level total: a mountain size of 12 with an off-piste
        // size of 3 gives 9.
        ++m_nNumberOfRowsGeneratedThisLevel;
    }

    m_StartTilePosition = m_EndTilePosition = Point3(front, 0, front);
    GenerateCloudPattern();
    m_bGeneratingStartingArea = false;
}

void cMountainManager::GenerateCloudPattern() {
    const int set = Random::Range(0, static_cast<int>(cloudPositionSets.size()));
    for (const Vec3& position : cloudPositionSets[static_cast<std::size_t>(set)]) {
        const cTile cloud = PopMountainTile(Random::Range(0, 2) == 0 ? eTileType::CLOUD_01 : eTileType::CLOUD_02);
        cloud.m_Transform->SetPosition(position);
        m_ActiveClouds.push_back(cloud);
    }
}

// Resets the state of the last course even when no pickup is due, in which case the spawn row
// stays 0. The pickup stacks must have been filled before this, since m_PremiumPickup is set
// there.
void cMountainManager::PlanPremiumPickup() {
    m_bSpawnPremiumPickupThisLevel = Hub()->m_PremiumPickupManager->CalculateShouldSpawnPremiumPickup();
    m_nSpawnAttemptsThisLevel = 0;
    m_bPremiumPickupReservedThisLevel = false;
    m_bPremiumPickupSpawnedThisLevel = false;
    m_bPremiumPickupSeenThisLevel = false;
    m_bPremiumPickupCollectedThisLevel = false;
    m_nPremiumPickupSpawnRow = 0;
    m_PremiumPickupSpawnTile = VECTOR_000;
    if (m_bSpawnPremiumPickupThisLevel) {
        m_nPremiumPickupSpawnRow = DrawPickupRow(3 * m_WalkableSize);
        m_PremiumPickup->UpdatePickup();
    }
}

void cMountainManager::PlanGemPickup() {
    m_bSpawnGemPickupThisLevel = m_GameManager->m_RunData->ShouldSpawnGemThisLevel();
    m_bGemPickupReservedThisLevel = false;
    // Row 0 stands for no gem on this course. The gem keeps two row widths clear before the end of
    // a section, where the premium pickup keeps three.
    m_nGemPickupSpawnRow = m_bSpawnGemPickupThisLevel ? DrawPickupRow(2 * m_WalkableSize) : 0;
}

// Picks a section, then a row within it. With 3 stages of 60 rows, a mountain size of 12 and 24
// rows kept, the row in the section is 12 to 35, so section 1 and row 20 give 80. The lower bound
// keeps a pickup in the first section clear of the starting area. The stage length less the kept
// rows must exceed the mountain size, or the range is empty.
int cMountainManager::DrawPickupRow(int rowsKeptBeforeSectionEnd) const {
    const int sectionsBefore = Random::Range(0, m_nLevelStageCount);
    return sectionsBefore * m_nStageLength +
           Random::Range(m_TotalMountainSize, m_nStageLength - rowsKeptBeforeSectionEnd);
}
