// What the game manager does on entering the states of a run, from its start to its results.
#include "game/flow/cGameManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "framework/ads/AdFrameworkInterface.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cGameContinueCountdown.h"
#include "game/flow/cGameStartManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cInputManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/VantStore.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cPremiumPickupManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cPlayerController.h"
#include "platform/localisation/Localisation.h"
#include "ui/cScalableUiObject.h"
#include "ui/cUIManager.h"
#include "ui/screens/cGoalCalloutPopup.h"

using namespace engine;
using Vantor::Store::VantStore;
using ePage = cPage::ePage;
using ePlayerState = cPlayerController::ePlayerState;

namespace {

constexpr float TITLE_MUSIC_FADE_TIME = 0.8f;
/// Lets the continue page leave before the ride comes back.
constexpr float GEM_CONTINUE_DELAY = 0.2f;

} // namespace

void cGameManager::EnterRunStarting() {
    cAudioManager& audio = *cAudioManager::m_Instance;
    audio.StopMusic();
    Hub()->m_GameStartManager->Exit();
    Hub()->m_UIManager->HidePage(ePage::TITLE_SCREEN);

    audio.StopMusic(true, TITLE_MUSIC_FADE_TIME, true);
    audio.ChangeAmbient(m_MountainManager->m_CurrentAmbience, cAudioManager::eAmbientTransitionType::CROSS_FADE);
    Hub()->m_InputManager->SetEnabled(true);

    m_RunData->StartNewRun();
    // Each run counts its own stage-complete adverts, from the start that the remote advert settings give.
    if (const auto adverts = AdFrameworkInterface::GetInstance())
        adverts->ResetInterstitialShownCounter("StageComplete", true);
    StartState(eState::LEVEL_STARTING);
    m_MountainManager->GetObject().SetActive(true);
    AttachAudioListenerToPlayer(true);
}

void cGameManager::EnterLevelStarting(eState previousState) {
    TryToggleReplayKitRecording(true);
    Hub()->m_UIManager->ShowPage(ePage::GAME_TEXT);
    // Buying the character on offer restarts the stage, which keeps what it had earned.
    if (previousState != eState::PREMIUM_PICKUP_ENTER)
        m_LevelData->StartNewLevel();

    m_MountainManager->StartNewLevel();
    // The drop counts down in the ride's time. Whatever page froze it before, such as a card under a countdown that
    // a title page then replaced, must not hold the rider above the drop for ever.
    Time::SetScale(1);
    m_PlayerController->SetPlayerState(ePlayerState::INITIALISING);
    m_PlayerController->SetPlayerState(ePlayerState::COUNTDOWN_TO_BEGIN);
    Hub()->m_CameraManager->GetObject().SetActive(true);
    Hub()->m_CameraManager->SetState(cCameraManager::eCameraState::DEFAULT);

    AnnounceStage();
    Hub()->m_InputManager->ResetInput();
    StartState(eState::PLAYING);
}

void cGameManager::AnnounceStage() {
    const auto banner = Hub()->m_UIManager->TryGetScalableUiObject(cScalableUiObject::eScalableUiElement::STAGE_NUMBER);
    if (m_MountainManager->IsIntroTutorial()) {
        if (banner)
            banner->m_Text->SetText("");
        return;
    }
    if (banner) {
        banner->m_Text->SetText(platform::Localisation::Get("UI/General/StageCount", m_RunData->m_nLevel));
        banner->ScaleUp();
    }
    if (const auto goalPopup = Hub()->m_SnowboardUnlockManager->m_GoalCalloutPopup)
        goalPopup->Setup();
}

void cGameManager::EnterJumping() {
    m_PlayerController->SetPlayerState(ePlayerState::LEVEL_COMPLETE);
    m_MountainManager->GetObject().SetActive(false);
    AttachAudioListenerToPlayer(false);
    Hub()->m_JumpManager->SetState(cJumpManager::JumpStage::START);
}

void cGameManager::EnterLevelComplete() {
    TryToggleReplayKitRecording(false);
    Hub()->m_UIManager->ShowPage(ePage::GAME_STAGE_RESULT);
}

void cGameManager::EnterLevelCompleteContinue() {
    if (HasCollectedAllTapes()) {
        StartState(eState::LOCKER_SCREEN_DISPLAY_MID_GAME);
    } else if (m_PlayerController->m_PlayerState == ePlayerState::WAITING_AFTER_DEATH) {
        TransitionToState(eState::TITLE_SCREEN_MENU);
    } else {
        Hub()->m_PremiumPickupManager->IncreaseChance();
        m_RunData->AdvanceToNextLevel();
        m_MountainManager->GetObject().SetActive(true);
        AttachAudioListenerToPlayer(true);
        TransitionToState(eState::LEVEL_STARTING);
    }
}

void cGameManager::EnterMountainFailure() {
    m_RunData->SetDeathType(cRunData::eDeathType::BOARDING);
    Hub()->m_AnalyticsManager()->LogDeath(cRunData::eDeathType::BOARDING);
    Hub()->m_UIManager->HidePage(ePage::GAME_TEXT);
    OfferContinue();
}

void cGameManager::OfferContinue() {
    // The gems of this run can pay for the continue.
    m_RunData->ApplyLocallyCollectedGems();
    m_GameContinuePreviouseState = m_State;
    Hub()->m_UIManager->ShowPage(ePage::CONTINUE_SCREEN);
    m_bCountdownFromAppPause = false;
}

void cGameManager::EnterTryContinueForGems() {
    auto& store = *Hub()->m_StoreManager();
    const int price = m_RunData->GetContinueGemsPrice();
    if (store.GetItemBalance(VantStore::GEMS_CURRENCY_ITEM_ID) < price)
        return;
    Hub()->m_AnalyticsManager()->LogContinueRun(cAnalyticsManager::eContinueChoice::GEMS);
    store.TakeItem(VantStore::GEMS_CURRENCY_ITEM_ID, price, "Continue Game For Gems");
    Hub()->m_UIManager->HidePage(ePage::CONTINUE_SCREEN);
    CallAfter(GEM_CONTINUE_DELAY, [this] { InvokedContinueForGems(); });
}

void cGameManager::InvokedContinueForGems() {
    m_RunData->ContinueForGems();
    StartState(eState::LEVEL_CONTINUE);
}

void cGameManager::EnterLevelContinue() {
    if (m_GameContinuePreviouseState == eState::LEVEL_JUMPFAILURE) {
        // Leaving the lockers asks this to decide whether the run goes on.
        Hub()->m_JumpManager->m_bBoarderAlive = true;
        StartState(eState::LEVEL_COMPLETE);
    } else if (m_GameContinuePreviouseState == eState::LEVEL_MOUNTAINFAILURE) {
        m_PlayerController->SetPlayerState(ePlayerState::CONTINUE);
        m_MountainManager->ContinueMountain();
        Hub()->m_UIManager->ShowPage(ePage::GAME_CONTINUE_COUNTDOWN);
        StartState(eState::GAME_CONTINUE_COUNTDOWN_START);
    } else {
        Log::Error("Game Continue Previous State = {},  Expecting LEVEL_MOUNTAINFAILURE or LEVEL_JUMPFAILURE",
                   EnumName(m_GameContinuePreviouseState));
    }
}

void cGameManager::EnterRetryRun() {
    if (!m_MountainManager->IntroTutorialActive())
        return;
    m_RunData->SetRunFinished();
    Hub()->m_UIManager->HidePage(ePage::CONTINUE_SCREEN);
    m_RunData->StartNewRun();
    StartState(eState::LEVEL_STARTING);
}

void cGameManager::EnterRunComplete() {
    if (Prefs::GetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE) ==
        cGlobalData::PREMIUM_TUTORIAL_TRIAL_STARTED) {
        Hub()->m_CharacterManager->EquipTrialCharacter(false);
        Prefs::SetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE, cGlobalData::PREMIUM_TUTORIAL_TRIAL_ENDED);
        Prefs::Save();
    }
    TryToggleReplayKitRecording(false);
    Prefs::SetInt(cGlobalData::PREFS_KEY_RUNS_PER_SESSION, Prefs::GetInt(cGlobalData::PREFS_KEY_RUNS_PER_SESSION) + 1);
    Hub()->m_PremiumPickupManager->IncreaseChance();
    m_RunData->SetRunFinished();

    if (!HasCollectedAllTapes())
        Hub()->m_JumpManager->Terminate();
    AttachAudioListenerToPlayer(false);
    Hub()->m_UIManager->HidePage(ePage::CONTINUE_SCREEN);
    Hub()->m_UIManager->ShowPage(ePage::GAME_RESULT);

    cAudioManager& audio = *cAudioManager::m_Instance;
    audio.StopAmbient();
    audio.PlayMusic(cAudioManager::eMusic::GAME_OVER);
    audio.QueueMusic(cAudioManager::eMusic::MAIN_MENU);
    Hub()->m_AnalyticsManager()->LogResultsScreen();
}

void cGameManager::EnterPremiumPickup() {
    Hub()->m_UIManager->HidePage(ePage::GAME_TEXT);
    Hub()->m_UIManager->ShowPage(ePage::PREMIUM_CHARACTER_OFFER);
    Hub()->m_AnalyticsManager()->LogPremiumCharacterScreenEnter(cAnalyticsManager::ePremiumCharacterScreen::IN_GAME);
    Time::SetScale(0.0f);
    Hub()->m_PremiumPickupManager->PlayerTookPremiumPickup();
    m_PlayerController->m_bLockUpdate = true;
    cAudioManager::m_Instance->StopSound(m_PlayerController->m_BoardingLoopSFX, false);
}

void cGameManager::EnterPremiumPickupLeave() {
    StartState(eState::GAME_CONTINUE_COUNTDOWN_START);
    cUIManager& ui = *Hub()->m_UIManager;
    ui.HidePage(ePage::PREMIUM_CHARACTER_OFFER);
    ui.ShowPage(ePage::GAME_TEXT);
    ui.RefreshGemsDisplayAfterPurchase();
    m_MountainManager->RemovePremiumPickupTile();
    m_PlayerController->SetPlayerState(ePlayerState::CONTINUE);
    m_GameContinuePreviouseState = eState::PREMIUM_PICKUP_LEAVE;
}

void cGameManager::EnterCountdownStart() {
    Time::SetScale(0.0f);
    Hub()->m_UIManager->ShowPage(ePage::GAME_TEXT);
    Hub()->m_UIManager->ShowPage(ePage::GAME_CONTINUE_COUNTDOWN);
    // The page may still be up from the countdown before, and then showing it starts nothing.
    if (m_GameContinueCountdown)
        m_GameContinueCountdown->Begin();
}

void cGameManager::EnterCountdownEnd() {
    // The pause has had its longer count; a countdown later in the ride is an ordinary one.
    m_bCountdownFromAppPause = false;
    if (const eState resumed = std::exchange(m_AppResumeState, eState::NONE); resumed != eState::NONE)
        StartState(resumed);
    // A tutorial card can come up under the countdown, as the frozen ride had already passed its mark, and the ride
    // stays with the card until it is tapped away: giving time back here would run the ride on under it.
    Time::SetScale(IsAnyTutorialScreenActive(true, true, false) ? 0.0f : 1.0f);

    const bool riderWaits = m_GameContinuePreviouseState == eState::PREMIUM_PICKUP_LEAVE ||
                            m_GameContinuePreviouseState == eState::LEVEL_MOUNTAINFAILURE;
    if (riderWaits && m_PlayerController->m_PlayerState == ePlayerState::CONTINUE)
        m_PlayerController->SetPlayerState(ePlayerState::PLAYING);
    StartState(eState::PLAYING);
    AudioListener::SetPaused(false);
}
