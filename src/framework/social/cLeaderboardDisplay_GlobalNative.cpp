/*
 * Replaces the request, refresh and fill stages of the base class and keeps its queue, row pool
 * and placing. A request drops the global players held and asks the service for new scores; the
 * queued refresh later lays out whoever has arrived by then. Nothing is sorted here, since the
 * ranks come from the players and not from the row index.
 */
#include "framework/social/cLeaderboardDisplay_GlobalNative.h"

#include "framework/social/cAvatarDisplay.h"
#include "framework/social/cNativeSocial.h"
#include "framework/social/cSocialPlayer.h"

using namespace engine;

namespace Vantor::VQSocial {

void cLeaderboardDisplay_GlobalNative::RequestRefresh(bool force) {
    QueueRefresh(force);
    auto* leaderboard = cNativeSocial::g_Agent->GetLeaderboardWithName(
        m_LeaderboardName, false, NativeSocialAgent::ePlayerScope::COLLECTION_GLOBAL);
    // Returning before the clear keeps the players already held, and the queued refresh shows them
    // again.
    if (!leaderboard)
        return;
    cSocialPlayerManager::m_Instance->ClearGlobalNativePlayers();
    leaderboard->ForceAllowRefresh();
    cNativeSocial::g_Agent->GetLeaderboardScores(leaderboard);
}

void cLeaderboardDisplay_GlobalNative::RefreshLeaderboard() {
    if (!cSocialPlayerManager::m_Instance) {
        HideRows();
        return;
    }
    // At least one row is laid out, so that an empty leaderboard still has a place for the local
    // player.
    LayOutRows(
        std::max(cSocialPlayerManager::m_Instance->GetNumberOfGlobalNativeSocialPlayers(m_bNeedToAddMeAtEnd), 1));
    ShowIncentive(eSocialType::SOCIAL_NATIVE);
    CountRefresh();
}

void cLeaderboardDisplay_GlobalNative::PopulateLeaderboard(int numDisplayItemsNeeded) {
    constexpr int NONE = cSocialPlayerScores::NONE;
    const cSocialPlayerManager& players = *cSocialPlayerManager::m_Instance;
    const auto displayType = static_cast<int>(m_DisplayType);
    m_NumActiveItems = 0;
    for (int index = 0; index < numDisplayItemsNeeded && index < std::ssize(m_LeaderboardItems); ++index) {
        cAvatarDisplay& row = *m_LeaderboardItems[index];
        // A count of 1 is also what RefreshLeaderboard passes when nobody is listed, so the row
        // shows the local player, with rank 1 and the score from their own leaderboard.
        if (numDisplayItemsNeeded == 1) {
            row.SetVisible(true);
            row.ChangeSocialPlayer(players.m_Me, eSocialType::SOCIAL_SELF, 1, displayType,
                                   m_GetMyHighscoreFromLeaderboardName, 0);
            return;
        }
        const Ref<cSocialPlayer> player = players.GetPlayerAtIndexForGlobalNativeService(index);
        // The row stays hidden, as LayOutRows left it, and is not counted.
        if (!player)
            continue;
        int rank = player->GetRank(m_LeaderboardName, 0);
        // The score is copied across before the row is given the player, and the rank then comes
        // from the manager instead of the player's entry for this leaderboard.
        if (player == players.m_Me && !m_GetMyHighscoreFromLeaderboardName.empty()) {
            player->SetScoreFromExternalSource(player->GetHighscore(m_GetMyHighscoreFromLeaderboardName),
                                               m_LeaderboardName, 0, NONE, NONE, true, false);
            rank = players.m_MyGlobalNativeRank;
        }
        row.SetVisible(true);
        row.ChangeSocialPlayer(player, eSocialType::SOCIAL_NATIVE, rank, displayType, m_LeaderboardName, 0);
        ++m_NumActiveItems;
    }
}

} // namespace Vantor::VQSocial
