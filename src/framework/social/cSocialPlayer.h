#pragma once

#include "framework/social/cSocialPlayerGameData.h"
#include "framework/social/cSocialPlayerManager.h"

namespace Vantor::VQSocial {

/// One person across the services: an account on each, and scores on every leaderboard of the manager, which owns
/// the player. Asking about a missing account, leaderboard or period answers an empty text, false or 0.
class cSocialPlayer final : public engine::Referable {
public:
    using eSetScoreResult = cSocialPlayerManager::eSetScoreResult;
    using eEqualResult = cSocialPlayerManager::eEqualResult;
    /// In the order they were added, at most one of a kind. Two players share a record after a merge.
    using Accounts = std::vector<std::pair<eSocialType, std::shared_ptr<cSocialPlayerData>>>;

    /// `Compare` is below 0 when `x` goes before `y`.
    struct SortByLeaderboardScoreHelper {
        int Compare(const cSocialPlayer& x, const cSocialPlayer& y) const;

        std::string m_SortLeaderboardName = "Main";
        int m_SortHistoryIndex = 0;
        eEqualResult m_SortEqualResolver = eEqualResult::ME_FIRST;
        bool m_SortDescending = true;
    };

    struct SortByAllTimeHighscoreHelper {
        int Compare(const cSocialPlayer& x, const cSocialPlayer& y) const;

        std::string m_SortLeaderboardName = "Main";
        eEqualResult m_SortEqualResolver = eEqualResult::ME_FIRST;
        bool m_SortDescending = true;
    };

    cSocialPlayer(eSocialType socialType, const std::string& id, const std::string& firstName,
                  const std::string& lastName, Picture avatar);

    // Accounts

    /// Nothing when the player has one of that kind already.
    void AddSocialAccount(eSocialType socialType, const std::string& id, const std::string& firstName,
                          const std::string& lastName, Picture avatar);
    /// `SOCIAL_SELF` is never removed.
    void RemoveSocialAccount(eSocialType socialType);
    /// Null when there is none.
    cSocialPlayerData* GetAccount(eSocialType socialType) const;
    bool IsConnectedToSocialService(eSocialType socialType) const { return GetAccount(socialType) != nullptr; }
    bool IsConnectedToSocialService(std::span<const eSocialType> socialTypes) const;
    int GetNumberOfSocialServices() const { return static_cast<int>(m_PlayerData.size()); }
    const std::vector<std::string>* GetAdditionalIDsForService(eSocialType socialType) const;
    cSocialPlayerData* GetPlayerDataForID(const std::string& id) const;
    bool CheckForID(const std::string& id) const { return GetPlayerDataForID(id) != nullptr; }
    bool CheckForAdditionalID(const std::string& id) const;
    void GetAllPlayerData(Accounts*& playerData, cSocialPlayerManager::Histories*& playerScores,
                          cSocialPlayerManager::Highscores*& playerHighscores);
    /// Takes the records of the kinds that this player lacks.
    void AddPlayerDataToPlayer(const Accounts& playerData);
    void AddProfileUID(const std::string& socialId, const std::string& uid) const;
    /// Makes every account list the ids of the others.
    void ResolveAdditionalIDs();
    void AddAdditionalSocialID(const std::string& socialId);
    void GetConnectedServicesIDs(cSocialPlayerManager::Description& dict, bool useEncryption) const;

    // Names and pictures

    std::string GetId(eSocialType socialType) const;
    std::string GetFirstName(eSocialType socialType) const;
    std::string GetLastName(eSocialType socialType) const;
    std::string GetFullName(eSocialType socialType) const;
    /// An account without a picture gives the manager's default one.
    bool GetAvatar(eSocialType socialType, Picture& avatar) const;
    bool HasAvatar(eSocialType socialType) const;
    void UpdateAvatar(bool /*force*/) {}

    // Scores. Setting one only ever improves it.

    int GetScore(const std::string& leaderboardName, int historyIndex) const;
    int GetRank(const std::string& leaderboardName, int historyIndex) const;
    int GetHighscore(const std::string& leaderboardName) const;
    int GetScore_Highscore(const std::string& leaderboardName) const { return GetHighscore(leaderboardName); }
    /// With `ignoreIfWeeklyLeaderboard`, a weekly tournament's history is left alone, but the answer is the same.
    eSetScoreResult SetScore(int score, const std::string& leaderboardName, int historyIndex, int additionalData,
                             int nativeRank, bool updateHighscore, bool ignoreIfWeeklyLeaderboard);
    /// As `SetScore`, but only the local player's weekly history is ever left alone.
    eSetScoreResult SetScoreFromExternalSource(int score, const std::string& leaderboardName, int historyIndex,
                                               int additionalData, int nativeRank, bool updateHighscore,
                                               bool ignoreIfWeeklyLeaderboard);
    eSetScoreResult SetHighscore(int score, const std::string& leaderboardName, int additionalData, int nativeRank);
    eSetScoreResult SetScore_Highscore(int score, const std::string& leaderboardName, int additionalData,
                                       int nativeRank) {
        return SetHighscore(score, leaderboardName, additionalData, nativeRank);
    }
    void ForceScoreUpdate(int score, const std::string& leaderboardName, int historyIndex, int additionalData,
                          int nativeRank);
    void ForceHighScoreUpdate(int score, const std::string& leaderboardName, int additionalData, int nativeRank);
    void ResetScores();
    /// Clears the scores and the game data; the accounts stay.
    void ResetAllData();

    /// Ages the history by the weeks since the last processed one, which the caller then records.
    void MoveAlongWeeklyScores(const std::string& leaderboardName, int currentWeek);
    int GetLastProcessedWeek() const { return m_LastProcessedWeek; }
    void SetLastProcessedWeek(int week) { m_LastProcessedWeek = week; }
    cSocialPlayerGameData& GetPlayerGameData() { return m_PlayerGameData; }

    // Order

    /// Players have no order of their own; use one of the two helpers.
    int CompareTo(const cSocialPlayer& /*obj*/) const { return -1; }
    static SortByLeaderboardScoreHelper SortByLeaderboardScore(const std::string& leaderboardName, int historyIndex,
                                                               eEqualResult equalResolver, bool descending) {
        return {leaderboardName, historyIndex, equalResolver, descending};
    }
    static SortByAllTimeHighscoreHelper SortByAllTimeHighscore(const std::string& leaderboardName,
                                                               eEqualResult equalResolver, bool descending) {
        return {leaderboardName, equalResolver, descending};
    }

    Accounts m_PlayerData;
    cSocialPlayerManager::Histories m_PlayerScores;
    cSocialPlayerManager::Highscores m_PlayerHighscores;

private:
    int m_LastProcessedWeek = 0;
    cSocialPlayerGameData m_PlayerGameData;
};

} // namespace Vantor::VQSocial
