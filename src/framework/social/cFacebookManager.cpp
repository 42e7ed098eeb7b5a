/*
 * Runs the social network's session: start-up, login, logout, account conflicts, login rewards and
 * story sharing. Service calls answer later through callbacks, which set `m_State` and raise
 * events for the rest of the game. `OnUpdate` does the work that has to wait: it watches for a
 * login made elsewhere and holds back the rewards until the player data has been refreshed. Logins
 * are compared with the last user id kept in `Prefs`, and a different account waits for
 * `PlayerConflict_Continue` or `PlayerConflict_Cancel`.
 */
#include "framework/social/cFacebookManager.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "framework/social/cFBLoginRewards.h"
#include "framework/social/cSocialPlayerManager.h"
#include "platform/store/StoreProfile.h"

#include <fmt/format.h>

using namespace engine;
using platform::SocialNetwork;

namespace Vantor::VQSocial {

void cFacebookManager::OnCreate() {
    if (m_Instance)
        Destroy();
    else
        m_Instance = this;
}

void cFacebookManager::OnStart() {
    if (!Prefs::Has(m_FBFirstTimeKey))
        Prefs::SetInt(m_FBFirstTimeKey, 0);
    // A component assigned beforehand is kept; the search on this object only fills a gap.
    if (!m_FBLoginRewards)
        m_FBLoginRewards = GetObject().Get<cFBLoginRewards>();
    if (!m_SharingStories)
        m_SharingStories = GetObject().Get<cFBSharing>();
    // With the profile component in use, initialising is left to whoever calls `CallFBInit`.
    if (!m_UseProfileComponent)
        CallFBInit();
    if (UseNewInviteSystem())
        m_DownloadInvitableFriends = false;
}

void cFacebookManager::OnUpdate() {
    WatchForOutsideLogin();
    UpdateLoginRewards();
    if (m_DownloadInvitableFriends)
        UpdateInvitableFriends();
}

void cFacebookManager::CallFBInit() {
    if (!m_IsInitialised)
        SocialNetwork::Get().Initialise({this, [this](const Result&) { OnInitComplete(); }});
}

void cFacebookManager::OnInitComplete() {
    m_IsInitialised = true;
    // `exchange` returns the old value while setting the flag, so the activation is reported once
    // even if initialising completes again.
    if (!std::exchange(m_HasLoggedActivation, true))
        SocialNetwork::Get().ActivateApp();

    if (SocialNetwork::Get().IsLoggedIn()) {
        CallGetMeAndFriends();
        if (m_FBLoginRewards) {
            // Rewards are only queued here, as the friends request has just been sent.
            // `UpdateLoginRewards` pays once it has finished.
            m_QueueGiveLoginRewards = true;
            m_FirstTimeLogin = false;
        }
    } else {
        // Another component may still complete a login shortly after start-up, so
        // `WatchForOutsideLogin` looks for one until `m_LoginFromProfileMaxTime` has passed.
        m_CheckLoginFromProfileInit = true;
        m_LoginFromProfileTimer = 0;
    }
    OnFBInitComplete.Raise();
}

void cFacebookManager::WatchForOutsideLogin() {
    if (!m_CheckLoginFromProfileInit)
        return;
    m_LoginFromProfileTimer += Time::Delta();
    // The deadline is tested first: a login that appears in the very frame the time runs out is
    // not picked up here.
    if (m_LoginFromProfileTimer >= m_LoginFromProfileMaxTime) {
        m_CheckLoginFromProfileInit = false;
    } else if (SocialNetwork::Get().IsLoggedIn()) {
        m_CheckLoginFromProfileInit = false;
        CallGetMeAndFriends();
    }
}

// Runs every frame while a payout is queued. An idle rewards component gets one request, the
// countdown frames then pass without action, and the queue clears once it reports the rewards as
// processed. Logging out clears the queue as well.
void cFacebookManager::UpdateLoginRewards() {
    if (!m_QueueGiveLoginRewards)
        return;
    if (!IsLoggedIn()) {
        m_QueueGiveLoginRewards = false;
        return;
    }
    if (cSocialPlayerManager::IsWaitingForServiceRefresh(eSocialType::SOCIAL_FACEBOOK) || !m_FBLoginRewards)
        return;
    if (m_FBLoginRewards->ShouldRequestRewards())
        m_FBLoginRewards->GiveReward(m_FirstTimeLogin);
    if (m_FBLoginRewards->HaveRewardsBeenProcessed())
        m_QueueGiveLoginRewards = false;
}

void cFacebookManager::SetRewardCount(int count) const {
    if (m_FBLoginRewards)
        m_FBLoginRewards->SetRewardCount(count);
}

bool cFacebookManager::IsLoggedIn() {
    const bool loggedIn = SocialNetwork::Get().IsLoggedIn();
    // Asking also corrects `m_State`. `max` lifts a lower state to `STATE_LOGGED_IN` but keeps one
    // that ranks above it, so the order of the enum's values matters.
    m_State = loggedIn ? std::max(m_State, eFacebookState::STATE_LOGGED_IN) : eFacebookState::STATE_NOT_LOGGED_IN;
    return loggedIn;
}

std::string cFacebookManager::BuildPermissionRequestString() const {
    // The permissions "a" and "b" give "a,b"; an empty list gives an empty string.
    return fmt::format("{}", fmt::join(m_BasicPermissions, ","));
}

void cFacebookManager::CallFBLogin() {
    OnManualFBLoginCall.Raise();
    m_State = eFacebookState::STATE_LOGGING_IN;
    SocialNetwork::Get().LogIn(m_BasicPermissions, {this, std::bind_front(&cFacebookManager::OnLoginResult, this)});
}

void cFacebookManager::OnLoginResult(const Result& result) {
    // An error is tested before a cancel, so a result that carries both counts as failed.
    if (result.m_Error) {
        m_LastResponse = "Error Response:\n" + *result.m_Error;
        m_State = eFacebookState::STATE_NOT_LOGGED_IN;
        OnFBLoginFailed.Raise();
    } else if (!SocialNetwork::Get().IsLoggedIn() || result.m_bCancelled) {
        m_LastResponse = "Login cancelled by Player";
        m_State = eFacebookState::STATE_NOT_LOGGED_IN;
        OnFBLoginCancelled.Raise();
    } else {
        // The callback is empty because the login steps below do not depend on the refreshed
        // permissions.
        RefreshPermissions([] {});
        OnLoggedIn();
    }
}

void cFacebookManager::OnLoggedIn() {
    m_LastResponse = "Login was successful!";
    m_State = eFacebookState::STATE_LOGGED_IN;
    // Done before the success events, so that their listeners can already read the conflict state.
    CheckForConflict();
    ResetInvitableFriendStates();
    CallGetMeAndFriends();
    // `OnStart` sets this key to 0 when it is missing. It turns to 1 at the first login and stays
    // so, which limits the first-ever event to one login.
    if (Prefs::GetInt(m_FBFirstTimeKey) == 0) {
        Prefs::SetInt(m_FBFirstTimeKey, 1);
        OnFBFirstEverLoginSuccess.Raise();
    }
    Prefs::Save();
    OnFBLoginSuccess.Raise();
}

void cFacebookManager::CallFBLogout() {
    // On this path the profile is only asked to log out: the state, the player list and
    // `OnFBLogout` are not touched here.
    if (m_UseProfileComponent) {
        platform::StoreProfile::Get().Logout(platform::StoreProfile::Provider::FACEBOOK);
        return;
    }
    SocialNetwork::Get().LogOut();
    m_State = eFacebookState::STATE_NOT_LOGGED_IN;
    if (cSocialPlayerManager::m_Instance)
        cSocialPlayerManager::m_Instance->RemoveAllSocialPlayersWithService(eSocialType::SOCIAL_FACEBOOK);
    ResetInvitableFriendStates();
    OnFBLogout.Raise();
}

void cFacebookManager::CheckForConflict() {
    ResetConflictState();
    if (!m_TrackUserIdsAndProcessConflicts)
        return;
    // With no id stored, this login counts as the device's first and its id is remembered. If
    // "100" is stored and "200" logs in, the player has to choose, and "100" stays stored until
    // then. The same id again leaves the state as `ResetConflictState` set it.
    if (!Prefs::Has(m_FBLastKnownUserIDKey)) {
        m_FBConflictState = eFacebookConflictState::STATE_ACCEPT_REMOTE_CONFLICT_FIRST_DEVICE_LOGIN;
        SetLastKnownFBUserID();
    } else if (const std::string last = Prefs::GetString(m_FBLastKnownUserIDKey);
               !last.empty() && last != SocialNetwork::Get().GetUserId()) {
        m_FBConflictState = eFacebookConflictState::STATE_WAITING_FOR_USER_CHOICE;
        OnFBConflictOccured.Raise();
    }
}

void cFacebookManager::PlayerConflict_Continue() {
    // Once the new id is stored, the next login with this account matches it and raises no
    // conflict.
    SetLastKnownFBUserID();
    OnFBConflictContinue.Raise();
    m_FBConflictState = eFacebookConflictState::STATE_ACCEPT_REMOTE_CONFLICT;
}

void cFacebookManager::PlayerConflict_Cancel() {
    // The stored id is not changed, so a later login with the other account brings up the same
    // question.
    CallFBLogout();
    m_FBConflictState = eFacebookConflictState::STATE_CANCELED_CONFLICT;
    OnFBConflictCancel.Raise();
}

void cFacebookManager::SetLastKnownFBUserID() {
    Prefs::SetString(m_FBLastKnownUserIDKey, SocialNetwork::Get().GetUserId());
    Prefs::Save();
}

bool cFacebookManager::ShareStory(const std::string& storyID, const std::string& replaceSource,
                                  const std::string& replaceWith, const std::string& imageKey,
                                  const std::string& toPlayerID) const {
    if (m_SharingStories)
        m_SharingStories->ShareStory(storyID, replaceSource, replaceWith, imageKey, toPlayerID);
    // True means only that there is a sharing component. An unknown story id gives true as well,
    // and the outcome of a post arrives through `ShareStoryCallback`.
    return static_cast<bool>(m_SharingStories);
}

bool cFacebookManager::ShareStory(const std::string& storyID, const cFBSharing::Replacements& replaceDict,
                                  const std::string& imageKey, const std::string& toPlayerID) const {
    if (m_SharingStories)
        m_SharingStories->ShareStory(storyID, replaceDict, imageKey, toPlayerID);
    return static_cast<bool>(m_SharingStories);
}

void cFacebookManager::ShareStoryCallback(const Result& result) {
    // A player who backed out of the share knows that nothing was posted: neither outcome is announced.
    if (result.m_Error)
        OnShareStoryFailed.Raise();
    else if (!result.m_bCancelled)
        OnShareStorySuccess.Raise();
}

} // namespace Vantor::VQSocial
