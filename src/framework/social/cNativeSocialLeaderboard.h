#pragma once

#include "framework/social/cNativeSocialManager.h"

#include <string_view>

namespace Vantor::VQSocial {

/// One leaderboard of a game service, with a throttle on how often its scores are loaded.
class cNativeSocialLeaderboard {
public:
    virtual ~cNativeSocialLeaderboard() = default;

    bool CanLeaderboardBeRefreshed() const;
    void LeaderboardHasRefreshed();
    void ForceAllowRefresh();
    /// The service's id and the game's own name both do.
    bool AnswersTo(std::string_view name) const { return name == m_Name || name == m_LinkToLeaderboardName; }

    /// The id on the service.
    std::string m_Name;
    /// The game's own name for it.
    std::string m_LinkToLeaderboardName;
    cNativeSocialManager::eLeaderboardPlayerScope m_PlayerScope{};
    cNativeSocialManager::eLeaderboardTimeScope m_TimeScope{};
    int m_TimeBetweenRefreshes = 120;
    int m_TimesRefreshed = 0;
    /// Unix seconds.
    double m_LastRefreshedTimestamp = 0;
};

class cGoogleServicesLeaderboard final : public cNativeSocialLeaderboard {};
class cGameCenterLeaderboard final : public cNativeSocialLeaderboard {};
class cGameCircleLeaderboard final : public cNativeSocialLeaderboard {};

/// Both names of the first definition that answers to `name`; both empty when none does.
template <class Definitions>
void ResolveLeaderboardNamesIn(const Definitions& definitions, std::string_view name, std::string& serviceName,
                               std::string& gameName) {
    serviceName.clear();
    gameName.clear();
    for (const cNativeSocialLeaderboard& definition : definitions) {
        if (definition.AnswersTo(name)) {
            serviceName = definition.m_Name;
            gameName = definition.m_LinkToLeaderboardName;
            return;
        }
    }
}

} // namespace Vantor::VQSocial
