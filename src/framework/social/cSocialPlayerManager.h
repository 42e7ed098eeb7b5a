#pragma once

#include "engine/core/Component.h"
#include "framework/social/cLeaderboardModes.h"
#include "framework/social/cSocialPlayerData.h"
#include "framework/social/cSocialPlayerScores.h"
#include "framework/social/eSocialType.h"

#include <map>
#include <span>

namespace Vantor {
class SimplerAES;
}

namespace Vantor::VQSocial {

class cSocialPlayer;

/// Owns everybody the game knows of: the local player, friends, and the strangers of global leaderboards.
/// Nothing is saved; each launch begins with the local player alone. A look-up that finds nobody answers an empty
/// reference, and a reference to a player who has left the lists reads as empty.
class cSocialPlayerManager final : public engine::Component {
public:
    enum class eSetScoreResult { NO_CHANGE, SCORE_UPDATED, HIGHSCORE_UPDATED };
    /// Where the local player goes among equal scores.
    enum class eEqualResult { FIRST_FOUND, ME_FIRST, ME_LAST };
    enum class eSortResult { RETURN_X = -1, RETURN_EQUAL, RETURN_Y };

    using Player = engine::Ref<cSocialPlayer>;
    using PlayerList = std::vector<std::shared_ptr<cSocialPlayer>>;
    /// A service's description of one person.
    using Description = std::map<std::string, std::string>;
    /// By leaderboard name. A history begins with the current period.
    using Histories = std::map<std::string, std::vector<cSocialPlayerScores>>;
    using Highscores = std::map<std::string, cSocialPlayerScores>;

    struct sPreviousResultScores {
        Player m_Player;
        int m_Score = 0;
    };

    static constexpr const char* m_DatabaseKeyName = "scores";
    static constexpr const char* m_NewWeeklyScoreKey = "NewWeeklyScoreAchievedKey";
    static constexpr const char* m_NewWeeklyScoreTime = "NewWeeklyScoreAchieveTimeKey";

    static engine::Ref<cSocialPlayerManager> GetInstance() { return m_Instance; }

    // The local player

    Player GetMe() const { return m_Me; }
    bool IsConnectedToSocialService(eSocialType socialType) const;
    bool GetIsConnectedToSocialService(eSocialType socialType) const { return IsConnectedToSocialService(socialType); }
    bool FacebookIsConnected() const { return IsConnectedToSocialService(eSocialType::SOCIAL_FACEBOOK); }
    bool IsConnetedToFacebook() const { return FacebookIsConnected(); }

    // Settings

    bool HasDefaultTexture() const { return m_DefaultPlayerTexture != nullptr; }
    Picture GetDefaultTexture() const { return m_DefaultPlayerTexture; }
    /// The default for no picture, and for one of 8 by 8 pixels: the services' sign that there is none.
    Picture PictureOrDefault(const Picture& picture) const;
    SimplerAES& GetSimplerAESEncryption() const { return *m_SimplerAESEncryption; }
    int GetNumberOfLeaderboardModes() const { return static_cast<int>(m_LeaderboardModes.size()); }
    /// Ignores case; null when there is none.
    cLeaderboardModes* GetLeaderboardMode(const std::string& leaderboardName);

    // Finding players

    int GetNumberOfSocialPlayers() const { return static_cast<int>(m_SocialPlayers.size()); }
    Player GetPlayerAtIndex(int index) const;
    int GetNumberOfSocialPlayersForSocialService(eSocialType socialType) const;
    int GetNumberOfSocialPlayersForSocialService(std::span<const eSocialType> socialTypes) const;
    Player GetPlayerAtIndexForSocialService(int index, eSocialType socialType) const;
    Player GetPlayerAtIndexForSocialService(int index, std::span<const eSocialType> socialTypes) const;
    /// Searches `m_SocialPlayers` unless given another list.
    Player GetSocialPlayerWithID(const std::string& id, bool searchAdditionalIDs,
                                 const PlayerList* socialPlayers = nullptr) const;
    Player GetSocialPlayerWithID(const std::string& id, eSocialType socialType) const;
    std::vector<std::string> GetSocialPlayerIds(eSocialType socialType, bool excludeMe) const;

    // Adding and removing

    /// Gives the account to the player who is known by its id, else to the local player or a new one.
    /// Throws std::invalid_argument, having changed nothing, when the description lacks its id or is malformed.
    void AddSocialPlayer(eSocialType socialType, const Description& dict, bool isMe);
    void RemoveSocialPlayer(Player player);
    /// Takes that account away; a player left with none leaves the list.
    void RemoveSocialPlayer(eSocialType socialType, const std::string& id);
    void RemoveAllSocialPlayersWithService(eSocialType socialType);

    // The global leaderboard

    /// Empty while the local player has no game-services account.
    Player AddNativeGlobalPlayer(const std::string& id, const std::string& username);
    /// Counts the local player in, at the end, when the list does not hold them.
    int GetNumberOfGlobalNativeSocialPlayers(bool& m_NeedToAddMeAtEnd) const;
    Player GetPlayerAtIndexForGlobalNativeService(int index) const;
    /// Lets the agent load them anew; the list itself stays.
    void ClearGlobalNativePlayers() const;
    void SetMyGlobalRank(int rank) { m_MyGlobalNativeRank = rank; }
    int GetMyGlobalRank() const { return m_MyGlobalNativeRank; }

    // Sorting, best first

    void SortListByScore(const std::string& leaderboardName, int historyIndex, eEqualResult equalResolver);
    void SortListByAllTimeHighScore(const std::string& leaderboardName, eEqualResult equalResolver);
    void SortGlobalListByScore(const std::string& leaderboardName, int historyIndex, eEqualResult equalResolver);
    void SortGlobalListByAllTimeHighScore(const std::string& leaderboardName, eEqualResult equalResolver);
    /// Sorts the global list.
    void SortListByScore_Highscore(const std::string& leaderboardName, eEqualResult equalResolver);

    // Scores

    /// An improvement also goes to the game services, when the local player has an account there.
    eSetScoreResult UpdateMyScore(int score, const std::string& leaderboardName, int historyIndex, int additionalData);
    void ResetAllScores();
    void BuildLeaderboards(Histories& scores, Highscores& highscores) const;
    void SetHasReceivedNewWeeklyHighscore(Player player, int score) const;
    void ResetReceivedNewWeeklyHighscore(Player /*player*/) {}
    void AlignFriendsScores();

    // Refreshing

    static bool IsWaitingForServiceRefresh(eSocialType socialType);
    static bool WaitingForServiceRefresh(eSocialType socialType) { return IsWaitingForServiceRefresh(socialType); }
    void RefreshAllAvatars(bool force);
    void RefreshAllAvatarsForSocialService(eSocialType socialType, bool force);

    // Hooks for an account database, which this game does not have

    void RequestDatabaseUpload() {}
    void ReceiveScoresFromDBSync(const Description& /*dict*/) {}
    /// Merges the players whose additional ids show them to be one person.
    void HasDownloadedDataFromDatabase();
    /// Moves `p1`'s accounts and scores to the player of `additionalId`; `bRemove` says that `p1` is left with none.
    void MergeSocialPlayer(Player p1, const std::string& additionalId, bool& bRemove);

    // Invitations and stories are the social network manager's; these only answer that there are none

    bool HasGotInvitableFriends() const { return false; }
    bool IsDownloadingListOfInvitableFriends() const { return false; }
    int GetNumberOfInvitableFriends() const { return 0; }
    void DownloadInvitableFriends() {}
    bool ShareStory(const std::string& /*storyID*/, const std::string& /*replaceSource*/,
                    const std::string& /*replaceWith*/, const std::string& /*imageKey*/) {
        return false;
    }

    static inline engine::Ref<cSocialPlayerManager> m_Instance;
    PlayerList m_SocialPlayers;
    PlayerList m_GlobalSocialPlayers;
    int m_MyGlobalNativeRank = 1;
    Player m_Me;
    Picture m_DefaultPlayerTexture;
    std::vector<cLeaderboardModes> m_LeaderboardModes;
    bool m_EncryptAssociatedIDs = false;
    bool m_SyncToDatabaseOnGameSave = true;

private:
    void OnCreate() override;
    void OnStart() override;

    void AddAccount(eSocialType socialType, const std::string& id, const std::string& firstName,
                    const std::string& lastName, const Picture& avatar, bool isMe);
    Picture DecodeAvatar(const std::string& base64) const;
    /// The first additional id of the player's social-network account that is none of their own.
    std::string FindForeignId(const cSocialPlayer& player) const;

    std::shared_ptr<SimplerAES> m_SimplerAESEncryption;
};

} // namespace Vantor::VQSocial
