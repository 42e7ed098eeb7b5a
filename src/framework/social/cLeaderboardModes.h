#pragma once

#include <string>

namespace Vantor::VQSocial {

/// One of the game's leaderboards.
struct cLeaderboardModes {
    std::string m_LeaderboardName;
    bool m_IsWeeklyTournament = false;
    /// How many periods a player's history keeps.
    int m_HistoryLength = 1;
    /// The place in that history that a weekly display shows.
    int m_ShowWeeklyLeaderboardIndex = -1;

    const std::string& Name() const { return m_LeaderboardName; }
    bool IsWeeklyTournament() const { return m_IsWeeklyTournament; }
    int HistoryLength() const { return m_HistoryLength < 2 ? 1 : m_HistoryLength; }
    int ShowWeeklyLeaderboardIndex() const { return m_ShowWeeklyLeaderboardIndex; }
};

} // namespace Vantor::VQSocial
