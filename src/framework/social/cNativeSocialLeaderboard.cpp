/*
 * Limits score loading by comparing the time since the last load with a minimum period.
 */
#include "framework/social/cNativeSocialLeaderboard.h"

#include "engine/core/Clock.h"

using namespace engine;

namespace Vantor::VQSocial {

bool cNativeSocialLeaderboard::CanLeaderboardBeRefreshed() const {
    return m_TimesRefreshed == 0 || Clock::Now() - m_LastRefreshedTimestamp > m_TimeBetweenRefreshes;
}

void cNativeSocialLeaderboard::LeaderboardHasRefreshed() {
    ++m_TimesRefreshed;
    m_LastRefreshedTimestamp = Clock::Now();
}

void cNativeSocialLeaderboard::ForceAllowRefresh() {
    // At 1000 with a period of 120 the stamp becomes 880, so the check passes once the clock moves
    // beyond 1000.
    m_LastRefreshedTimestamp = Clock::Now() - m_TimeBetweenRefreshes;
}

} // namespace Vantor::VQSocial
