#pragma once

#include "engine/core/Component.h"
#include "game/flow/ITweakable.h"
#include "game/ride/cLevelData.h"
#include "game/ride/cRunData.h"
#include "ui/cPage.h"

#include <memory>
#include <string_view>

class cGameContinueCountdown;
class cMountainManager;
class cPlayerController;
class cTitleScreen;

/// The game's state machine. A state does its work at once when it is entered (cGameManager_Title.cpp and
/// cGameManager_Run.cpp); only the flash transition and the wait for a remote message act from frame to frame.
class cGameManager final : public engine::Component, public ITweakable {
public:
    enum class eState {
        LOADING = 0,
        TITLE_SCREEN_MENU = 1,
        RUN_STARTING = 2,
        LEVEL_STARTING = 3,
        PLAYING = 4,
        LEVEL_COMPLETE = 5,
        LEVEL_COMPLETE_CONTINUE = 6,
        RUN_COMPLETE = 7,
        LEVEL_MOUNTAINFAILURE = 8,
        LEVEL_JUMPFAILURE = 9,
        LEVEL_CONTINUE = 10,
        JUMPING = 11,
        FREE_GIFT_DISPLAY = 12,
        CHARACTER_SELECT_DISPLAY = 13,
        RATE_ME_SCREEN_TITLE = 14,
        VQMESSAGE_SCREEN = 15,
        ALLOW_NOTIFICATIONS_SCREEN = 16,
        LOCKER_SCREEN_DISPLAY_TITLE_SCREEN = 17,
        LOCKER_SCREEN_DISPLAY_MID_GAME = 18,
        FREE_GEMS = 22,
        FREE_GEMS_SUCCESS = 23,
        BOARD_STORE = 24,
        PREMIUM_PICKUP_ENTER = 27,
        PREMIUM_PICKUP_LEAVE = 30,
        GAME_CONTINUE_COUNTDOWN_START = 31,
        GAME_CONTINUE_COUNTDOWN_END = 32,
        TRY_CONTINUE_FOR_GEMS = 33,
        LOCKER_LEAVE = 34,
        TRANSITION = 35,
        SHOW_ADS_AFTER_LOCKERS_SCREEN = 38,
        TITLE_SCREEN_TIME_LIMITED_CHARACTER_POPUP = 39,
        RETRY_RUN = 42,
        RATE_ME_SCREEN_RESULTS = 43,
        TUTORIAL_TITLESCREEN_PREMIUM = 44,
        TUTORIAL_TITLESCREEN_PREMIUM_SUMMARY = 45,
        TUTORIAL_TITLESCREEN_BOARDSTORE = 46,
        NONE = 47,
    };
    enum class eCleanup { DONE, UNLOAD_RESOURCES, GC_CLEANUP };

    // Changing state.

    /// Enters a state at once. Its entry may enter others, so `m_State` can differ from `newState` afterwards.
    void StartState(eState newState, bool bAfterAds = false);
    /// For the places where an advert could come between two states. None does. `RUN_COMPLETE` is only marked.
    void StartStateAfterAds(std::string_view adsLocation, eState followOnState);
    /// Enters a state behind the flash page.
    void TransitionToState(eState nextState);
    /// Has the next flash give back the memory of what was destroyed, and last until that is done.
    void Cleanup();
    void InvokedContinueForGems();

    // Questions.

    bool IsTransitioning() const { return m_TransitionTimer > 0.0f; }
    bool IsInCountdownState() const;
    /// The rider has crashed on the course or in the super jump, and what follows is the continue page.
    bool HasRideEnded() const;
    bool IsAppPauseContinueCountdown() const { return m_bCountdownFromAppPause; }
    bool HasCollectedAllTapes() const;
    bool IsAnyTutorialScreenActive(bool bMountain, bool bJump, bool bTitle) const;

    // Told by others.

    void PageTransitionInEnded(cPage::ePage page);
    void PageTransitionOutEnded(cPage::ePage /*page*/) {}
    void SetHasShownRateMeLastRound(bool state) { m_HasShownRateMePriorToTitleScreen = state; }
    void AttachAudioListenerToPlayer(bool attachToPlayer);
    void TryToggleReplayKitRecording(bool bEnabled);

    void RegisterForTweakablesUpdate() override;
    /// Gives a new player the initial gems, once.
    void UpdateTweakables() override;

    eState m_State = eState::LOADING;
    /// The rate-me pop-up was just answered, so the title asks nothing else this time.
    bool m_HasShownRateMePriorToTitleScreen = false;
    /// The next countdown follows an application pause, and gives the player a little longer. Cleared as it ends.
    bool m_bCountdownFromAppPause = false;
    std::unique_ptr<cRunData> m_RunData;
    std::unique_ptr<cLevelData> m_LevelData;

    // Written by these components themselves.
    engine::Ref<cPlayerController> m_PlayerController;
    engine::Ref<cTitleScreen> m_TitleSceen;

    // Set in the scene.
    engine::Ref<engine::Object> m_AudioListener;
    /// Length of the flash, in seconds of unscaled time.
    float m_TransitionTime = 1.0f;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    void RecoverPremiumTutorial();
    void UpdateMessageWait();
    void UpdateTransition();
    void FinishTransition();

    // Entries on the title's side: cGameManager_Title.cpp.
    void EnterTitleScreen(eState previousState);
    void OpenTitlePopup(eState previousState);
    void OpenTitleOffer(eState previousState);
    void EnterFreeGems();
    void EnterFreeGemsSuccess();
    void EnterBoardStore(eState previousState);
    void EnterPremiumTutorial();
    void EnterLimitedCharacterPopup(eState previousState);
    void EnterLockers(eState previousState);
    void EnterLockerLeave(eState previousState);

    // Entries of a run: cGameManager_Run.cpp.
    void EnterRunStarting();
    void EnterLevelStarting(eState previousState);
    void AnnounceStage();
    void EnterJumping();
    void EnterLevelComplete();
    void EnterLevelCompleteContinue();
    void EnterMountainFailure();
    void OfferContinue();
    void EnterTryContinueForGems();
    void EnterLevelContinue();
    void EnterRetryRun();
    void EnterRunComplete();
    void EnterPremiumPickup();
    void EnterPremiumPickupLeave();
    void EnterCountdownStart();
    void EnterCountdownEnd();

    bool m_bWaitingToTriggerVQMessage = false;
    bool m_bTitleScreenfirstTime = true;
    engine::Ref<cMountainManager> m_MountainManager;
    engine::Ref<cGameContinueCountdown> m_GameContinueCountdown;
    /// The failure or offer that a continue returns from.
    eState m_GameContinuePreviouseState = eState::NONE;
    /// The state that an application pause interrupted, until its countdown has ended.
    eState m_AppResumeState = eState::NONE;

    float m_TransitionTimer = 0.0f;
    eState m_TransitionToState = eState::NONE;
    eState m_TransitionFromState = eState::NONE;
    eCleanup m_Cleanup = eCleanup::DONE;
};
