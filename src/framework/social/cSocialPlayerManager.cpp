/*
 * Sets up the single manager with its local player, and handles the leaderboards: their layout,
 * their sorting and the local player's new scores. Creation order matters, because each player
 * built asks the instance for the leaderboard modes and lays out its own tables from them. Sorting
 * reorders the stored lists in place, so an index into them is valid only until the next sort. A
 * new score goes to the local player first, and on to the game services if it changed something.
 */
#include "framework/social/cSocialPlayerManager.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "framework/savedata/cSaveDataManager.h"
#include "framework/social/cNativeSocial.h"
#include "framework/social/cSocialPlayer.h"
#include "framework/util/SimplerAES.h"
#include "platform/formats/Texts.h"

using namespace engine;

namespace Vantor::VQSocial {
namespace {

// Stable, so players whom the comparer does not separate keep their present order. The comparer
// must be consistent: it may not put x before y and also y before x.
template <class Comparer>
void Sort(cSocialPlayerManager::PlayerList& players, const Comparer& comparer) {
    std::ranges::stable_sort(players,
                             [&comparer](const auto& x, const auto& y) { return comparer.Compare(*x, *y) < 0; });
}

} // namespace

void cSocialPlayerManager::OnCreate() {
    m_EncryptAssociatedIDs = false;
    // A second manager destroys its own object and leaves before it can replace the instance or
    // create another local player.
    if (m_Instance) {
        GetObject().Destroy();
        return;
    }
    // Must come before the local player is made, whose constructor calls BuildLeaderboards through
    // this instance. The leaderboard modes must be filled in by then too, or the player gets no
    // tables.
    m_Instance = this;
    m_SocialPlayers.push_back(
        std::make_shared<cSocialPlayer>(eSocialType::SOCIAL_SELF, "Me", "Me", "Me", m_DefaultPlayerTexture));
    m_Me = m_SocialPlayers.back().get();
    m_SimplerAESEncryption = std::make_shared<SimplerAES>();
}

// Without a save data manager, or with the setting off, nothing is subscribed.
void cSocialPlayerManager::OnStart() {
    if (SaveData::cSaveDataManager::m_Instance && m_SyncToDatabaseOnGameSave)
        SaveData::cSaveDataManager::OnGameDataSaved.Add(this, &cSocialPlayerManager::RequestDatabaseUpload);
}

// Also false while there is no local player, which lets callers use m_Me once this has answered
// true.
bool cSocialPlayerManager::IsConnectedToSocialService(eSocialType socialType) const {
    return m_Me && m_Me->IsConnectedToSocialService(socialType);
}

// The first match wins, so "MAIN" finds a mode named "Main". The score tables are looked up by
// exact name, however, so take the spelling from the mode. The pointer goes stale when the list of
// modes grows.
cLeaderboardModes* cSocialPlayerManager::GetLeaderboardMode(const std::string& leaderboardName) {
    for (cLeaderboardModes& mode : m_LeaderboardModes)
        if (platform::ToLower(mode.m_LeaderboardName) == platform::ToLower(leaderboardName))
            return &mode;
    return nullptr;
}

void cSocialPlayerManager::SortListByScore(const std::string& leaderboardName, int historyIndex,
                                           eEqualResult equalResolver) {
    // The last argument asks for descending order, so the highest score comes first.
    Sort(m_SocialPlayers, cSocialPlayer::SortByLeaderboardScore(leaderboardName, historyIndex, equalResolver, true));
}

void cSocialPlayerManager::SortListByAllTimeHighScore(const std::string& leaderboardName, eEqualResult equalResolver) {
    Sort(m_SocialPlayers, cSocialPlayer::SortByAllTimeHighscore(leaderboardName, equalResolver, true));
}

void cSocialPlayerManager::SortGlobalListByScore(const std::string& leaderboardName, int historyIndex,
                                                 eEqualResult equalResolver) {
    Sort(m_GlobalSocialPlayers,
         cSocialPlayer::SortByLeaderboardScore(leaderboardName, historyIndex, equalResolver, true));
}

void cSocialPlayerManager::SortGlobalListByAllTimeHighScore(const std::string& leaderboardName,
                                                            eEqualResult equalResolver) {
    Sort(m_GlobalSocialPlayers, cSocialPlayer::SortByAllTimeHighscore(leaderboardName, equalResolver, true));
}

void cSocialPlayerManager::SortListByScore_Highscore(const std::string& leaderboardName, eEqualResult equalResolver) {
    SortGlobalListByAllTimeHighScore(leaderboardName, equalResolver);
}

cSocialPlayerManager::eSetScoreResult cSocialPlayerManager::UpdateMyScore(int score, const std::string& leaderboardName,
                                                                          int historyIndex, int additionalData) {
    if (!m_Me)
        return eSetScoreResult::NO_CHANGE;
    // The two flags let the score count towards the highscore as well, and have a weekly
    // tournament's history updated like any other.
    const eSetScoreResult result =
        m_Me->SetScore(score, leaderboardName, historyIndex, additionalData, cSocialPlayerScores::NONE, true, false);
    if (result != eSetScoreResult::NO_CHANGE && IsConnectedToSocialService(eSocialType::SOCIAL_NATIVE))
        cNativeSocial::g_Agent->SubmitScore(leaderboardName, score, additionalData);
    return result;
}

// Covers the local player alone, who must exist; friends and global players keep their scores.
void cSocialPlayerManager::ResetAllScores() {
    m_Me->ResetScores();
}

// Gives each mode a history of HistoryLength() blank entries and one blank highscore; a length of
// 3 makes three entries, the current period first. The maps should come in empty, since a name
// already in the scores throws just as two modes of one name do.
void cSocialPlayerManager::BuildLeaderboards(Histories& scores, Highscores& highscores) const {
    for (const cLeaderboardModes& mode : m_LeaderboardModes) {
        if (!scores.try_emplace(mode.m_LeaderboardName, mode.HistoryLength()).second)
            throw std::logic_error("Two leaderboard modes are named " + mode.m_LeaderboardName);
        highscores.try_emplace(mode.m_LeaderboardName);
    }
}

// Stores the score for the local player only and sets the time kept beside it back to 0.
void cSocialPlayerManager::SetHasReceivedNewWeeklyHighscore(Player player, int score) const {
    if (player != m_Me)
        return;
    Prefs::SetInt(m_NewWeeklyScoreKey, score);
    Prefs::SetInt(m_NewWeeklyScoreTime, 0);
}

void cSocialPlayerManager::AlignFriendsScores() {
    for (const cLeaderboardModes& mode : m_LeaderboardModes)
        for (const auto& player : m_SocialPlayers)
            if (mode.m_IsWeeklyTournament && m_Me != player.get() &&
                player->IsConnectedToSocialService(eSocialType::SOCIAL_FACEBOOK))
                player->MoveAlongWeeklyScores(mode.m_LeaderboardName, 0);
}

// Only the game services can be waited for. The kind is tested first, so the agent is not touched
// for any other.
bool cSocialPlayerManager::IsWaitingForServiceRefresh(eSocialType socialType) {
    return socialType == eSocialType::SOCIAL_NATIVE && cNativeSocial::g_Agent->IsLoggedIn() &&
           cNativeSocial::g_Agent->IsBusy();
}

void cSocialPlayerManager::RefreshAllAvatars(bool force) {
    for (const auto& player : m_SocialPlayers)
        player->UpdateAvatar(force);
}

void cSocialPlayerManager::RefreshAllAvatarsForSocialService(eSocialType socialType, bool force) {
    for (const auto& player : m_SocialPlayers)
        if (player->IsConnectedToSocialService(socialType))
            player->UpdateAvatar(force);
}

} // namespace Vantor::VQSocial
