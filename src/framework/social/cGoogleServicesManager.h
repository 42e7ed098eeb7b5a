/*
 * Declares the agent whose state is split in two: the sign-in flag and instance are static, while
 * leaderboard definitions belong to the object. Public calls go out to the device, and the private
 * handlers bring its answers back into that state.
 */
#pragma once

#include "framework/social/NativeSocialAgent.h"

namespace Vantor::VQSocial {

/// The game-services agent. It passes the game's calls to the device's game-services class, which answers with
/// messages to this manager's object.
class cGoogleServicesManager final : public cNativeSocialManager, public NativeSocialAgent {
public:
    static constexpr const char* m_GPGSFirstTimeKey = "GPGS_Logged_In_Before";
    // Must match the device class's full name exactly, since the class is found by this text at
    // run time.
    static constexpr const char* m_JavaClass = "com.vantor.android.modules.c";

    static engine::Ref<cGoogleServicesManager> GetInstance() { return m_Instance; }

    std::string SocialName() const override { return "GooglePlay"; }
    // Reports the last state the service sent; it does not ask the device.
    bool IsLoggedIn() const override { return m_IsSignedIn; }
    bool IsBusy() const override { return m_LeaderboardStatus != eLeaderboardStatus::STATE_IDLE; }
    void DoLogInButtonAction() override;
    void DoLogOutButtonAction() override;
    void ShowLeaderboard(const std::optional<std::string>& leaderboard) override;
    /// Starts the sign-in instead, while signed out.
    void ShowAchievements() override;
    // Takes either name that ResolveLeaderboardNames understands and sends the service's id.
    void SubmitScore(const std::string& name, int score, int additionalData) override;
    void SubmitAchievement(const std::string& achievementId, double percentageComplete, bool showNotification) override;
    void SubmitAchievements(const AchievementProgress& achievementProgress, bool showNotification) override;

    void ResolveLeaderboardNames(const std::string& name, std::string& gpgs_leaderboardName,
                                 std::string& social_leaderboardName) const;
    void ResetToDefault() { ForgetPlayers(); }

    static inline engine::Ref<cGoogleServicesManager> m_Instance;
    static inline bool m_PluginStarted = false;
    // Static so that the static failure handler can clear it.
    static inline bool m_IsSignedIn = false;
    // Order matters: the first entry is the one ShowLeaderboard opens when no name is given.
    std::vector<cGoogleServicesLeaderboard> m_GPGSLeaderboardDefinitions;
    float m_AuthCheckRefresh = 5;
    float m_AuthCheckTimer = 0;

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    // Callers treat an empty result as "no such leaderboard" and send nothing.
    std::string ServiceIdOf(const std::string& name) const;
    void onAuthenticationSuccess(const std::string& payload);
    // Uses no object state, so it is registered directly, without binding this.
    static void onAuthenticationFailed(const std::string& payload);
};

} // namespace Vantor::VQSocial
