#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Vantor::VQSocial {

/// What the managers of the game services have in common. Each of them is also a `NativeSocialAgent`.
class cNativeSocialManager : public engine::Component {
public:
    enum class eLeaderboardStatus { STATE_IDLE, STATE_REQUESTING, STATE_REQUESTING_GLOBAL };
    enum class eLeaderboardTimeScope { SCOPE_TODAY, SCOPE_THIS_WEEK, SCORE_ALL_TIME };
    enum class eLeaderboardPlayerScope { COLLECTION_FRIENDS_ONLY, COLLECTION_GLOBAL };

    void becomeAgent();
    void SetLeaderboardStatus(eLeaderboardStatus status);

    bool m_AutoGetFriends = true;
    /// Ask for every leaderboard after signing in.
    bool m_AutoGetScores = true;
    bool m_ShowDefaultAchievementBanners = true;
    float m_TimeOutPeriod = 30;
    float m_TimeOutTimer = 0;
    /// The service's ids of the players that this manager has reported.
    std::vector<std::string> m_Players;
    eLeaderboardStatus m_LeaderboardStatus = eLeaderboardStatus::STATE_IDLE;

    static inline engine::Event<> OnAuthenticatedSuccess;
    static inline engine::Event<> OnAuthenticatedFailed;
    static inline engine::Event<> OnFirstEverAuthenticatedSuccess;
    static inline engine::Event<> OnSubmitScoreSuccess;
    static inline engine::Event<> OnSubmitScoreFailed;
    static inline engine::Event<> OnAchievementProgressChanged;
    static inline engine::Event<> OnAchievementsResetSuccess;
    static inline engine::Event<> OnAchievementsResetFailed;

protected:
    /// Where a service's description of a person says whether they are under age.
    enum class eAccountFormat { ID_NAME_AVATAR, ID_NAME_UNDERAGE_AVATAR };

    /// Lets a message of the service raise an event, whatever its payload.
    void Relay(const char* message, engine::Event<>& event);
    /// The answers to submitted scores and achievements, which all the services name alike.
    void RelaySubmissionResults();

    /// Hands a person to the social player manager. A malformed payload is logged and changes nothing.
    bool AddAccount(const std::string& payload, eAccountFormat format, bool isMe);
    /// Raises `OnFirstEverAuthenticatedSuccess` unless the preference says it has been raised before.
    static void NoteSignIn(const char* firstTimeKey);
    void RememberPlayer(const std::string& id);
    /// Takes this manager's accounts from the social players and goes back to idle.
    void ForgetPlayers();
};

} // namespace Vantor::VQSocial
