/*
 * Declares a game service manager that serves two roles: an agent with the common social calls,
 * and an owner of leaderboard definitions with their refresh state. The agent's leaderboard calls
 * forward to the typed versions below them, and private handlers complete the work when messages
 * arrive. Instance, wrapper and events are static, so they are shared by the whole program and
 * outlast a single manager object.
 */
#pragma once

#include "framework/social/NativeSocialAgent.h"

#include <deque>

namespace Vantor::VQSocial {

/// The manager of another platform's game service. Here it never registers as the agent and its calls to the
/// platform do nothing; its bookkeeping and its handling of the platform's messages are whole.
class cGameCenterManager final : public cNativeSocialManager, public NativeSocialAgent {
public:
    /// Where that platform's layer would be attached.
    class cGameCenterWrapper {
    public:
        // The answer is fixed, so IsLoggedIn is false even after onAuthenticationSuccess has
        // stored an account.
        bool IsAuthenticated(bool /*force*/) const { return false; }

        // Set in OnCreate together with m_Instance, to the same object.
        engine::Ref<cGameCenterManager> m_GameCenterManager;
    };

    // cGameCircleManager uses the same text for its key, so both refer to one stored entry.
    // Changing it would lose track of earlier sign-ins.
    static constexpr const char* m_GCFirstTimeKey = "GC_Logged_In_Before";

    static engine::Ref<cGameCenterManager> GetInstance() { return m_Instance; }

    // As an agent

    std::string SocialName() const override { return "GameCenter"; }
    bool IsLoggedIn() const override { return m_Wrapper.IsAuthenticated(false); }
    // True from the moment scores are requested until their success or failure message arrives.
    bool IsBusy() const override { return m_LeaderboardStatus != eLeaderboardStatus::STATE_IDLE; }
    void ShowAchievements() override;
    void ClearAllLoadedLeaderboards() override { m_LeaderboardsLoaded.clear(); }
    void ClearGlobalLoadedLeaderboards() override;
    void ClearLoadedLeaderboard(const std::string& name, bool reload) override;
    // The pointer refers to an element of m_GCLeaderboardDefinitions, which keeps ownership. It is
    // null when no definition fits.
    cNativeSocialLeaderboard* GetLeaderboardWithName(const std::string& name, bool useScopeFilter,
                                                     ePlayerScope scopeFilter) override;
    void GetLeaderboardScores(cNativeSocialLeaderboard* leaderboard) override;

    // Leaderboards

    void AddLeaderboard(const std::string& gc_leaderboardName, const std::string& social_leaderboardName,
                        ePlayerScope playerScope, eLeaderboardTimeScope timeScope);
    void ResolveLeaderboardNames(const std::string& name, std::string& gc_leaderboardName,
                                 std::string& social_leaderboardName) const;
    cGameCenterLeaderboard* GetGCLeaderboardWithName(const std::string& name, bool useScopeFilter,
                                                     ePlayerScope scopeFilter);
    // Records the request in the status and does not touch the queue. Null is ignored.
    void GetGCLeaderboardScores(const cGameCenterLeaderboard* leaderboard);
    void AddLeaderboardToQueue(cGameCenterLeaderboard& leaderboard);
    void GetAllLeaderboardScores();
    // Queues the board rather than requesting it at once; an unknown name does nothing.
    void GetLeaderboardScoreWithName(const std::string& name);
    void MarkLeaderboardAsLoaded(const std::string& name, ePlayerScope playerScope);
    void ResetToDefault();

    // Only that platform can do these

    using PlayerIds = std::vector<std::string>;
    void LaunchGameCenter_Account() {}
    // ShowAchievements comes here when no request is running, so it has no effect either.
    void Authenticate() {}
    void CreateLeaderboardChallenge(const std::string& /*leaderboardId*/, const std::string& /*message*/,
                                    const PlayerIds& /*challengePlayerIds*/ = {}) {}
    void CreateLeaderboardChallenge(const std::string& /*leaderboardId*/, const std::string& /*message*/,
                                    const std::string& /*challengePlayerId*/) {}
    void CreateAchievementChallenge(const std::string& /*achievementId*/, const std::string& /*message*/,
                                    const PlayerIds& /*challengePlayerIds*/ = {}) {}
    void CreateAchievementChallenge(const std::string& /*achievementId*/, const std::string& /*message*/,
                                    const std::string& /*challengePlayerId*/) {}

    // Set by the first manager to be created; later ones destroy themselves.
    static inline engine::Ref<cGameCenterManager> m_Instance;
    static cGameCenterWrapper m_Wrapper;
    bool m_AuthenticateOnReturningFromBackground = true;
    float m_TimeTillAuthenticate = 0;
    /// The two lists below point into this one, which only ever grows.
    std::deque<cGameCenterLeaderboard> m_GCLeaderboardDefinitions;
    // Boards that wait for a refresh. MarkLeaderboardAsLoaded removes them by address.
    std::vector<cGameCenterLeaderboard*> m_LeaderboardQueue;
    // MarkLeaderboardAsLoaded checks before adding, so a board is listed once. The Clear methods
    // drop pointers and leave the definitions alone.
    std::vector<cGameCenterLeaderboard*> m_LeaderboardsLoaded;

    static inline engine::Event<> OnGCViewDismissed;
    static inline engine::Event<> OnGetFriendsSuccess;
    static inline engine::Event<> OnGetFriendsError;
    static inline engine::Event<> OnGetPlayerDataSuccess;
    // Raised for the platform's own failure message and also when a success message holds data
    // that cannot be used.
    static inline engine::Event<> OnGetPlayerDataFailed;
    static inline engine::Event<> OnGetScoreSuccess;
    // Covers a reported failure, a malformed report and a report for a leaderboard that is not
    // defined in the requested scope.
    static inline engine::Event<> OnGetScoreFailed;

private:
    void OnCreate() override;
    void OnStart() override;

    void onAuthenticationSuccess(const std::string& payload);
    void onGetFriendsSuccess(const std::string& payload);
    void onGetPlayerDataSuccess(const std::string& payload);
    // Relies on the leaderboard status still being that of the request, so nothing may reset it
    // before this runs.
    void onGetScoresSuccess(const std::string& payload);
    void onGetScoresFailed(const std::string& payload);
};

} // namespace Vantor::VQSocial
