#pragma once

#include "framework/social/cLeaderboardDisplay.h"

namespace Vantor::VQSocial {

/// The game service's global leaderboard, in the service's order and with its ranks. With nobody on it, it shows
/// the local player's own best.
class cLeaderboardDisplay_GlobalNative final : public cLeaderboardDisplay {
public:
    void RequestRefresh(bool force) override;
    void RefreshLeaderboard() override;
    void PopulateLeaderboard(int numDisplayItemsNeeded) override;

    /// The local player's best on this leaderboard counts as their score on the one shown.
    std::string m_GetMyHighscoreFromLeaderboardName = "Main";

private:
    bool m_bNeedToAddMeAtEnd = false;
};

} // namespace Vantor::VQSocial
