#pragma once

#include "framework/social/cNativeSocialLeaderboard.h"

#include <map>
#include <optional>

namespace Vantor::VQSocial {

/// The game's way to the platform's sign-in, leaderboards and achievements.
/// An operation that a service does not offer keeps its default here, which does nothing.
class NativeSocialAgent {
public:
    using ePlayerScope = cNativeSocialManager::eLeaderboardPlayerScope;
    /// Percent complete, by the service's achievement id.
    using AchievementProgress = std::map<std::string, double>;

    virtual ~NativeSocialAgent() = default;

    virtual std::string SocialName() const = 0;
    virtual bool IsLoggedIn() const { return false; }
    /// A leaderboard request is running.
    virtual bool IsBusy() const { return false; }
    virtual void DoLogInButtonAction() {}
    virtual void DoLogOutButtonAction() {}
    virtual void ShowGame() {}
    /// With no name, the first leaderboard defined.
    virtual void ShowLeaderboard(const std::optional<std::string>& /*leaderboard*/) {}
    virtual void ShowAchievements() {}
    virtual void ClearAllLoadedLeaderboards() {}
    virtual void ClearGlobalLoadedLeaderboards() {}
    virtual void ClearLoadedLeaderboard(const std::string& /*name*/, bool /*reload*/) {}
    virtual cNativeSocialLeaderboard* GetLeaderboardWithName(const std::string& /*name*/, bool /*useScopeFilter*/,
                                                             ePlayerScope /*scopeFilter*/) {
        return nullptr;
    }
    virtual void GetLeaderboardScores(cNativeSocialLeaderboard* /*leaderboard*/) {}
    virtual void SubmitScore(const std::string& /*name*/, int /*score*/, int /*additionalData*/) {}
    virtual void SubmitAchievement(const std::string& /*achievementId*/, double /*percentageComplete*/,
                                   bool /*showNotification*/) {}
    virtual void SubmitAchievements(const AchievementProgress& /*achievementProgress*/, bool /*showNotification*/) {}
    virtual void ResetAchievements() {}
};

/// Stands in while no game service has registered.
class NoNativeSocialAgent : public NativeSocialAgent {
public:
    std::string SocialName() const override { return "(null)"; }
};

} // namespace Vantor::VQSocial
