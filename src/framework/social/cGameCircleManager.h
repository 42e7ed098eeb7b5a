#pragma once

#include "framework/social/NativeSocialAgent.h"

namespace Vantor::VQSocial {

/// The manager of a game service that this device does not have. It never registers as the agent, and switches
/// its object off, so it needs an object to itself.
class cGameCircleManager final : public cNativeSocialManager, public NativeSocialAgent {
public:
    static constexpr const char* m_GCFirstTimeKey = "GC_Logged_In_Before";

    static engine::Ref<cGameCircleManager> GetInstance() { return m_Instance; }

    std::string SocialName() const override { return "GameCircle"; }
    bool IsBusy() const override { return m_LeaderboardStatus != eLeaderboardStatus::STATE_IDLE; }
    void ResolveLeaderboardNames(const std::string& name, std::string& gc_leaderboardName,
                                 std::string& social_leaderboardName) const;

    static inline engine::Ref<cGameCircleManager> m_Instance;
    std::vector<cGameCircleLeaderboard> m_GCLeaderboardDefinitions;

private:
    void OnCreate() override;
    void onAuthenticationSuccess(const std::string& payload);
};

} // namespace Vantor::VQSocial
