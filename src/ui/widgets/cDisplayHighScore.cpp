/*
 * Writes the higher of the temporary score stat and the leaderboard score into a text, once per
 * enabling. A score that changes while the object stays active shows only after it is enabled
 * again.
 */
#include "ui/widgets/cDisplayHighScore.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "framework/social/cSocialPlayer.h"
#include "framework/social/cSocialPlayerManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"

using namespace engine;

void cDisplayHighScore::OnEnable() {
    if (!m_Text)
        m_Text = GetObject().Get<Text>();
    const char* missing = !Hub()->m_SocialManager()    ? "Can't find social player manager"
                          : !Hub()->m_SaveDataPlayer() ? "Player Save Data cant be found"
                          : !m_Text                    ? "Can't find Text Component"
                                                       : nullptr;
    // With any of the three missing, the first one found is logged and the text keeps what it had.
    if (missing) {
        Log::Error("{} ({})", missing, GetObject().Name());
        return;
    }
    using Stats = cSaveDataComponent_Stats;
    // With 120 in the run and 100 on the board, 120 is shown.
    const int runScore =
        Hub()->m_SaveDataStats()->GetStatAsInt(Stats::eStats::PLAYER_SCORE, Stats::eStatType::TEMP_STAT);
    m_Text->SetFormatted("{0}", std::max(runScore, Hub()->m_SocialManager()->GetMe()->GetHighscore(m_LeaderboardName)));
}
