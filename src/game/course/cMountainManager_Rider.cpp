// What happens where the rider is: pickups, landings, and meetings with moving obstacles.
#include "game/course/cMountainManager.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/input/Haptics.h"
#include "game/course/cDynamicObstacle.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cPremiumPickupManager.h"
#include "game/ride/cPlayerController.h"
#include "game/ride/cScoreManager.h"
#include "ui/hud/cInGameItemCollect.h"

#include <utility>

using namespace engine;

namespace {

using eSound = cAudioManager::eSound;

constexpr float EDGE_COLLIDER_HEIGHT = 0.25f;
constexpr float PREMIUM_SIGHT_DISTANCE = 10.0f;
/// A rider this far above the ground passes over a moving obstacle.
constexpr float OBSTACLE_HEIGHT = 1.0f;

} // namespace

// Stores the cell together with its dictionary id. The two getters below and MeetsRider look up by
// that id alone, so both must change in the same call.
void cMountainManager::RegisterNewPlayerPosition(Point3 cell) {
    m_PlayerTilePosition = cell;
    m_PlayerDictionaryPosition = MountainDictionaryIdFromWorldPosition(cell);
    // The left collider follows the rider along x, and the right one along z, each one cell
    // outside the mountain. With m_OffPisteSize 5 they stand at z 4 and x 4.
    m_MountainEdgeColliderLeft->SetPosition(Vec3(cell.x, EDGE_COLLIDER_HEIGHT, m_OffPisteSize - 1));
    m_MountainEdgeColliderRight->SetPosition(Vec3(m_OffPisteSize - 1, EDGE_COLLIDER_HEIGHT, cell.z));
    EnableGroundRenderer(TileAt(cell), true);
}

eTileType cMountainManager::GetTileTypeAtPlayerPosition() const {
    return m_ActiveMountainTiles[m_PlayerDictionaryPosition].m_TileType;
}

eDynamicTileType cMountainManager::GetDynamicTileTypeAtPlayerPosition() const {
    return m_ActiveDynamicTiles[m_PlayerDictionaryPosition].m_TileType;
}

void cMountainManager::CheckPlayerPositionAgainstPickupTiles() {
    const ePickupTileType pickup = PickupAt(m_PlayerTilePosition).m_TileType;
    // Closed gates are still checked while the gate tutorial runs, because its gate has to work
    // before FinishGateTutorial opens the rest.
    if (!m_bGatesClosed || m_CurrentTutorial == eMountainTutorials::GATE)
        CheckGate(pickup);
    CheckPremiumPickupSeen();

    switch (pickup) {
    case ePickupTileType::PREMIUM:
    case ePickupTileType::PREMIUM_EMPTY:
        // Both premium types lead here and neither clears its slot, so the flag is what stops a
        // second reward on the next check.
        if (!m_bPremiumPickupCollectedThisLevel)
            TakePremiumPickup();
        break;
    case ePickupTileType::GEM:
        cAudioManager::m_Instance->TryPlaySound(eSound::PICK_UP_GEM);
        CollectGem(Hub()->m_TweakablesManager->m_MountainGemValue, false);
        // GenerateNewRow runs this check too, so a gem left in its slot could be paid out twice.
        ClearSlot(PickupAt(m_PlayerTilePosition));
        break;
    case ePickupTileType::BONUS_1:
    case ePickupTileType::BONUS_2:
        Hub()->m_ScoreManager->ScoringTileEntered(pickup == ePickupTileType::BONUS_1
                                                      ? cScoreManager::eScoreType::BONUS_1
                                                      : cScoreManager::eScoreType::BONUS_2);
        ClearSlot(PickupAt(m_PlayerTilePosition));
        break;
    default:
        ReachTutorialMarker(pickup);
        break;
    }
}

void cMountainManager::CheckPremiumPickupSeen() {
    // The distance is a straight line: an offset of 6 by 8 cells measures exactly 10 and still
    // counts as seen. After the first sighting the manager is not told again.
    if (!m_bPremiumPickupSpawnedThisLevel || m_bPremiumPickupSeenThisLevel ||
        glm::length(Vec3(m_PremiumPickupSpawnTile - m_PlayerTilePosition)) > PREMIUM_SIGHT_DISTANCE)
        return;
    m_bPremiumPickupSeenThisLevel = true;
    Hub()->m_PremiumPickupManager->PlayerSeenPickup();
}

void cMountainManager::TakePremiumPickup() {
    cAudioManager::m_Instance->TryPlaySound(eSound::PICK_UP_PREMIUM_GACHA);
    CollectGem(Hub()->m_TweakablesManager->m_PermiumPickupGemValue, true);
    m_GameManager->StartState(cGameManager::eState::PREMIUM_PICKUP_ENTER);
    m_bPremiumPickupCollectedThisLevel = true;
}

void cMountainManager::RemovePremiumPickupTile() {
    // Slots are reused by later rows, so this one is cleared only while it still holds the premium
    // pickup. Another pickup there is left alone.
    if (cPickupTile& slot = PickupAt(m_PremiumPickupSpawnTile); slot.m_TileType == ePickupTileType::PREMIUM)
        ClearSlot(slot);
    else
        Log::Error("Couldnt find premium pickup tile at premium tile location");
}

void cMountainManager::CollectGem(int amount, bool isPremiumPickup) {
    m_GameManager->m_RunData->GemCollected(amount);
    // The offer that the premium pickup opens is paid for in gems, so the run's must be spendable.
    if (isPremiumPickup)
        m_GameManager->m_RunData->ApplyLocallyCollectedGems();
    else
        m_InGameCollect->CollectGem(amount);
    Haptics::Play(Haptics::Pulse::SUCCESS);
}

void cMountainManager::PlayerLandedFollowingStageDrop() {
    // With 3 stages the ride is over on the first landing in stage 4. Landings before that change
    // nothing, except in an intro tutorial, which ends at its first landing.
    const bool stageOver = m_nLevelStageCount < m_nCurrentPlayerStage;
    if (!stageOver && !IsIntroTutorial())
        return;

    m_GameManager->TransitionToState(cGameManager::eState::JUMPING);
    if (!stageOver)
        FinishIntroTutorial();
    cAudioManager::m_Instance->TryPlaySound(eSound::FINISH_LINE);
    cAudioManager::m_Instance->TryPlaySound(eSound::JUMP_CROWD_CHEER_LOOP);
}

void cMountainManager::HitEnemyAtPlayerPosition() {
    BeginRemoval(DynamicTileAt(m_PlayerTilePosition)).HitObstacle(eTileType::BASIC_CUBE);
}

bool cMountainManager::MeetsRider(Point3 cell) const {
    // Over ground at 2.0, a rider at 2.9 meets the obstacle, while one at 3.0 passes over it.
    return MountainDictionaryIdFromWorldPosition(cell) == m_PlayerDictionaryPosition &&
           m_PlayerController->m_TargetPlayerPosition.y <
               m_PlayerController->m_fPlayerGroundPosition_Y + OBSTACLE_HEIGHT;
}

// Moves the obstacle's tile from its previous cell to its current one, and returns true only if it
// took the new slot. On each other path the tile has been cleared or handed to BeginRemoval before
// false is returned.
bool cMountainManager::TryMoveDynamicObstacle(cDynamicObstacle& obstacle) {
    const Point3 from(obstacle.m_PreviousTilePosition);
    const Point3 to(obstacle.m_CurrentTilePosition);
    if (from.x < 0 || from.z < 0)
        Log::Error("Dynamic Obstacle Previous Position Is Invalid ({})", from.ToString());

    // Emptying the old slot first leaves the tile in mover alone, so no branch below can leave it
    // in two slots.
    cDynamicTile mover = std::exchange(DynamicTileAt(from), {});
    const eDynamicTileType moverType = mover.m_TileType;
    // The hindmost row's slots go to the row being built. One that slipped into them would haunt the front, unseen.
    const Point3 lag = m_StartTilePosition - to;
    // With m_TotalMountainSize 20 and the new row at x 45, an obstacle at x 25 lags by 20 and is
    // dropped; one at x 26 stays if its z lags less than 20 as well.
    const bool leftBehind = std::max(lag.x, lag.z) >= m_TotalMountainSize;
    if (leftBehind || to.x > m_EndTilePosition.x || to.z > m_EndTilePosition.z) {
        ClearSlot(mover);
    } else if (BasicTypeAt(to) != eBasicTileType::WALKABLE) {
        BeginRemoval(mover).HitObstacle(GetTileTypeAtWorldPosition(to));
    } else if (MeetsRider(to)) {
        BeginRemoval(mover).HitObstacle(eTileType::BASIC_CUBE);
        // A rider who is off the ground but below OBSTACLE_HEIGHT destroys the obstacle without
        // being hit.
        if (m_PlayerController->m_TargetPlayerPosition.y == m_PlayerController->m_fPlayerGroundPosition_Y)
            m_PlayerController->HitObstacle(moverType);
    } else if (cDynamicTile& slot = DynamicTileAt(to); slot.m_TileType != eDynamicTileType::EMPTY) {
        // Copied now, because the slot is given up before the mover's own hit needs the type.
        const eDynamicTileType otherType = slot.m_TileType;
        Log::Info("Currently Occupied: {}  This type {}", EnumName(otherType), EnumName(moverType));
        BeginRemoval(slot).HitObstacle(moverType);
        BeginRemoval(mover).HitObstacle(otherType);
    } else {
        slot = mover;
        return true;
    }
    return false;
}
