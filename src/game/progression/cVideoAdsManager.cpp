/*
 * Remembers what a video was requested for, then polls the advert framework each update until the
 * advert has closed. The reward amount decides the ending: a positive one is paid out and may
 * start a new game state, while anything else restores the page that asked. The type, state and
 * page saved by AttemptToWatchVideo link the two halves, so they must not change while a video is
 * pending. A video that cannot start is reported at once and never reaches the polling.
 */
#include "game/progression/cVideoAdsManager.h"

#include "framework/ads/AdFrameworkManager.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "framework/app/VantApp.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cFreeGiftManager.h"
#include "game/progression/cLockerManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/ride/cRunData.h"
#include "platform/localisation/Localisation.h"
#include "ui/cTapesDisplay.h"
#include "ui/cTitleScreen.h"
#include "ui/cUIManager.h"
#include "ui/screens/cFreeGemsReward.h"
#include "ui/screens/cFreeGiftScreen.h"

using platform::Localisation;
using Vantor::VantApp;
using ePage = cPage::ePage;

namespace {

/// In the order of eAdType.
constexpr std::array<cVideoAdsManager::sAdsData, 8> m_AdsData = {{
    {"", ""},
    {"AdsPopup", "DisableAds"},
    {"FreeGems", "FreeGems"},
    {"ContinueCrash", "ContinueCrash"},
    {"ContinueJump", "ContinueJump"},
    {"ContinueLand", "ContinueLand"},
    {"Lockers", "Lockers"},
    {"FreeGift", "FreeGift"},
}};

} // namespace

void cVideoAdsManager::OnCreate() {
    Hub()->m_VideoAdsManager = this;
    // Updates stay off until a video has actually started.
    SetEnabled(false);
    AdFrameworkManager::AdvertsHaveAudio.Add(this, &cVideoAdsManager::AdvertsHaveAudio);
}

void cVideoAdsManager::AttemptToWatchVideo(eAdType type, cGameManager::eState onSuccessState, ePage controllingPage) {
    // Checked before anything is stored, because overwriting the saved type would pay a pending
    // video's reward as the wrong kind.
    if (IsBusy())
        return;
    m_CurrentAdType = type;
    m_OnSuccessState = onSuccessState;
    m_ControllingPage = controllingPage;
    m_ViewAttempted = AdFrameworkManager::m_Instance->ShowRewardedVideo(GetLocation(type), GetCurrency(type));
    SetEnabled(m_ViewAttempted);
    if (!m_ViewAttempted) {
        // At this point the controlling page has not been hidden yet, so ReportUnavailable can
        // still find it active and there is nothing to bring back.
        ReportUnavailable();
        return;
    }
    Hub()->m_UIManager->ShowPage(ePage::VIDEO_LOADING);
    if (controllingPage != ePage::NOT_SET)
        Hub()->m_UIManager->HidePage(controllingPage);
}

void cVideoAdsManager::OnUpdate() {
    // While the advert is active there is nothing to do; its outcome is handled in the first
    // update after it ends.
    if (!m_ViewAttempted || AdFrameworkManager::m_Instance->IsActive())
        return;
    // First, so that a reward can never be given twice, whatever goes wrong below.
    m_ViewAttempted = false;
    SetEnabled(false);

    Hub()->m_UIManager->HidePage(ePage::VIDEO_LOADING);
    // The reward is asked for by the currency of the saved type, the same one the video was
    // requested with.
    const int amount = AdFrameworkManager::m_Instance->GetLastReward(GetCurrency(m_CurrentAdType));
    if (amount <= 0) {
        ReportNotComplete();
        return;
    }
    // The reward comes before the state change, so the new state starts with it already applied.
    GiveReward(amount);
    Hub()->m_AnalyticsManager()->LogVideoWatched(GetLocation(m_CurrentAdType));
    if (m_OnSuccessState != cGameManager::eState::NONE)
        Hub()->m_GameManager->StartState(m_OnSuccessState);
}

void cVideoAdsManager::ReportUnavailable() {
    Hub()->m_AnalyticsManager()->LogVideoUnavailable(GetLocation(m_CurrentAdType));
    VantApp::m_Instance->ShowNativeAlert(
        VantApp::NATIVE_MESSAGE_STANDARD, Localisation::Get("UI/Video/UnavailableTitle"),
        Localisation::Get("UI/Video/UnavailableDescription"), Localisation::Get("UI/General/OKButton"));
    // The screen that asked may be waiting for an answer, so it is released here. It is found by
    // which page is active, not by the advert type.
    const cUIManager& ui = *Hub()->m_UIManager;
    if (ui.IsPageActive(ePage::LOCKER_SCREEN))
        Hub()->m_LockerManager->UnableToLoadAdVideo();
    else if (ui.IsPageActive(ePage::FREE_GIFT_SCREEN))
        ui.TryGetPage(ePage::FREE_GIFT_SCREEN)->SetButtonsInteractable(true);
}

void cVideoAdsManager::ReportNotComplete() {
    Hub()->m_AnalyticsManager()->LogVideoNotComplete(GetLocation(m_CurrentAdType));
    // The page is shown again before its screen or manager hears that the advert paid nothing.
    if (m_ControllingPage != ePage::NOT_SET)
        Hub()->m_UIManager->ShowPage(m_ControllingPage);
    if (m_CurrentAdType == eAdType::DOUBLE_REWARD)
        Hub()->m_FreeGiftManager->m_FreeGiftScreen->AdvertSeen(false);
    else if (m_CurrentAdType == eAdType::LOCKERS)
        Hub()->m_LockerManager->AdvertSeen(false);
}

// The amount matters only for gems. The three continues share one action, a locker video makes one
// call for tapes, and a doubled gift is left to its screen.
void cVideoAdsManager::GiveReward(int amount) {
    switch (m_CurrentAdType) {
    case eAdType::FREE_GEMS:
        Hub()->m_StoreManager()->GiveItemForFree("currency_gems", amount, "Video Reward", false);
        Hub()->m_GameManager->m_TitleSceen->m_FreeGemsReward->ReceivedFreeGems(amount);
        break;
    case eAdType::CONTINUE_CRASH:
    case eAdType::CONTINUE_JUMP:
    case eAdType::CONTINUE_LAND:
        Hub()->m_GameManager->m_RunData->ContinueForAds();
        break;
    case eAdType::LOCKERS:
        cTapesDisplay::IncreaseTapesCollected("Locker Screen Video Advert");
        Hub()->m_LockerManager->AdvertSeen(true);
        break;
    case eAdType::DOUBLE_REWARD:
        Hub()->m_FreeGiftManager->m_FreeGiftScreen->AdvertSeen(true);
        break;
    // These kinds pay nothing here, even when the framework reports an amount.
    case eAdType::NONE:
    case eAdType::DISABLE_ADS:
        break;
    }
}

bool cVideoAdsManager::IsBusy() const {
    // Both halves are needed: `m_ViewAttempted` stays set after the advert closes until OnUpdate
    // has dealt with it, and IsActive also covers an advert that was not started here.
    return m_ViewAttempted || AdFrameworkManager::m_Instance->IsActive();
}

void cVideoAdsManager::AdvertsHaveAudio(bool hasAudio) {
    // An advert with sound removes the loading page early. OnUpdate hides it again when the advert
    // ends, which also covers adverts without sound.
    if (hasAudio)
        Hub()->m_UIManager->HidePage(ePage::VIDEO_LOADING);
}

std::string cVideoAdsManager::GetLocation(eAdType type) {
    // The enum value is the row number, so DOUBLE_REWARD, which is 7, gives FreeGift. A new type
    // needs a row in the same position; without one, `at` throws.
    return m_AdsData.at(static_cast<std::size_t>(type)).m_Location;
}

std::string cVideoAdsManager::GetCurrency(eAdType type) {
    return m_AdsData.at(static_cast<std::size_t>(type)).m_Currency;
}
