#pragma once

namespace Vantor::VQSocial {

/// One player's result on one leaderboard in one period.
struct cSocialPlayerScores {
    static constexpr int NONE = -1;

    int m_Score = 0;
    /// A second number carried with the score.
    int m_AdditionalData = NONE;
    /// On the game service's leaderboard; 1 is best.
    int m_NativeRank = NONE;

    int Score() const { return m_Score; }
    int AdditionalData() const { return m_AdditionalData; }
    int NativeRank() const { return m_NativeRank; }
    bool IsBetterRank(int rank) const { return rank != NONE && (rank < m_NativeRank || m_NativeRank == NONE); }
    bool operator==(const cSocialPlayerScores&) const = default;
};

} // namespace Vantor::VQSocial
