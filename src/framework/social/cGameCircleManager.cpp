/*
 * Registers sign-in and score submission handlers for a single manager, turns a sign-in payload
 * into an account, and looks up leaderboard names in its own definitions.
 */
#include "framework/social/cGameCircleManager.h"

#include "engine/core/Messages.h"
#include "engine/core/Object.h"

using namespace engine;

namespace Vantor::VQSocial {

void cGameCircleManager::OnCreate() {
    if (m_Instance) {
        Destroy();
        return;
    }
    m_Instance = this;
    Messages::Register(*this, "onAuthenticationSuccess",
                       std::bind_front(&cGameCircleManager::onAuthenticationSuccess, this));
    // The state is ignored: this class keeps no signed-in flag to update.
    Messages::Register(*this, "refreshSignInState", [](const std::string&) {});
    Relay("onAuthenticationFailed", OnAuthenticatedFailed);
    RelaySubmissionResults();
    // Comes last, and only for the manager that stays; a duplicate has already returned.
    GetObject().SetActive(false);
}

void cGameCircleManager::ResolveLeaderboardNames(const std::string& name, std::string& gc_leaderboardName,
                                                 std::string& social_leaderboardName) const {
    ResolveLeaderboardNamesIn(m_GCLeaderboardDefinitions, name, gc_leaderboardName, social_leaderboardName);
}

void cGameCircleManager::onAuthenticationSuccess(const std::string& payload) {
    // No avatar-only difference is tolerated silently: a payload that does not fit this format
    // raises the failure event instead.
    if (!AddAccount(payload, eAccountFormat::ID_NAME_AVATAR, true)) {
        OnAuthenticatedFailed.Raise();
        return;
    }
    NoteSignIn(m_GCFirstTimeKey);
    OnAuthenticatedSuccess.Raise();
}

} // namespace Vantor::VQSocial
