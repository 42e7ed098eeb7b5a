/*
 * Forwards the game's social calls to static methods of a device class and takes the results back
 * as messages. Calls return without a result; sign-in state changes only when a message arrives.
 * Leaderboard names are translated to the service's ids before they are sent, and achievements go
 * out under the id given.
 */
#include "framework/social/cGoogleServicesManager.h"

#include "engine/core/Messages.h"
#include "framework/app/ZezuDirUreraInterface.h"
#include "framework/social/cNativeSocial.h"
#include "platform/device/DeviceValue.h"

using namespace engine;

namespace Vantor::VQSocial {
namespace {

// Looks the class up on each call, so no handle has to be kept or released.
void CallService(std::string_view method, const platform::DeviceArgs& args = {}) {
    platform::DeviceObject::FindClass(cGoogleServicesManager::m_JavaClass).CallStatic(method, args);
}

} // namespace

void cGoogleServicesManager::OnCreate() {
    if (m_Instance) {
        Destroy();
        return;
    }
    // The flag is static and would otherwise carry over from an earlier manager.
    m_IsSignedIn = false;
    Messages::Register(*this, "onAuthenticationSuccess",
                       std::bind_front(&cGoogleServicesManager::onAuthenticationSuccess, this));
    Messages::Register(*this, "onAuthenticationFailed", onAuthenticationFailed);
    // Only the exact text "1" means signed in. The flag changes without raising an event.
    Messages::Register(*this, "refreshSignInState", [](const std::string& state) { m_IsSignedIn = state == "1"; });
    RelaySubmissionResults();

    ZezuDirUreraInterface::clientAwake();
    becomeAgent();
    m_Instance = this;
    // Called last, so the handlers and the instance are in place before the service can answer.
    CallService("Awake", {true});
}

void cGoogleServicesManager::OnPause(bool paused) {
    ZezuDirUreraInterface::clientPause(paused);
}

void cGoogleServicesManager::OnDestroy() {
    // A duplicate destroyed by OnCreate never reached clientAwake, so it must not shut the client
    // down for the manager that stays.
    if (m_Instance == this)
        ZezuDirUreraInterface::clientDestroy();
}

void cGoogleServicesManager::DoLogInButtonAction() {
    CallService("StartSignIn");
}

void cGoogleServicesManager::DoLogOutButtonAction() {
    CallService("StartSignOut");
}

void cGoogleServicesManager::ShowLeaderboard(const std::optional<std::string>& leaderboard) {
    // Needed even when a leaderboard is given: the argument of value_or is evaluated in either
    // case, so element 0 must exist.
    if (m_GPGSLeaderboardDefinitions.empty())
        return;
    if (const std::string id = ServiceIdOf(leaderboard.value_or(m_GPGSLeaderboardDefinitions[0].m_Name)); !id.empty())
        CallService("StartLeaderboardActivity", {id});
}

void cGoogleServicesManager::ShowAchievements() {
    if (m_IsSignedIn)
        CallService("StartAchievementsActivity");
    else
        DoLogInButtonAction();
}

void cGoogleServicesManager::SubmitScore(const std::string& name, int score, int additionalData) {
    // An empty id means the name has no counterpart at the service, and the score is not sent.
    if (const std::string id = ServiceIdOf(name); !id.empty())
        CallService("SubmitScore", {id, score, additionalData});
}

void cGoogleServicesManager::SubmitAchievement(const std::string& achievementId, double percentageComplete,
                                               bool /*showNotification*/) {
    CallService("SubmitAchievement", {achievementId, percentageComplete});
}

// Packs the batch into two parallel lists: 12.5 for a and 62.5 for b become "a,b" and "12.5,62.5".
// Positions must match, and an id must not contain a comma.
void cGoogleServicesManager::SubmitAchievements(const AchievementProgress& achievementProgress,
                                                bool /*showNotification*/) {
    std::string ids;
    std::string percentages;
    for (const auto& [id, percentage] : achievementProgress) {
        // Tested on the percentages because a formatted number always has text, while an id could
        // be empty.
        const char* separator = percentages.empty() ? "" : ",";
        ids += separator + id;
        percentages += fmt::format("{}{}", separator, percentage);
    }
    CallService("SubmitAchievementsBatch", {ids, percentages});
}

void cGoogleServicesManager::ResolveLeaderboardNames(const std::string& name, std::string& gpgs_leaderboardName,
                                                     std::string& social_leaderboardName) const {
    ResolveLeaderboardNamesIn(m_GPGSLeaderboardDefinitions, name, gpgs_leaderboardName, social_leaderboardName);
}

std::string cGoogleServicesManager::ServiceIdOf(const std::string& name) const {
    std::string id;
    std::string gameName;
    ResolveLeaderboardNames(name, id, gameName);
    return id;
}

void cGoogleServicesManager::onAuthenticationSuccess(const std::string& payload) {
    if (!AddAccount(payload, eAccountFormat::ID_NAME_AVATAR, true)) {
        // Also clears the signed-in flag, so a refused payload leaves the manager signed out.
        onAuthenticationFailed(payload);
        return;
    }
    NoteSignIn(m_GPGSFirstTimeKey);
    // Set before the event, so a listener that asks IsLoggedIn gets true.
    m_IsSignedIn = true;
    OnAuthenticatedSuccess.Raise();
}

void cGoogleServicesManager::onAuthenticationFailed(const std::string& /*payload*/) {
    m_IsSignedIn = false;
    OnAuthenticatedFailed.Raise();
}

} // namespace Vantor::VQSocial
