/*
 * Checks one notification rule at a time against the current social state, and picks up the names
 * the notification text will need. PassRule reads the social manager once, then answers from its
 * connection, friend count or leaderboard. The login rules may fill playerName and the ranking
 * rules friendName; other rules leave both alone, so the same strings can be passed through a
 * whole list of rules. Ranking rules also re-sort the manager's shared player list.
 */
#include "framework/notifications/cUserNotificationManager.h"

#include "framework/social/cSocialPlayer.h"
#include "framework/social/cSocialPlayerManager.h"

using namespace Vantor::VQSocial;

namespace Vantor {
namespace {

using Rule = cUserNotificationManager::cNotificationRule;
using Player = cSocialPlayerManager::Player;
using enum cUserNotificationManager::eNotificationRule;
using enum eSocialType;

/// From Facebook, else from the game services. False, leaving `name` alone, for a player on neither, no player, or
/// an empty name there: a network may give one, and a text that needs a name cannot do without it.
bool TakeFirstName(const Player& player, std::string& name) {
    // Facebook is tried first and settles the matter: a player connected there with an empty first
    // name gives false, and the game service is not asked.
    for (const eSocialType service : {SOCIAL_FACEBOOK, SOCIAL_NATIVE}) {
        if (player && player->IsConnectedToSocialService(service)) {
            std::string firstName = player->GetFirstName(service);
            if (firstName.empty())
                return false;
            name = std::move(firstName);
            return true;
        }
    }
    return false;
}

/// The rules on who leads name the runner-up when the player does, and otherwise the leader.
bool PassRankingRule(cUserNotificationManager::eNotificationRule rule, cSocialPlayerManager& social,
                     const std::string& leaderboardName, std::string& friendName) {
    const bool onFacebook =
        rule == REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD || rule == REQUIRE_NOT_TOP_OF_FACEBOOK_LEADERBOARD;
    const bool mustLead = rule == REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD || rule == REQUIRE_TOP_OF_LEADEROARD;
    const auto placed = [&](int index) {
        return onFacebook ? social.GetPlayerAtIndexForSocialService(index, SOCIAL_FACEBOOK)
                          : social.GetPlayerAtIndex(index);
    };
    // The sort must come before the lookups by index, which rely on the order it leaves for this
    // leaderboard.
    social.SortListByScore(leaderboardName, 0, cSocialPlayerManager::eEqualResult::ME_FIRST);
    const bool leads = placed(0) == social.GetMe();
    // A player in first place passes a "top" rule with the name from index 1; one in third place
    // passes a "not top" rule with the name from index 0. Without a usable name the rule fails,
    // even if the ranking fits.
    return leads == mustLead && TakeFirstName(placed(leads ? 1 : 0), friendName);
}

} // namespace

bool Rule::PassRule(const std::string& leaderboardName, std::string& playerName, std::string& friendName) const {
    const engine::Ref<cSocialPlayerManager> social = cSocialPlayerManager::m_Instance;
    const bool onFacebook = social && social->IsConnetedToFacebook();
    // A non-null mode also proves that the manager exists, so the cases below that test mode first
    // can use social without a check of its own.
    const cLeaderboardModes* mode = social ? social->GetLeaderboardMode(leaderboardName) : nullptr;

    switch (m_Rules) {
    case REQUIRE_NO_FACEBOOK_LOGIN:
        return !onFacebook;
    case REQUIRE_FACEBOOK_LOGIN:
        return onFacebook && TakeFirstName(social->GetMe(), playerName);
    case REQUIRE_ANY_SOCIAL_LOGIN:
        // A count of 1 still means no login here, matching REQUIRE_NO_SOCIAL_LOGIN below. Unlike
        // the Facebook rule, this one passes even when no name is found.
        if (GetNumberOfConnectedServices() > 1) {
            TakeFirstName(social->GetMe(), playerName);
            return true;
        }
        return false;
    case REQUIRE_NO_SOCIAL_LOGIN:
        return GetNumberOfConnectedServices() <= 1;
    case REQUIRE_WEEKLY_TOURNAMENT:
        return mode && mode->m_IsWeeklyTournament;
    case REQUIRE_NO_FRIENDS_ON_FACEBOOK:
        // The count must be exactly 1, so a count of 0 fails both this rule and the next.
        return mode && social->GetNumberOfSocialPlayersForSocialService(SOCIAL_FACEBOOK) == 1;
    case REQUIRE_AT_LEAST_1_FACEBOOK_FRIEND:
        return mode && social->GetNumberOfSocialPlayersForSocialService(SOCIAL_FACEBOOK) > 1;
    case REQUIRE_NO_FRIENDS_AT_ALL_IN_ANY_SERVICE:
        // Without a leaderboard mode this passes, whereas the Facebook version above fails.
        return !mode || social->GetNumberOfSocialPlayers() <= 1;
    case REQUIRE_AT_LEAST_1_FRIEND_ON_ANY_SERVICE:
        return mode && social->GetNumberOfSocialPlayers() > 1;
    case REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD:
    case REQUIRE_NOT_TOP_OF_FACEBOOK_LEADERBOARD:
    case REQUIRE_TOP_OF_LEADEROARD:
    case REQUIRE_NOT_TOP_OF_LEADERBOARD:
        return mode && PassRankingRule(m_Rules, *social, leaderboardName, friendName);
    }
    return true;
}

int Rule::GetNumberOfConnectedServices() {
    const auto& social = cSocialPlayerManager::m_Instance;
    return social ? social->GetMe()->GetNumberOfSocialServices() : 0;
}

} // namespace Vantor
