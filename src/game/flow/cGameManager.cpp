/*
 * Drives the game from state to state and answers application pauses. StartState records the new
 * state and runs its entry, which may call StartState again before it returns, so changes can
 * nest. TransitionToState instead parks the game in TRANSITION, where OnUpdate runs down the flash
 * and any requested clean-up before the target is entered. OnPause keeps the state of an
 * interrupted ride and sends the return through the countdown states, whose end clears the pause's
 * marks and lets the sound go on.
 */
#include "game/flow/cGameManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "framework/ads/AdFrameworkManager.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "framework/app/VantApp.h"
#include "framework/remotedata/VQMessageManager.h"
#include "game/flow/cGameContinueCountdown.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/VantStore.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cPlayerController.h"
#include "ui/cButton.h"
#include "ui/cTapesDisplay.h"
#include "ui/cUIManager.h"

using namespace engine;
using Vantor::VantApp;
using Vantor::Store::VantStore;
using ePage = cPage::ePage;
using ePlayerSettings = cSaveDataComponent_Player::ePlayerSettings;

namespace {

/// However slow a frame is, the rider never passes over a whole tile in it.
constexpr float LONGEST_STEP = 0.05f;

bool IsAnyPageActive(std::initializer_list<ePage> pages) {
    return std::ranges::any_of(pages, [](ePage page) { return Hub()->m_UIManager->IsPageActive(page); });
}

// StartState asks this on each change, so the protection goes off again in states not named here,
// among them the flash and the countdown.
bool WantsScreenEdgeProtection(cGameManager::eState state) {
    using enum cGameManager::eState;
    return state == RUN_STARTING || state == LEVEL_STARTING || state == PLAYING || state == LEVEL_COMPLETE ||
           state == JUMPING;
}

} // namespace

void cGameManager::OnCreate() {
    if (!Hub())
        return;
    cGlobalData::InitializeTutorialKeys();
    // Prefs outlast the program, so the count is set back here to cover this session only. Each
    // completed run adds 1 to it.
    Prefs::SetInt(cGlobalData::PREFS_KEY_RUNS_PER_SESSION, 0);
    Hub()->m_GameManager = this;

    m_RunData = std::make_unique<cRunData>();
    m_LevelData = std::make_unique<cLevelData>();
    // Both objects must exist by now: the run data is handed a plain pointer to the level data,
    // which this class goes on owning.
    m_RunData->Init(m_LevelData.get());
    RegisterForTweakablesUpdate();
}

void cGameManager::OnStart() {
    m_MountainManager = Hub()->m_MountainManager;
    StartState(eState::TITLE_SCREEN_MENU);
    // Called directly, so that a gem count which the tweakables already hold is given now and does
    // not wait for an update.
    UpdateTweakables();
    Hub()->m_AnalyticsManager()->LogFTUE(cAnalyticsManager::eFTUE::LOADING);
    Time::SetMaxDelta(LONGEST_STEP);
    RecoverPremiumTutorial();

    if (const auto page = Hub()->m_UIManager->TryGetPage(ePage::GAME_CONTINUE_COUNTDOWN))
        m_GameContinueCountdown = page->GetObject().GetInChildren<cGameContinueCountdown>(Inactive::INCLUDE);
    if (m_GameContinueCountdown)
        m_GameContinueCountdown->SetupTargetDeltaTime();
}

/// A player who left the game between the trial run and its reward is still owed the gems.
void cGameManager::RecoverPremiumTutorial() {
    // Only these two steps mean that the trial began and the gems are still due. Any other value,
    // including that of a player who never began, gives nothing.
    const int step = Prefs::GetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE);
    if (step != cGlobalData::PREMIUM_TUTORIAL_TRIAL_STARTED && step != cGlobalData::PREMIUM_TUTORIAL_TRIAL_ENDED)
        return;
    Hub()->m_StoreManager()->GiveItemForFree(VantStore::GEMS_CURRENCY_ITEM_ID,
                                             Hub()->m_TweakablesManager->m_FreeGemsPremiumGachaClaim,
                                             "Free premium gems applied in secret", false);
    // Moving the step on and saving at once keeps the next launch from giving the gems again.
    Prefs::SetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE, cGlobalData::PREMIUM_TUTORIAL_GEMS_GIVEN);
    Prefs::Save();
}

void cGameManager::RegisterForTweakablesUpdate() {
    Hub()->m_TweakablesManager->RegisterForTweakablesUpdate(this);
}

void cGameManager::UpdateTweakables() {
    const int gems = Hub()->m_TweakablesManager->m_nInitialGems;
    auto* player = Hub()->m_SaveDataPlayer()->GetSaveData();
    // A count of 0 or below gives nothing and also leaves the player unmarked, so a positive count
    // that arrives later is still given.
    if (gems <= 0 || player->GetPlayerSetting(ePlayerSettings::PLAYER_HAS_RECEIVED_INITIAL_GEMS))
        return;
    Hub()->m_StoreManager()->GiveItemForFree(VantStore::GEMS_CURRENCY_ITEM_ID, gems, "Initial gems", false);
    player->SetPlayerSetting(ePlayerSettings::PLAYER_HAS_RECEIVED_INITIAL_GEMS, true);
    Hub()->m_UIManager->RefreshGemsDisplayAfterPurchase();
}

void cGameManager::StartState(eState newState, bool bAfterAds) {
    // The state is already the new one when its entry runs, and OfferContinue relies on that when
    // it stores the state to continue from. Entries that depend on where the game came from get
    // the old state as an argument.
    const eState previousState = std::exchange(m_State, newState);
    VantApp::m_Instance->EnableScreenEdgeProtection(WantsScreenEdgeProtection(newState));
    cUIManager& ui = *Hub()->m_UIManager;

    // clang-format off
    switch (newState) {
    using enum eState;
    // Every case returns and there is no default, so a compiler that checks enum switches can
    // point out a state that was added but not handled.
    case TITLE_SCREEN_MENU:                         return EnterTitleScreen(previousState);
    case FREE_GIFT_DISPLAY:                         return ui.ShowPage(ePage::FREE_GIFT_SCREEN);
    case CHARACTER_SELECT_DISPLAY:                  return ui.ShowPage(ePage::CHARACTER_SELECT);
    case RATE_ME_SCREEN_TITLE:                      return ui.ShowPage(ePage::RATE_ME_SCREEN);
    case ALLOW_NOTIFICATIONS_SCREEN:                return ui.ShowPage(ePage::ALLOW_NOTIFICATIONS_SCREEN);
    case TUTORIAL_TITLESCREEN_PREMIUM_SUMMARY:      return ui.ShowPage(ePage::TUTORIAL_PREMIUM_CHARACTERS_INFO);
    case TUTORIAL_TITLESCREEN_BOARDSTORE:           return ui.ShowPage(ePage::TUTORIAL_TITLESCREEN_BOARDSTORE);
    case TUTORIAL_TITLESCREEN_PREMIUM:              return EnterPremiumTutorial();
    case TITLE_SCREEN_TIME_LIMITED_CHARACTER_POPUP: return EnterLimitedCharacterPopup(previousState);
    // Nothing is shown yet. The flag makes UpdateMessageWait open the message once the pages have
    // stopped moving.
    case VQMESSAGE_SCREEN:                          m_bWaitingToTriggerVQMessage = true; return;
    case FREE_GEMS:                                 return EnterFreeGems();
    case FREE_GEMS_SUCCESS:                         return EnterFreeGemsSuccess();
    case BOARD_STORE:                               return EnterBoardStore(previousState);

    case LOCKER_SCREEN_DISPLAY_TITLE_SCREEN:
    case LOCKER_SCREEN_DISPLAY_MID_GAME:            return EnterLockers(previousState);
    case LOCKER_LEAVE:                              return EnterLockerLeave(previousState);
    case SHOW_ADS_AFTER_LOCKERS_SCREEN:             return TransitionToState(TITLE_SCREEN_MENU);

    case RUN_STARTING:                              return EnterRunStarting();
    case LEVEL_STARTING:                            return EnterLevelStarting(previousState);
    case JUMPING:                                   return EnterJumping();
    case LEVEL_COMPLETE:                            return EnterLevelComplete();
    case LEVEL_COMPLETE_CONTINUE:                   return EnterLevelCompleteContinue();
    case LEVEL_MOUNTAINFAILURE:                     return EnterMountainFailure();
    case LEVEL_JUMPFAILURE:                         return OfferContinue();
    case TRY_CONTINUE_FOR_GEMS:                     return EnterTryContinueForGems();
    case LEVEL_CONTINUE:                            return EnterLevelContinue();
    case RETRY_RUN:                                 return EnterRetryRun();
    // The entry counts the run and raises the pickup chance, so running it a second time after an
    // advert would count one run twice.
    case RUN_COMPLETE:                              if (!bAfterAds) EnterRunComplete(); return;
    case PREMIUM_PICKUP_ENTER:                      return EnterPremiumPickup();
    case PREMIUM_PICKUP_LEAVE:                      return EnterPremiumPickupLeave();
    case GAME_CONTINUE_COUNTDOWN_START:             return EnterCountdownStart();
    case GAME_CONTINUE_COUNTDOWN_END:               return EnterCountdownEnd();

    // Nothing to do on entry: these states are only recorded, and TRANSITION is then carried on by
    // OnUpdate.
    case LOADING: case PLAYING: case TRANSITION: case RATE_ME_SCREEN_RESULTS: case NONE: return;
    }
    // clang-format on
}

void cGameManager::StartStateAfterAds(std::string_view /*adsLocation*/, eState followOnState) {
    StartState(followOnState, true);
}

void cGameManager::TransitionToState(eState nextState) {
    m_TransitionToState = nextState;
    // Has to be read before StartState below, which overwrites the state with TRANSITION.
    // FinishTransition uses it to decide what to clear away.
    m_TransitionFromState = m_State;
    StartState(eState::TRANSITION);
    m_TransitionTimer = m_TransitionTime;
    Hub()->m_UIManager->ShowPage(ePage::FLASH_TRANSITION);
}

void cGameManager::Cleanup() {
    // Only leaves a request. The memory is released in the first update of the next flash, or of
    // the one already running.
    m_Cleanup = eCleanup::UNLOAD_RESOURCES;
}

void cGameManager::OnUpdate() {
    if (m_State == eState::VQMESSAGE_SCREEN)
        UpdateMessageWait();
    else if (m_State == eState::TRANSITION)
        UpdateTransition();
}

void cGameManager::UpdateMessageWait() {
    auto& messages = *Vantor::VQMessageManager::m_Instance;
    // Works in two phases. While the flag is up it waits for the pages to settle and then shows
    // the message; with the flag down it waits until neither a message nor an advert is active and
    // goes back to the title.
    if (m_bWaitingToTriggerVQMessage) {
        if (Hub()->m_UIManager->IsTransitioning())
            return;
        messages.ShowInterstitial(false);
        m_bWaitingToTriggerVQMessage = false;
    } else if (!messages.IsBusy() && !AdFrameworkManager::m_Instance->IsActive()) {
        StartState(eState::TITLE_SCREEN_MENU);
    }
}

void cGameManager::UpdateTransition() {
    // The flash hides the hitch of the clean-up, and stays one frame more so that the hitch's long step is over too.
    if (m_Cleanup == eCleanup::GC_CLEANUP) {
        // This step is tested before the release below, so the two can never happen in the same
        // frame: one frame releases the memory, the next marks the work as done.
        m_Cleanup = eCleanup::DONE;
    } else if (m_Cleanup == eCleanup::UNLOAD_RESOURCES) {
        Resources::ReleaseUnusedMemory();
        m_Cleanup = eCleanup::GC_CLEANUP;
    }

    // Unscaled time keeps the flash running while the ride is frozen at a time scale of 0.
    m_TransitionTimer = std::max(0.0f, m_TransitionTimer - Time::UnscaledDelta());
    // The clamp above makes the exact comparison with 0 reliable. The flash ends with the later of
    // the two, so a slow clean-up can stretch it beyond its set length.
    if (m_TransitionTimer == 0.0f && m_Cleanup == eCleanup::DONE)
        FinishTransition();
}

/// What the flash covered is taken away before it lifts.
void cGameManager::FinishTransition() {
    cUIManager& ui = *Hub()->m_UIManager;
    ui.HidePage(ePage::FLASH_TRANSITION);

    const bool toTitle = m_TransitionToState == eState::TITLE_SCREEN_MENU;
    const bool fromLockers = m_TransitionFromState == eState::LOCKER_LEAVE ||
                             m_TransitionFromState == eState::LOCKER_SCREEN_DISPLAY_MID_GAME;
    // The super jump is torn down here, still behind the flash, when a stage starts or when the
    // lockers lead back to the title.
    if (m_TransitionToState == eState::LEVEL_STARTING || (toTitle && fromLockers)) {
        ui.HidePage(ePage::SHARE_CHARACTER_UNLOCK);
        Hub()->m_JumpManager->Terminate();
    } else if (toTitle && m_TransitionFromState == eState::LEVEL_COMPLETE_CONTINUE) {
        ui.HidePage(ePage::SHARE_CHARACTER_UNLOCK);
    }
    // Comes last because the entry may start another transition, which overwrites the two states
    // read above.
    StartState(m_TransitionToState);
}

void cGameManager::OnPause(bool paused) {
    const bool riding = m_State == eState::PLAYING || m_State == eState::JUMPING;
    // Must come before the other tests: a ride that is over gets neither a remembered state nor a
    // countdown.
    if (riding && HasRideEnded())
        return;
    if (!riding && !IsInCountdownState()) {
        if (paused)
            m_AppResumeState = eState::NONE;
        return;
    }
    // A ride whose text page is not up, or one held by a tutorial card, is left as it is, both on
    // pausing and on returning. During a countdown only the cards are tested.
    if ((riding && !IsAnyPageActive({ePage::GAME_TEXT})) || IsAnyTutorialScreenActive(true, true, false))
        return;

    if (!paused) {
        StartState(eState::GAME_CONTINUE_COUNTDOWN_START);
        return;
    }
    // Only a ride writes this. If the player pauses while JUMPING, returns and pauses again during
    // the countdown, JUMPING is still what is remembered.
    if (riding)
        m_AppResumeState = m_State;
    // Makes the countdown's Begin add one more number, so the default start of 4.8 becomes 5.8.
    m_bCountdownFromAppPause = true;
    // Undone in EnterCountdownEnd, so the sound stays off through the countdown as well.
    AudioListener::SetPaused(true);
}

/// The state stays a ride's while the crash plays, and a countdown then would count in a wreck.
bool cGameManager::HasRideEnded() const {
    using enum cPlayerController::ePlayerState;
    switch (m_PlayerController->m_PlayerState) {
    case DEATH:
    case WAITING_AFTER_DEATH:
        return true;
    case LEVEL_COMPLETE:
        // EnterJumping puts the rider into this state for the super jump, so the state alone does
        // not tell a crash from a jump still going on. The jump manager knows which it is.
        return !Hub()->m_JumpManager->IsBoarderAlive();
    default:
        return false;
    }
}

bool cGameManager::IsInCountdownState() const {
    return m_State == eState::GAME_CONTINUE_COUNTDOWN_START || m_State == eState::GAME_CONTINUE_COUNTDOWN_END;
}

bool cGameManager::HasCollectedAllTapes() const {
    return Hub()->m_JumpManager->m_bCheatEnoughTapes || cTapesDisplay::GetTapesCollected() >= cTapesDisplay::MAX_TAPES;
}

bool cGameManager::IsAnyTutorialScreenActive(bool bMountain, bool bJump, bool bTitle) const {
    using enum cPage::ePage;
    // Each flag adds its own group of pages to the question. The premium characters page counts
    // whatever the flags are, even with all three false.
    return (bMountain && IsAnyPageActive({TUTORIAL_MOUNTAIN_INTRO, TUTORIAL_MOUNTAIN_PLAYER_UNLOCK,
                                          TUTORIAL_MOUNTAIN_POINTS, TUTORIAL_MOUNTAIN_GATE})) ||
           (bTitle && IsAnyPageActive({TUTORIAL_TITLESCREEN_BOARDSTORE, TUTORIAL_TITLESCREEN_PREMIUM})) ||
           (bJump && IsAnyPageActive({TUTORIAL_JUMP_RAMP, TUTORIAL_JUMP_TRICK, TUTORIAL_JUMP_LAND})) ||
           IsAnyPageActive({TUTORIAL_PREMIUM_CHARACTERS_INFO});
}

void cGameManager::PageTransitionInEnded(ePage page) {
    if (page != ePage::BOARD_STORE_SCREEN)
        return;
    // The store's buttons are released only after its page has finished coming in.
    Hub()->m_SnowboardUnlockManager->SetStoreButtonsLocked(false);
    if (Prefs::GetInt(cGlobalData::PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE) == cGlobalData::BOARDSTORE_TUTORIAL_STARTED)
        Hub()->m_UIManager->TryGetPage(page)->TryGetButton(cButton::eButton::BOARD_STORE_BACK)->SetInteractable(false);
}

void cGameManager::AttachAudioListenerToPlayer(bool attachToPlayer) {
    m_AudioListener->SetParent(attachToPlayer ? m_PlayerController->GetObject() : GetObject());
    // Puts the listener exactly at its new parent, with no offset left over from the old one.
    m_AudioListener->SetLocalPosition({});
}

void cGameManager::TryToggleReplayKitRecording(bool bEnabled) {
    VantApp& app = *VantApp::m_Instance;
    // Needs the player's consent and the device's support. The last test turns a repeated request
    // into nothing, so each stage start can ask for recording even if it is already running.
    if (!Hub()->m_SaveDataPlayer()->GetSaveData()->GetPlayerSetting(ePlayerSettings::PLAYER_HAS_ENABLED_REPLAYKIT) ||
        !app.IsReplayKitAvailable() || app.IsReplayKitRecording() == bEnabled)
        return;
    if (bEnabled)
        app.ReplayKitStartRecording(true);
    else
        app.ReplayKitStopRecording();
}
