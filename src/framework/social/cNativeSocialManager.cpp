/*
 * Turns messages from a game service into events and its descriptions of people into social
 * players. Ids noted by RememberPlayer are the ones ForgetPlayers later removes from the social
 * player manager.
 */
#include "framework/social/cNativeSocialManager.h"

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Prefs.h"
#include "framework/social/cNativeSocial.h"
#include "framework/social/cSocialPlayerManager.h"
#include "platform/formats/Texts.h"

using namespace engine;

namespace Vantor::VQSocial {

void cNativeSocialManager::becomeAgent() {
    cNativeSocial::setAgent(*this);
}

void cNativeSocialManager::SetLeaderboardStatus(eLeaderboardStatus status) {
    // Setting the same status again leaves the time-out running; only a real change restarts it.
    if (std::exchange(m_LeaderboardStatus, status) != status)
        m_TimeOutTimer = 0;
}

void cNativeSocialManager::Relay(const char* message, Event<>& event) {
    // The handler keeps a reference to the event, so the event must outlive the registration; the
    // ones relayed here are static.
    Messages::Register(*this, message, [&event](const std::string&) { event.Raise(); });
}

void cNativeSocialManager::RelaySubmissionResults() {
    Relay("onSubmitScoreSuccess", OnSubmitScoreSuccess);
    Relay("onSubmitScoreFailed", OnSubmitScoreFailed);
    Relay("onAchievementProgressChanged", OnAchievementProgressChanged);
    Relay("onAchievementsReset", OnAchievementsResetSuccess);
    Relay("onAchievementsResetFailed", OnAchievementsResetFailed);
}

bool cNativeSocialManager::AddAccount(const std::string& payload, eAccountFormat format, bool isMe) {
    const bool hasAge = format == eAccountFormat::ID_NAME_UNDERAGE_AVATAR;
    const std::vector<std::string_view> fields = platform::Split(payload, ',');
    try {
        // A three-field payload has no age field and counts as not under age. A comma inside a
        // name adds a field, so the payload is refused.
        if (fields.size() != (hasAge ? 4 : 3))
            throw std::invalid_argument("it has the wrong number of fields");
        const cSocialPlayerManager::Description account{{"id", std::string(fields[0])},
                                                        {"username", std::string(fields[1])},
                                                        {"underage", std::string(hasAge ? fields[2] : "FALSE")},
                                                        {"avatar", std::string(fields.back())}};
        cSocialPlayerManager::m_Instance->AddSocialPlayer(eSocialType::SOCIAL_NATIVE, account, isMe);
    } catch (const std::invalid_argument& error) {
        Log::Error("The game service's description of a player was refused: {}", error.what());
        return false;
    }
    if (isMe)
        RememberPlayer(std::string(fields[0]));
    return true;
}

void cNativeSocialManager::NoteSignIn(const char* firstTimeKey) {
    if (Prefs::GetInt(firstTimeKey) != 0)
        return;
    // Stored before the event is raised, so a listener that leads back here does not raise it
    // twice.
    Prefs::SetInt(firstTimeKey, 1);
    OnFirstEverAuthenticatedSuccess.Raise();
}

void cNativeSocialManager::RememberPlayer(const std::string& id) {
    // Keeps each id once, so it is removed once.
    if (std::ranges::count(m_Players, id) == 0)
        m_Players.push_back(id);
}

void cNativeSocialManager::ForgetPlayers() {
    // The list is emptied before the loop, so changes to m_Players during a removal cannot disturb
    // the iteration.
    for (const std::string& id : std::exchange(m_Players, {}))
        cSocialPlayerManager::m_Instance->RemoveSocialPlayer(eSocialType::SOCIAL_NATIVE, id);
    SetLeaderboardStatus(eLeaderboardStatus::STATE_IDLE);
}

} // namespace Vantor::VQSocial
