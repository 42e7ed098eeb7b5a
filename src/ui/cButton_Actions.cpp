// What each button does.
#include "ui/cButton.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "engine/render/Camera.h"
#include "framework/ads/AdFrameworkInterface.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "framework/app/VantApp.h"
#include "framework/notifications/cUserNotificationManager.h"
#include "framework/privacy/cPrivacyHelper.h"
#include "framework/ratings/cRateMeManager.h"
#include "framework/remotedata/VQMessageManager.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "framework/savedata/cSaveDataManager.h"
#include "framework/social/cNativeSocial.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cInputManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/VantStore.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cFreeGemsManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/cVideoAdsManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cPlayerController.h"
#include "platform/Settings.h"
#include "platform/device/UrlOpener.h"
#include "ui/cScreenShotHelper.h"
#include "ui/cTapesDisplay.h"
#include "ui/cUIManager.h"
#include "ui/screens/cPremiumTutorialInfoScreen.h"

using namespace engine;
using Vantor::VantApp;
using Vantor::VQSocial::cNativeSocial;
using eAdType = cVideoAdsManager::eAdType;
using eButton = cButton::eButton;
using ePage = cPage::ePage;
using ePlayerSettings = cSaveDataComponent_Player::ePlayerSettings;
using eSound = cAudioManager::eSound;
using eState = cGameManager::eState;

namespace {

// The few verbs that most actions are made of.

cGameManager& Game() {
    return *Hub()->m_GameManager;
}

// The plain change of state. Actions that go by way of ads or a flash call StartStateAfterAds or
// TransitionToState instead.
void Start(eState state) {
    Game().StartState(state);
}

void Show(ePage page) {
    Hub()->m_UIManager->ShowPage(page);
}

void Hide(ePage page) {
    Hub()->m_UIManager->HidePage(page);
}

void Play(eSound sound) {
    cAudioManager::m_Instance->TryPlaySound(sound);
}

// The page is told to go before the new state starts, the reverse of CoverTitleWith.
void LeavePageFor(ePage page, eState state) {
    Hide(page);
    Start(state);
}

// The state starts while the title is still up, so whatever it brings on is asked for before the
// title goes.
void CoverTitleWith(eState state) {
    Start(state);
    Hide(ePage::TITLE_SCREEN);
}

/// The title comes first, and may open its next pop-up while this one leaves.
void CloseTitlePopup(ePage page) {
    Start(eState::TITLE_SCREEN_MENU);
    Hide(page);
}

// Settings.

/// Answers what the setting was before.
bool InvertSetting(ePlayerSettings setting) {
    auto* player = Hub()->m_SaveDataPlayer()->GetSaveData();
    const bool before = player->GetPlayerSetting(setting);
    player->SetPlayerSetting(setting, !before);
    return before;
}

void ToggleMusic() {
    // The saved flag means "off", so its old value is also the new "on" value: with music off the
    // flag was true, it becomes false, and true is passed on to switch the music on.
    const bool wasOff = InvertSetting(ePlayerSettings::PLAYER_HAS_DISBLED_AUDIO);
    cAudioManager::m_Instance->ToggleMusicGlobal(wasOff);
}

void ToggleSounds() {
    const bool wasOff = InvertSetting(ePlayerSettings::PLAYER_HAS_DISBLED_SFX);
    cAudioManager::m_Instance->ToggleSoundsGlobal(wasOff);
}

void ToggleRecording() {
    VantApp& app = *VantApp::m_Instance;
    // The order of the tests matters. Without recording support the setting is not touched at all.
    // This flag means "on", so an old value of true says it was just switched off, and only then
    // is a running recording stopped. Switching it on starts nothing here.
    if (app.IsReplayKitAvailable() && InvertSetting(ePlayerSettings::PLAYER_HAS_ENABLED_REPLAYKIT) &&
        app.IsReplayKitRecording())
        app.ReplayKitStopRecording();
}

void LeaveSettings() {
    // Opening the settings only shows a page, but leaving them starts a state, the same one
    // whichever button opened them.
    Game().StartStateAfterAds("Settings", eState::RUN_COMPLETE);
    Hide(ePage::SETTINGS_SCREEN);
}

void ShowPrivacyOptions() {
    Show(ePage::PRIVACY_SCREEN);
    Hide(ePage::SETTINGS_SCREEN);
}

void AnswerPrivacy(bool consent) {
    cPrivacyHelper::SetConsentGiven(consent);
    Hide(ePage::PRIVACY_SCREEN);
}

// Services.

void Share(eButton kind) {
    // The screenshot helper sits on the UI camera's object, and the button id tells it which kind
    // of share this is.
    Hub()->m_UIManager->m_UICamera->GetObject().Get<cScreenShotHelper>()->TakeScreenshot(kind);
}

void ToggleSignIn() {
    if (cNativeSocial::g_Agent->IsLoggedIn())
        cNativeSocial::g_Agent->DoLogOutButtonAction();
    else
        cNativeSocial::g_Agent->DoLogInButtonAction();
}

void LikeMakerPage(Object& button) {
    // The setting is written as soon as the button is pressed; nothing waits to learn what the
    // player did on the page that opens.
    Hub()->m_SaveDataPlayer()->GetSaveData()->SetPlayerSetting(ePlayerSettings::PLAYER_HAS_LIKED_FB_PAGE, true);
    platform::UrlOpener::Open(platform::Settings::Get().m_MakerPageUrl);
    button.SetActive(false);
}

void FollowMessage() {
    std::string title, message, url;
    Hub()->m_RemoteDataManager()->GetVQMessageContents(title, message, url);
    // Without a link nothing is opened, but the pop-up still closes.
    if (!url.empty())
        platform::UrlOpener::Open(url);
    CloseTitlePopup(ePage::VQ_MESSAGE_SCREEN);
}

void AskForMessage() {
    Hub()->m_AnalyticsManager()->LogVQMessagePress();
    // If the message manager reports that it showed nothing, the store is opened in its place. The
    // press is logged in both cases.
    if (!Vantor::VQMessageManager::m_Instance->ShowInterstitial(true))
        VantApp::OpenVantorOnAppStore();
}

// The title's pop-ups and screens.

void AnswerRateMe(bool rate) {
    if (rate)
        Hub()->m_RateMeManager()->PlayerResponse_DoRateMe();
    else
        Hub()->m_RateMeManager()->PlayerResponse_DontRateMe();
    // Set for either answer, so putting the question off counts as having been asked this round.
    Game().SetHasShownRateMeLastRound(true);
    CloseTitlePopup(ePage::RATE_ME_SCREEN);
    // Unlocks the title's buttons, which closing the pop-up does not do by itself here. The page
    // is used unchecked, so the title must be registered.
    Hub()->m_UIManager->TryGetPage(ePage::TITLE_SCREEN)->SetButtonsInteractable(true);
}

void AnswerNotifications(bool allow) {
    if (allow)
        Hub()->m_NotificationManager()->PlayerResponse_AllowNotifications();
    else
        Hub()->m_NotificationManager()->PlayerResponse_DenyNotifications();
    CloseTitlePopup(ePage::ALLOW_NOTIFICATIONS_SCREEN);
}

void WatchForFreeGems() {
    // Nothing is granted here. The kind of ad, a state to follow and the page are handed to the
    // ads manager.
    Hub()->m_VideoAdsManager->AttemptToWatchVideo(eAdType::FREE_GEMS, eState::FREE_GEMS_SUCCESS,
                                                  ePage::FREE_GEMS_SCREEN);
}

void WatchToDoubleGift() {
    // Locks the whole page first, so the gift can't be left or doubled a second time while the
    // video is being arranged.
    Hub()->m_UIManager->TryGetPage(ePage::FREE_GIFT_SCREEN)->SetButtonsInteractable(false);
    // The state passed is the one the game is already in, and NOT_SET names no page.
    Hub()->m_VideoAdsManager->AttemptToWatchVideo(eAdType::DOUBLE_REWARD, Game().m_State, ePage::NOT_SET);
}

void LeaveFreeGift() {
    Hide(ePage::FREE_GIFT_SCREEN);
    Hub()->m_AnalyticsManager()->LogFreeGift();
    // The gift may have completed the set of tapes. In that case the player goes to the lockers,
    // otherwise back to the title.
    const bool allTapes = cTapesDisplay::GetTapesCollected() >= cTapesDisplay::MAX_TAPES;
    Start(allTapes ? eState::LOCKER_SCREEN_DISPLAY_TITLE_SCREEN : eState::TITLE_SCREEN_MENU);
}

void LeaveCharacterSelect() {
    // While a purchase is pending the press is dropped, not queued, so the page stays until the
    // player presses again.
    if (Hub()->m_CharacterManager->m_WaitingForPurchaseToComplete)
        return;
    Hide(ePage::CHARACTER_SELECT);
    Game().StartStateAfterAds("CharacterSelectLeave", eState::TITLE_SCREEN_MENU);
}

void LeaveBoardStore() {
    // Locked before the page starts to leave, so no board can be bought or picked on its way out.
    Hub()->m_SnowboardUnlockManager->SetStoreButtonsLocked(true);
    Hub()->m_CharacterManager->UpdateSnowboardModel();
    Hide(ePage::BOARD_STORE_SCREEN);
    Game().StartStateAfterAds("SnowboardStoreLeave", eState::TITLE_SCREEN_MENU);
}

void LeaveLockers() {
    // ButtonPressed has already refused presses during a transition; this also checks the state
    // itself before the lockers are left.
    if (Game().m_State != eState::TRANSITION)
        Start(eState::LOCKER_LEAVE);
}

// Won and premium characters.

void ShareWonCharacter() {
    using enum cSnowboardUnlockManager::eStats;
    cSnowboardUnlockManager& boards = *Hub()->m_SnowboardUnlockManager;
    bool counted = false;
    // One share may count towards both stats, so the loop does not stop at the first. Unlocks are
    // processed after each stat that counted, before the next is tried. If neither counts, only
    // the sharing below happens.
    for (const auto stat : {BRONZE_2_CHARACTER_SHARE, SILVER_2_CHARACTER_SHARE}) {
        if (boards.TryIncreaseTrackedStat(stat, 1)) {
            boards.ProcessTrackedUnlocks();
            counted = true;
        }
    }
    // One save covers both stats, and it is made before the screenshot is asked for.
    if (counted)
        Vantor::SaveData::cSaveDataManager::GetInstance()->SaveGame();
    Share(eButton::SHARE_CHARACTER_SHARE);
}

void LeaveWonCharacter() {
    Hub()->m_CharacterManager->UpdateCharacterModel(false);
    // The same page appears in several parts of the game, so the state it was shown in decides
    // where to go next.
    switch (Game().m_State) {
    case eState::LOCKER_SCREEN_DISPLAY_MID_GAME:
        // Either way a flash follows, and its end takes the page and the jump away.
        if (Hub()->m_JumpManager->m_bBoarderAlive) {
            // The mountain has to be active again before the run carries on.
            Hub()->m_MountainManager->GetObject().SetActive(true);
            Start(eState::LEVEL_COMPLETE_CONTINUE);
        } else {
            Game().TransitionToState(eState::TITLE_SCREEN_MENU);
        }
        // Returns instead of breaking, so that the page is not hidden and the jump not ended below
        // while the flash has yet to cover them.
        return;
    // Picked up in the middle of a run: the ride goes on at the next level, and the two pages that
    // may lie beneath are cleared as well.
    case eState::PREMIUM_PICKUP_ENTER:
        Hub()->m_MountainManager->GetObject().SetActive(true);
        Start(eState::LEVEL_STARTING);
        Hide(ePage::CHARACTER_SELECT);
        Hide(ePage::LOCKER_SCREEN);
        break;
    case eState::LOCKER_SCREEN_DISPLAY_TITLE_SCREEN:
    case eState::CHARACTER_SELECT_DISPLAY:
    case eState::RUN_COMPLETE:
        Start(eState::TITLE_SCREEN_MENU);
        break;
    // Any other state is left as it is, and only the page and the jump are cleared.
    default:
        break;
    }
    // Reached from every case but the mid-game one.
    Hide(ePage::SHARE_CHARACTER_UNLOCK);
    Hub()->m_JumpManager->Terminate();
}

void BuyOfferedCharacter() {
    cCharacterManager& characters = *Hub()->m_CharacterManager;
    // A negative index would turn into a huge unsigned number, so the single comparison below
    // turns away both a negative offer and one past the end.
    const auto offer = static_cast<size_t>(Hub()->m_SaveDataPlayer()->GetSaveData()->GetOfferCharacter());
    if (offer >= characters.m_Characters.size())
        return;
    const std::string id = characters.m_Characters[offer].m_StoreItemID;

    // The page shows the tunable price but the store charges its own. A purchase that failed after the page had
    // gone would leave the ride frozen.
    auto& store = *Hub()->m_StoreManager();
    // The higher of the two prices has to be covered: with 50 on the page and 60 in the store, a
    // player holding 55 is turned away.
    const int price =
        std::max(Hub()->m_TweakablesManager->m_PremiumCharacterGemCost, ToInt(store.GetItemCostAsDouble(id)));
    if (!store.CanAffordItem(Vantor::Store::VantStore::GEMS_CURRENCY_ITEM_ID, price)) {
        Play(eSound::NOT_ENOUGH_GEMS);
        // The page is still up at this point, so the player can go back or try again.
        return;
    }
    Play(eSound::LOCKERS_CHARACTER_UNLOCKED);
    // Reached only when the higher price is covered. The character is bought first and equipped
    // second.
    Hide(ePage::PREMIUM_CHARACTER_OFFER);
    characters.PurchaseCharacter(id);
    characters.EquipCharacter(id);
}

void StartTrialRun() {
    Hub()->m_CharacterManager->EquipTrialCharacter(true);
    // Written and saved before the run begins, so the record of the trial survives if the app is
    // closed during it.
    Prefs::SetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE, cGlobalData::PREMIUM_TUTORIAL_TRIAL_STARTED);
    Prefs::Save();
    Hide(ePage::PREMIUM_CHARACTER_SCREEN);
    Game().TransitionToState(eState::RUN_STARTING);
}

// Finds the info screen beneath its page. Both callers use the result at once, so the page has to
// be registered and hold that component.
Ref<cPremiumTutorialInfoScreen> PremiumInfoScreen() {
    const auto page = Hub()->m_UIManager->TryGetPage(ePage::TUTORIAL_PREMIUM_CHARACTERS_INFO);
    return page->GetObject().GetInChildren<cPremiumTutorialInfoScreen>();
}

// The run.

void HandOverControl() {
    Hide(ePage::TUTORIAL_MOUNTAIN_PLAYER_UNLOCK);
    Show(ePage::GAME_TEXT);
    // Time scale and input lock are two separate holds on the ride. Lifting only one would leave
    // it slowed or deaf to the player.
    Time::SetScale(1.0f);
    Game().m_PlayerController->m_bLockInput = false;
}

void WatchToContinue() {
    // Logged before the video is asked for, so this counts the choice and not a video watched to
    // its end.
    Hub()->m_AnalyticsManager()->LogContinueRun(cAnalyticsManager::eContinueChoice::VIDEO);
    // How the run ended picks the kind of ad. Anything but a super jump or a landing counts as a
    // crash, including any death type added later.
    const cRunData::eDeathType death = Game().m_RunData->GetDeathType();
    const eAdType video = death == cRunData::eDeathType::SUPER_JUMP ? eAdType::CONTINUE_JUMP
                          : death == cRunData::eDeathType::LANDING  ? eAdType::CONTINUE_LAND
                                                                    : eAdType::CONTINUE_CRASH;
    Hub()->m_VideoAdsManager->AttemptToWatchVideo(video, eState::LEVEL_CONTINUE, ePage::CONTINUE_SCREEN);
}

void GiveUp() {
    Hub()->m_AnalyticsManager()->LogContinueRun(cAnalyticsManager::eContinueChoice::GAME_OVER);
    Start(eState::RUN_COMPLETE);
}

/// The notification rules are left to the title: asking them uses the question up.
void LeaveResults() {
    // The order of the checks below is the priority: a full set of tapes leads to the lockers; a
    // due rating or free-gems pop-up leads straight to the title; only when none of these applies
    // does the title come by way of ads. If the rating pop-up is due, free gems are not asked
    // about.
    Hide(ePage::GAME_RESULT);
    Play(eSound::HIT_PLAY);
    if (Game().HasCollectedAllTapes())
        Start(eState::LOCKER_SCREEN_DISPLAY_MID_GAME);
    else if (Hub()->m_RateMeManager()->WillShowRateMePopup() || Hub()->m_FreeGemsManager->CanShowFreeGems())
        Start(eState::TITLE_SCREEN_MENU);
    else
        Game().StartStateAfterAds("Results", eState::TITLE_SCREEN_MENU);
}

// Maps each id to its action. There is no default case, so a new id that is not added here falls
// through and does nothing; compilers can warn about it for the same reason.
void Perform(eButton id, Object& button) {
    // clang-format off
    switch (id) {
    using enum cButton::eButton;
    // Logs the object's name, so that a button left without an action can be found in the scene.
    case NOT_SET:                        return Log::Error("Button not set! {}", button.Name());

    case TITLE_SCREEN_PLAY:              return Start(eState::RUN_STARTING);
    case FREE_GIFT_ENTER:                return CoverTitleWith(eState::FREE_GIFT_DISPLAY);
    case FREE_GIFT_DOUBLE_REWARD:        return WatchToDoubleGift();
    case FREE_GIFT_LEAVE:                return LeaveFreeGift();
    case CHARACTER_SELECT_ENTER:         return CoverTitleWith(eState::CHARACTER_SELECT_DISPLAY);
    case CHARACTER_SELECT_LEAVE:         return LeaveCharacterSelect();
    case TITLE_SCREEN_BOARD:             return LeavePageFor(ePage::TITLE_SCREEN, eState::BOARD_STORE);
    case BOARD_STORE_BACK:               return LeaveBoardStore();
    case LOCKER_SCREEN_LEAVE:            return LeaveLockers();

    case VQ_MESSAGE_BUTTON:              return AskForMessage();
    case VQ_MESSAGE_OK:                  return FollowMessage();
    case VQ_MESSAGE_CLOSE:               return CloseTitlePopup(ePage::VQ_MESSAGE_SCREEN);
    case RATE_ME_SCREEN_OK:              return AnswerRateMe(true);
    case RATE_ME_SCREEN_LATER:           return AnswerRateMe(false);
    case ALLOW_NOTIFICATIONS_OK:         return AnswerNotifications(true);
    case ALLOW_NOTIFICATIONS_LATER:      return AnswerNotifications(false);
    case FREE_GEMS_WATCH_AD:             return WatchForFreeGems();
    case FREE_GEMS_LEAVE:                return Hub()->m_FreeGemsManager->LeavePopup();

    case SHARE_CHARACTER_SHARE:          return ShareWonCharacter();
    case SHARE_CHARACTER_LEAVE:          return LeaveWonCharacter();
    case TITLE_SCREEN_LIMITED_CHARACTER: return LeavePageFor(ePage::TITLE_SCREEN, eState::TITLE_SCREEN_TIME_LIMITED_CHARACTER_POPUP);
    case LIMITED_CHARACTER_POPUP_LEAVE:  return LeavePageFor(ePage::PREMIUM_CHARACTER_SCREEN, eState::TITLE_SCREEN_MENU);
    case LIMITED_CHARACTER_POPUP_TRIAL:  return StartTrialRun();
    case PREMIUM_CLAIM_GEMS:             return PremiumInfoScreen()->ClaimFreeGems();
    case PREMIUM_CHARACTER_INFO_LEAVE:   return PremiumInfoScreen()->GotItButtonPressed();
    case PREMIUM_PURCHASE:               return BuyOfferedCharacter();
    case PREMIUM_RETURN:                 return Start(eState::PREMIUM_PICKUP_LEAVE);

    case TUTORIAL_UNLOCK_POPUP:          return HandOverControl();
    case CONTINUE_SCREEN_USE_GEMS:       return Start(eState::TRY_CONTINUE_FOR_GEMS);
    case CONTINUE_SCREEN_WATCH_AD:       return WatchToContinue();
    case CONTINUE_SCREEN_RETRY_TUTORIAL: return Start(eState::RETRY_RUN);
    case CONTINUE_SCREEN_EXIT:           return GiveUp();
    case GAME_RESULT_CONTINUE:           return LeaveResults();

    case SETTINGS_SCREEN_ENTER:
    case GAME_RESULT_SETTINGS:           return Show(ePage::SETTINGS_SCREEN);
    case SETTINGS_SCREEN_LEAVE:          return LeaveSettings();
    case TOGGLE_MUSIC:                   return ToggleMusic();
    case TOGGLE_SFX:                     return ToggleSounds();
    case TOGGLE_REPLAY_KIT:              return ToggleRecording();
    case CREDITS_SCREEN_ENTER:           return Show(ePage::CREDITS_SCREEN);
    case CREDITS_SCREEN_LEAVE:           return Hide(ePage::CREDITS_SCREEN);
    case QUALITY_SETTINGS_ENTER:         return Show(ePage::QUALITY_SCREEN);
    case QUALITY_SETTINGS_LEAVE:
    case QUALITY_SETTINGS_LEAVE_NO_SAVE: return Hide(ePage::QUALITY_SCREEN);
    case SHOW_PRIVACY_OPTIONS:           return ShowPrivacyOptions();
    case ACCEPT_PRIVACY:                 return AnswerPrivacy(true);
    case DENY_PRIVACY:                   return AnswerPrivacy(false);
    // Written as a statement and a separate return, so it does not matter whether Open returns a
    // value.
    case SHOW_PRIVACY_POLICY:            platform::UrlOpener::Open(platform::Settings::Get().m_PrivacyPolicyUrl); return;

    // Both buttons ask for the same kind of share. A won character is shared through
    // ShareWonCharacter, which passes its own kind.
    case SHARE:
    case GAME_RESULT_SHARE:              return Share(SHARE);
    case FB_LIKE_BUTTON:                 return LikeMakerPage(button);
    case NATIVE_SERVICE_LOGIN:           return ToggleSignIn();
    case SHOW_LEADERBOARDS:
    case GAME_RESULT_LEADERBOARDS:       return cNativeSocial::g_Agent->ShowLeaderboard("Main");
    case VIEW_ACHIEVEMENTS:              return cNativeSocial::g_Agent->ShowAchievements();
    case DEBUG_AD_NETWORKS:              return AdFrameworkInterface::ms_Instance->ShowNetworkStatus();

    // These have no action, but a press on one still gives the sound and the pulse, which come
    // before Perform.
    case FB_INVITE: case LOCKER_SCREEN_ENTER: case SHOW_FLURRY_DASHBOARD: case COUNT: return;
    }
    // clang-format on
}

} // namespace

// The one way in for clicks and the back key, so whatever has to hold for each press belongs here
// and not in the single actions.
void cButton::ButtonPressed() {
    // A page's buttons can still be hit while it leaves, and a double click must not pay or finish twice.
    const Ref<cPage> page = GetObject().GetInParents<cPage>();
    // A button that is under no page is held back only by the game's own transition.
    if (Game().IsTransitioning() || (page && page->IsTransitioningOut()))
        return;

    // Feedback comes before the action, so a press that the action then drops, such as leaving
    // during a purchase, is still heard and felt.
    Haptics::Play(Haptics::Pulse::SELECTION);
    Play(eSound::BUTTON_PRESS);
    // Cleared before the action runs, so that a run started by it does not begin with input from
    // before the press.
    Hub()->m_InputManager->ResetInput();
    // Kept last because the action may switch this very object off, as LikeMakerPage does.
    Perform(m_Button, GetObject());
}
