// What the game manager does on entering the title, its pop-ups, its screens and the lockers.
#include "game/flow/cGameManager.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "framework/notifications/cUserNotificationManager.h"
#include "framework/ratings/cRateMeManager.h"
#include "framework/remotedata/VQMessageManager.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cGameStartManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cFreeGemsManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cPlayerController.h"
#include "ui/cUIManager.h"
#include "ui/screens/cGoalCalloutPopupTitleScreen.h"

using namespace engine;
using ePage = cPage::ePage;

namespace {

/// Premium characters are introduced once a player has finished more runs than this.
constexpr int RUNS_BEFORE_PREMIUM_TUTORIAL = 3;

} // namespace

// The pop-up is chosen before the two flags are cleared, because OpenTitleOffer reads both of
// them. Clearing them first would let through offers that this visit has to hold back.
void cGameManager::EnterTitleScreen(eState previousState) {
    Hub()->m_GameStartManager->Enter();
    // The title scene that Enter has just activated has its own camera, so the camera manager's
    // object is switched off here.
    Hub()->m_CameraManager->GetObject().SetActive(false);
    Hub()->m_SnowboardUnlockManager->ProcessTrackedUnlocks();

    OpenTitlePopup(previousState);
    m_bTitleScreenfirstTime = false;
    m_HasShownRateMePriorToTitleScreen = false;

    Hub()->m_UIManager->ShowPage(ePage::TITLE_SCREEN);
    cAudioManager::m_Instance->PlayMusic(cAudioManager::eMusic::MAIN_MENU);
}

/// At most one pop-up opens. Asking the rate-me and notification rules counts as asking the player, so no rule is
/// tried once an earlier one applies.
void cGameManager::OpenTitlePopup(eState previousState) {
    // A premium step of 1 (trial running) or 3 (gems given) matches neither premium test below, so
    // such a player falls through to the offers unless the goal or board store rule applies.
    const int premiumStep = Prefs::GetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE);
    const int boardStoreStep = Prefs::GetInt(cGlobalData::PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE);
    const auto goalPopup = Hub()->m_SnowboardUnlockManager->m_GoalCalloutPopupTitleScreen;

    if (Hub()->m_RateMeManager()->CanShowRateMePopup()) {
        StartState(eState::RATE_ME_SCREEN_TITLE);
    } else if (premiumStep == cGlobalData::PREMIUM_TUTORIAL_TRIAL_ENDED) {
        StartState(eState::TUTORIAL_TITLESCREEN_PREMIUM_SUMMARY);
    } else if (goalPopup && goalPopup->m_bReady) {
        // This pop-up is opened by its own Setup, without a state change, unlike the other
        // branches here.
        goalPopup->Setup();
    } else if (boardStoreStep == cGlobalData::BOARDSTORE_TUTORIAL_STARTED) {
        StartState(eState::TUTORIAL_TITLESCREEN_BOARDSTORE);
        goalPopup->m_Overlay->SetActive(true);
    } else if (premiumStep == cGlobalData::PREMIUM_TUTORIAL_NOT_STARTED &&
               Hub()->m_SaveDataStats()->GetNumberOfCompletedRuns() > RUNS_BEFORE_PREMIUM_TUTORIAL) {
        // The limit is strict: with 3 completed runs the player still goes on to the offers, and
        // with 4 the tutorial opens.
        StartState(eState::TUTORIAL_TITLESCREEN_PREMIUM);
    } else {
        OpenTitleOffer(previousState);
    }
}

// Tries three offers in a fixed order and may open none. An earlier rate-me prompt holds back the
// notification request and the message screen, but not the free gems.
void cGameManager::OpenTitleOffer(eState previousState) {
    const bool mayAsk = !m_HasShownRateMePriorToTitleScreen;
    // Without this check, a player who leaves the free gems screen or has just been rewarded could
    // be sent straight back to it.
    const bool backFromFreeGems = previousState == eState::FREE_GEMS || previousState == eState::FREE_GEMS_SUCCESS;

    // mayAsk is tested first, so the short circuit keeps the request from being used up on a visit
    // where it may not be shown.
    if (mayAsk && Hub()->m_NotificationManager()->ShowLocalNotificationRequestPopup())
        StartState(eState::ALLOW_NOTIFICATIONS_SCREEN);
    else if (!m_bTitleScreenfirstTime && Hub()->m_FreeGemsManager->CanShowFreeGems() && !backFromFreeGems)
        StartState(eState::FREE_GEMS);
    else if (mayAsk && Vantor::VQMessageManager::m_Instance->CanShowInterstitial(false))
        StartState(eState::VQMESSAGE_SCREEN);
}

void cGameManager::EnterFreeGems() {
    Hub()->m_UIManager->ShowPage(ePage::FREE_GEMS_SCREEN);
    // The count restarts when the offer is shown, not when a video is watched, so a player who
    // declines also starts again from the reset count.
    Hub()->m_SaveDataPlayer()->GetSaveData()->ResetFreeGemsGameCount();
}

void cGameManager::EnterFreeGemsSuccess() {
    Hub()->m_UIManager->HidePage(ePage::FREE_GEMS_SCREEN);
    // The reward is handed over before the title is entered again, so the title's checks already
    // see its effect.
    Hub()->m_FreeGemsManager->WatchedVideo();
    StartState(eState::TITLE_SCREEN_MENU);
}

void cGameManager::EnterBoardStore(eState previousState) {
    cSnowboardUnlockManager& boards = *Hub()->m_SnowboardUnlockManager;
    // Undoes what the board store tutorial put on the title: its page, and the overlay that
    // OpenTitlePopup switched on.
    if (previousState == eState::TUTORIAL_TITLESCREEN_BOARDSTORE) {
        Hub()->m_UIManager->HidePage(ePage::TUTORIAL_TITLESCREEN_BOARDSTORE);
        boards.m_GoalCalloutPopupTitleScreen->m_Overlay->SetActive(false);
    }
    boards.SetStoreButtonsLocked(true);
    Hub()->m_UIManager->ShowPage(ePage::BOARD_STORE_SCREEN);
}

void cGameManager::EnterPremiumTutorial() {
    // When premium characters can be bought, the tutorial page is skipped and the state moves
    // straight on to the character pop-up.
    if (Hub()->m_TweakablesManager->m_bCanPurchasePremiumCharacters)
        StartState(eState::TITLE_SCREEN_TIME_LIMITED_CHARACTER_POPUP);
    else
        Hub()->m_UIManager->ShowPage(ePage::TUTORIAL_TITLESCREEN_PREMIUM);
}

// The tutorial page is hidden because of the state the player came from, not because it is known
// to be open: EnterPremiumTutorial can move on without having shown it.
void cGameManager::EnterLimitedCharacterPopup(eState previousState) {
    if (previousState == eState::TUTORIAL_TITLESCREEN_PREMIUM)
        Hub()->m_UIManager->HidePage(ePage::TUTORIAL_TITLESCREEN_PREMIUM);
    Hub()->m_AnalyticsManager()->LogPremiumCharacterScreenEnter(
        cAnalyticsManager::ePremiumCharacterScreen::MENU_BUTTON);
    Hub()->m_UIManager->ShowPage(ePage::PREMIUM_CHARACTER_SCREEN);
}

void cGameManager::EnterLockers(eState previousState) {
    // After a crash the mountain stays active, even when all tapes have been collected.
    const bool crashed = m_PlayerController->m_PlayerState == cPlayerController::ePlayerState::WAITING_AFTER_DEATH;
    if (HasCollectedAllTapes() && !crashed)
        m_MountainManager->GetObject().SetActive(false);
    else if (previousState == eState::FREE_GIFT_DISPLAY)
        Hub()->m_UIManager->HidePage(ePage::FREE_GIFT_SCREEN);

    Hub()->m_UIManager->ShowPage(ePage::LOCKER_SCREEN);
    Hub()->m_AnalyticsManager()->LogFTUE(cAnalyticsManager::eFTUE::LOCKER_SCREEN);
}

// Decides whether leaving the lockers resumes the run or returns to the title. The order of the
// tests matters: with LEVEL_COMPLETE_CONTINUE as previous state and LOCKER_LEAVE as transition
// source, the second test wins and the title follows.
void cGameManager::EnterLockerLeave(eState previousState) {
    Hub()->m_UIManager->HidePage(ePage::LOCKER_SCREEN);

    bool runGoesOn = false;
    if (previousState == eState::LOCKER_SCREEN_DISPLAY_MID_GAME) {
        // In the middle of a run, only a rider who is still alive goes on; otherwise the title
        // follows.
        runGoesOn = Hub()->m_JumpManager->m_bBoarderAlive;
    } else if (previousState == eState::LOCKER_SCREEN_DISPLAY_TITLE_SCREEN ||
               m_TransitionFromState == eState::LOCKER_LEAVE) {
        runGoesOn = false;
    } else if (previousState == eState::LEVEL_COMPLETE_CONTINUE ||
               m_TransitionFromState == eState::LEVEL_COMPLETE_CONTINUE) {
        runGoesOn = true;
    } else {
        // For any other way in, no next state is guessed. The states are logged and the method
        // returns, with the locker page already hidden.
        Log::Error("[cGameManager] Leaving locker state went wrong... Coming from: {} | New state: {} | "
                   "Trans from: {} | Trans to: {}",
                   EnumName(previousState), EnumName(m_State), EnumName(m_TransitionFromState),
                   EnumName(m_TransitionToState));
        return;
    }

    // Resuming goes through the ad step first, while the title is reached by a plain transition.
    if (runGoesOn)
        StartStateAfterAds("StageComplete", eState::LEVEL_COMPLETE_CONTINUE);
    else
        TransitionToState(eState::TITLE_SCREEN_MENU);
}
