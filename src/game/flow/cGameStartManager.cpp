/*
 * Builds and runs the title scene: a platform of tiles, the equipped rider with its board, and a
 * gift box that can be tapped. Initialize does the one-time setup and is reached from both OnStart
 * and Enter, so either may come first. While the scene runs, OnUpdate turns touches into state
 * changes on the game manager and starts a new rider animation whenever the timer runs out. The
 * shown character, theme and board are remembered, so that later checks rebuild only what has
 * changed.
 */
#include "game/flow/cGameStartManager.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/ads/AdFrameworkManager.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cFreeGiftManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/ride/RiderEquipment.h"
#include "game/ride/cPlayerSetup.h"
#include "game/ride/cRampGeneration.h"
#include "ui/cTapToPlay.h"
#include "ui/cUIManager.h"

using namespace engine;

namespace {

constexpr float TALL_SCREEN_ZOOM_OUT = 1.15f;
// The first two diagonals of cliff stand at height 1, the ones behind them at height 2.
constexpr int LOW_CLIFF_ROWS = 2;

// A draw from 0 to 99 up to these gives a tree, then bare ground.
constexpr int LAST_TREE_DRAW = 70;
// Both limits are inclusive: 0 to 70 gives a tree (71 in 100), 71 to 95 ground (25), and 96 to 99
// a decoration (4).
constexpr int LAST_GROUND_DRAW = 95;

} // namespace

void cGameStartManager::OnCreate() {
    Hub()->m_GameStartManager = this;
}

void cGameStartManager::OnStart() {
    Initialize();
    GeneratePlatform();
    Enter();
    // The size is multiplied in place, so this belongs in the one-time start and not in Enter,
    // where each visit would zoom out further.
    if (cUIManager::IsTallScreen())
        m_Camera->m_OrthoSize *= TALL_SCREEN_ZOOM_OUT;
}

void cGameStartManager::Initialize() {
    // The flag is set before the work is done, and the old value decides: the first call goes on,
    // later ones return here.
    if (std::exchange(m_Initialized, true))
        return;
    const auto titlePage = Hub()->m_UIManager->TryGetPage(cPage::ePage::TITLE_SCREEN);
    // Inactive children are searched too, since the title page may not be showing yet.
    m_TapToPlay = titlePage->GetObject().GetInChildren<cTapToPlay>(Inactive::INCLUDE);
    SetupPlayerModel();
    // The box has to start inactive, because CanSpawnFreeGift refuses while it is active.
    if (m_FreeGiftSpawn)
        m_FreeGiftSpawn->SetActive(false);
}

void cGameStartManager::Enter() {
    Initialize();
    GetObject().SetActive(true);
    PlayRandomAnimation();
    TrySpawnFreeGift();
}

void cGameStartManager::Exit() {
    GetObject().SetActive(false);
}

void cGameStartManager::OnUpdate() {
    ProcessTouchInput();
    m_PlayerIntervalTimer -= Time::Delta();
    if (m_PlayerIntervalTimer <= 0.0f)
        PlayRandomAnimation();
}

void cGameStartManager::OnPause(bool paused) {
    // A gift may have become ready while the game was paused.
    if (!paused)
        TrySpawnFreeGift();
}

void cGameStartManager::ProcessTouchInput() {
    cGameManager& game = *Hub()->m_GameManager;
    // Taps count only in the plain menu state, so a pop-up with a state of its own, or an active
    // ad, blocks both the gift and the start of a run.
    if (game.m_State != cGameManager::eState::TITLE_SCREEN_MENU || AdFrameworkManager::m_Instance->IsActive())
        return;
    const std::optional<Touch>& touch = Input::GetTouch();
    // A touch at exactly (0, 0) is treated as no touch.
    if (!touch || touch->phase != TouchPhase::BEGAN || touch->position == Vec2{})
        return;

    const std::optional<RayHit> hit = Raycast(m_Camera->ScreenPointToRay(touch->position), m_Camera->m_Far);
    // The gift is tested first. A tap that hits some other collider does nothing, because starting
    // a run requires that the ray hit nothing at all.
    if (hit && hit->object == &m_FreeGiftCollider->GetObject()) {
        Hub()->m_UIManager->HidePage(cPage::ePage::TITLE_SCREEN);
        game.StartState(cGameManager::eState::FREE_GIFT_DISPLAY);
        cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::BUTTON_PRESS);
    } else if (!hit && m_TapToPlay->TappedToPlay(touch->position)) {
        game.TransitionToState(cGameManager::eState::RUN_STARTING);
        cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::HIT_PLAY);
    }
}

// Lays a square of tiles and sorts them by diagonal, where depth is row + column - 2 *
// m_PlatformBackOffset. With the defaults 16, 3 and 3 the side is 19 and depth runs from -6 to 30:
// below 16 is ground, 16 to 18 is mixed, 19 and 20 are low cliff, and from 21 on the cliff is
// high. Row 10, column 12 has depth 16 and so gets a random tile.
void cGameStartManager::GeneratePlatform() {
    if (m_TileHolder)
        m_TileHolder->Destroy();
    m_TileHolder = GetObject().AddChild(m_TileHolderName);

    const int side = m_PlatformSize + m_TreeRows;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const int x = m_PlatformBackOffset - row;
            const int z = m_PlatformBackOffset - column;
            const int depth = -(x + z);
            if (depth < m_PlatformSize)
                AddTile(eTileType::GROUND, x, z, 0);
            else if (depth < side)
                AddTile(GetRuledRandomTile(), x, z, 0);
            else
                AddTile(eTileType::TITLESCREEN_CLIFF, x, z, depth < side + LOW_CLIFF_ROWS ? 1 : 2);
        }
    }
    m_CurrentTheme = Hub()->m_CharacterManager->GetEquippedCharacterTheme();
}

void cGameStartManager::AddTile(eTileType t, int x, int y, int h) {
    Object& tile = *Hub()->m_MountainManager->InstantiateTileObject(t);
    tile.SetParent(m_TileHolder, Keep::LOCAL);
    tile.SetLocalPosition(Vec3(x, h, y));
}

eTileType cGameStartManager::GetRuledRandomTile() const {
    const int draw = Random::Range(0, 100);
    if (draw <= LAST_TREE_DRAW)
        return cRampGeneration::GetRandomTree();
    return draw <= LAST_GROUND_DRAW ? eTileType::GROUND : cRampGeneration::GetRandomDecoType();
}

void cGameStartManager::SetupPlayerModel() {
    if (m_PlayerModelObject)
        m_PlayerModelObject->Destroy();
    // Forgetting the shown board makes UpdateSnowboardModel hang one on the new model. If the old
    // id were kept, a new rider with the same board equipped would get none.
    m_nSnowboardID = NO_BOARD_SHOWN;

    const auto* character = Hub()->m_CharacterManager->GetEquippedCharacter();
    m_PlayerModelObject = character->m_CharacterModel.Instantiate(m_PlayerSpawn);
    KeepShadowAtLow(*m_PlayerModelObject);
    m_CurrentStoreItemId = character->m_StoreItemID;
    CollectAnimations(m_CurrentStoreItemId, character->m_bPremiumCharacter);

    m_PlayerAnimator = m_PlayerModelObject->GetInChildren<ClipPlayer>();
    m_PlayerAnimator->AddClip(m_PlayerIdleAnimation);
    m_PlayerAnimator->SetDefaultClip(m_PlayerIdleAnimation->Name());
    // Clips are played by name, so they must be added before PlayRandomAnimation runs.
    for (const ClipPtr& clip : m_CurrentAnimationArray)
        m_PlayerAnimator->AddClip(clip);

    PlayRandomAnimation();
    UpdateSnowboardModel();
}

void cGameStartManager::CollectAnimations(std::string_view storeItemId, bool premium) {
    // The shared clips must come first: PlayRandomAnimation takes everything from index
    // m_RandomPlayerAnimations.size() on as the rider's own.
    m_CurrentAnimationArray = m_RandomPlayerAnimations;
    for (const sPremiumIdleAnim& idle : m_PremiumPlayerRandomAnimations)
        if (premium && idle.m_StoreItemId == storeItemId)
            m_CurrentAnimationArray.push_back(idle.m_Clip);
}

void cGameStartManager::UpdateSnowboardModel() {
    const int equipped = Hub()->m_SaveDataPlayer()->GetSaveData()->GetEquippedSnowboard();
    // Nothing is rebuilt while the equipped board is the one already shown, so this can be called
    // freely.
    if (!m_PlayerModelObject || equipped == m_nSnowboardID)
        return;
    if (m_CurrentSnowboardModel)
        m_CurrentSnowboardModel->Destroy();

    m_CurrentSnowboardModel = HangEquippedBoard(*m_PlayerModelObject->Get<cPlayerSetup>());
    m_nSnowboardID = equipped;
}

// With 5 shared clips, 2 own clips and a threshold of 4, four picks are drawn from 0 to 6 and
// raise the counter to 4; the next is drawn from 5 or 6 and resets it. A free pick counts even if
// it lands on an own clip. The counter also rises for riders without own clips and survives a
// change of rider.
void cGameStartManager::PlayRandomAnimation() {
    const int genericClips = static_cast<int>(m_RandomPlayerAnimations.size());
    const int allClips = static_cast<int>(m_CurrentAnimationArray.size());
    const bool premiumOnly = allClips > genericClips && m_nForcePremiumAnimCounter >= m_nForcePremiumAnimThreshold;
    m_nForcePremiumAnimCounter = premiumOnly ? 0 : m_nForcePremiumAnimCounter + 1;

    const int pick = Random::Range(premiumOnly ? genericClips : 0, allClips);
    const Clip& clip = *m_CurrentAnimationArray.at(static_cast<size_t>(pick));
    m_PlayerAnimator->Play(clip.Name());
    m_PlayerAnimator->PlayQueued(m_PlayerIdleAnimation->Name());
    // The clip's length is added so that the interval measures idling only: a clip of 2.5 seconds
    // with the default 8 gives 10.5.
    m_PlayerIntervalTimer = m_PlayerRandomAnimationInterval + clip.Length();

    Hub()->m_SnowboardUnlockManager->CheckShareSnowboardsUnlock();
}

void cGameStartManager::UpdateToNewCharacter(std::string_view oldStoreItemId, eEnvironmentThemes oldTheme) {
    const auto* character = Hub()->m_CharacterManager->GetEquippedCharacter();
    if (!character || character->m_StoreItemID != oldStoreItemId)
        SetupPlayerModel();
    if (Hub()->m_CharacterManager->GetEquippedCharacterTheme() != oldTheme)
        GeneratePlatform();
}

void cGameStartManager::CheckForUpdate() {
    // The view passed here points into m_CurrentStoreItemId, which SetupPlayerModel overwrites, so
    // UpdateToNewCharacter must not read oldStoreItemId after that call.
    UpdateToNewCharacter(m_CurrentStoreItemId, m_CurrentTheme);
}

bool cGameStartManager::CanSpawnFreeGift() const {
    const int tutorialsDone = Prefs::GetInt(cGlobalData::PREFS_KEY_INTRO_POINTS_TUTORIAL_COMPLETE) +
                              Prefs::GetInt(cGlobalData::PREFS_KEY_JUMP_TUTORIAL_COMPLETE);
    // Each key holds 0 or 1, so a sum above 1 means that both tutorials are done.
    return !m_FreeGiftSpawn->IsActiveSelf() && Hub()->m_FreeGiftManager->IsFreeGiftReady() && tutorialsDone > 1;
}

void cGameStartManager::TrySpawnFreeGift() {
    if (CanSpawnFreeGift())
        SpawnFreeGiftBox();
}

void cGameStartManager::SpawnFreeGiftBox() {
    m_FreeGiftSpawn->SetActive(true);
    // DisableFreeGiftBox switches off the collider as well as the object, so both have to be
    // switched on again.
    m_FreeGiftCollider->SetEnabled(true);
}

void cGameStartManager::DisableFreeGiftBox() {
    m_FreeGiftCollider->SetEnabled(false);
    m_FreeGiftSpawn->SetActive(false);
}
