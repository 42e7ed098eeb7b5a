/*
 * Keeps the state of the rating request and decides whether the player may be asked now. OnStart
 * loads the stored time, build and status, and a changed build puts the status back to NOT_ASKED.
 * The status then selects which question goes to the rules component, and the player's response
 * sets the next status. Each change is written to both the member and Prefs, so the two stay in
 * step.
 */
#include "framework/ratings/cRateMeManager.h"

#include "engine/core/Object.h"
#include "framework/app/VantApp.h"
#include "framework/util/StoredValues.h"
#include "framework/util/UnixTime.h"
#include "platform/device/UrlOpener.h"

using namespace engine;

namespace Vantor {

void cRateMeManager::OnCreate() {
    // The first manager keeps the slot, so this test must come before the assignment.
    if (m_Instance) {
        GetObject().Destroy();
        return;
    }
    m_Instance = this;
}

void cRateMeManager::OnStart() {
    const int build = VantApp::m_Instance->m_P4Version;
    m_RateMeRules = GetObject().Get<cRateMeRules>();
    m_RateMeLastAsked = ReadOrCreateInt(m_RateMeLastAskedKey, 0);
    // On a first launch the current build is stored, so a new install does not count as an update.
    m_RateMeVersion = ReadOrCreateInt(m_RateMeVersionKey, build);
    m_Status =
        static_cast<eRateMeStatus>(ReadOrCreateInt(m_RateMeStatusKey, static_cast<int>(eRateMeStatus::NOT_ASKED)));

    // The stored build moves on only when the player is asked, so this repeats at every launch until then.
    if (build != m_RateMeVersion) {
        m_IsAppUpdate = true;
        m_RateMeLastAsked = 0;
        Prefs::SetInt(m_RateMeLastAskedKey, 0);
        UpdateStatus(eRateMeStatus::NOT_ASKED);
        m_RateMeRules->OnVersionUpgraded();
    }
    // Runs before SetupRules, so the rules start with a request time that is not in the future.
    KeepTimeAskedPast();
    m_RateMeRules->SetupRules();
}

void cRateMeManager::OnPause(bool paused) {
    // The clock may have been changed while the game was paused, so the time is checked again on
    // return.
    if (!paused)
        KeepTimeAskedPast();
}

void cRateMeManager::KeepTimeAskedPast() {
    if (UnixTime::IsLaterThanNow(m_RateMeLastAsked))
        UpdateTimeAsked();
}

Ref<cRateMeRules> cRateMeManager::GetRateMeRules() const {
    return m_Instance ? m_RateMeRules : nullptr;
}

bool cRateMeManager::CanShowRateMePopup() {
    if (!GetRateMeRules() || !CheckRules())
        return false;
    // Only a yes gets this far. The status stays NOT_ASKED until the player answers, so closing
    // the page without an answer is not a refusal.
    UpdateTimeAsked();
    UpdateVersionAsked();
    return true;
}

bool cRateMeManager::CheckRateMeRules() {
    if (!m_RateMeRules)
        return false;
    // CheckRules may use up the conditions, so they are saved before it and put back after.
    const bool conditions = m_RateMeRules->GetHasPassedAdditionalConditions();
    const bool passed = CheckRules();
    m_RateMeRules->SetHasPassedAdditionalConditions(conditions);
    return passed;
}

bool cRateMeManager::CanOpenStore() {
    return platform::UrlOpener::CanOpen(VantApp::m_Instance->RATE_APP_URL());
}

bool cRateMeManager::CheckRules() {
    if (!CanOpenStore())
        return false;
    if (IsWaitingToBeAsked()) {
        return m_IsAppUpdate ? m_RateMeRules->PassRulesForNewVersionRequest()
                             : m_RateMeRules->PassRulesForFirstRequest();
    }
    // A player with status RATED reaches this line and is refused, whatever the rules say.
    return HasRatingBeenDenied() && m_RateMeRules->PassRulesForReRequest();
}

bool cRateMeManager::WillShowRateMePopup() const {
    if (!GetRateMeRules() || !CanOpenStore())
        return false;
    if (IsWaitingToBeAsked()) {
        return m_IsAppUpdate ? m_RateMeRules->HasPassedRulesForNewVersionRequest()
                             : m_RateMeRules->HasPassedRulesForFirstRequest();
    }
    return HasRatingBeenDenied() && m_RateMeRules->HasPassedRulesForReRequest();
}

void cRateMeManager::PlayerResponse_DoRateMe() {
    // The status becomes RATED on the press itself, whether or not a store page opens or a rating
    // follows.
    UpdateStatus(eRateMeStatus::RATED);
    OpenRateMeViaURL();
}

void cRateMeManager::PlayerResponse_DontRateMe() {
    UpdateStatus(eRateMeStatus::DENIED);
}

void cRateMeManager::OpenRateMeViaURL() {
    if (const std::string address = VantApp::m_Instance->RATE_APP_URL(); !address.empty())
        platform::UrlOpener::Open(address);
}

void cRateMeManager::UpdateStatus(eRateMeStatus status) {
    m_Status = status;
    Prefs::SetInt(m_RateMeStatusKey, static_cast<int>(status));
}

void cRateMeManager::UpdateTimeAsked() {
    m_RateMeLastAsked = UnixTime::Now();
    Prefs::SetInt(m_RateMeLastAskedKey, m_RateMeLastAsked);
}

void cRateMeManager::UpdateVersionAsked() {
    m_RateMeVersion = VantApp::m_Instance->m_P4Version;
    Prefs::SetInt(m_RateMeVersionKey, m_RateMeVersion);
}

int cRateMeManager::GetTimeSinceLastAsked() const {
    return UnixTime::SecondsSince(m_RateMeLastAsked);
}

} // namespace Vantor
