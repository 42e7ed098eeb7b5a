/*
 * Keeps a run's score, counters and gems and passes them on when the run ends. Init comes first,
 * since the live score and the stage totals read the linked stage record without checking it.
 * StartNewRun then resets the numbers, AdvanceToNextLevel folds in each completed stage, and
 * SetRunFinished folds in the last one before it reports the result. Until a stage is folded in,
 * its points exist only in the stage record, and GetLiveScore adds the two.
 */
#include "game/ride/cRunData.h"

#include "engine/math/Math.h"
#include "framework/ratings/cRateMeManager.h"
#include "framework/ratings/cRateMeRules_Tundrel.h"
#include "framework/social/cSocialPlayerManager.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/VantStore.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "game/ride/cLevelData.h"
#include "ui/hud/cUIGateDirectionIcon.h"

using namespace engine;
using eBoardStat = cSnowboardUnlockManager::eStats;

namespace {

constexpr int GEM_FACTOR = 2;
constexpr int UNLIMITED_VIDEOS = -1;
/// A player who has come this far is likely to rate the game well.
constexpr int STAGE_WORTH_A_RATING = 3;

void FillWithChance(cShuffleBag<bool>& bag, int percent) {
    // A chance of 30 puts in 30 entries of true and 70 of false; 0 or less gives only false, and
    // 100 or more only true.
    for (int i = 0; i < 100; ++i)
        bag.Add(i < percent);
}

void AllowAskingForRating() {
    const auto rateMe = Hub()->m_RateMeManager();
    // Without a manager, or with rules of another kind, nothing happens.
    if (const auto rules = rateMe ? rateMe->GetRateMeRules().As<cRateMeRules_Tundrel>() : nullptr)
        rules->m_PassedAdditionalConditions = true;
}

} // namespace

void cRunData::Init(cLevelData* levelData) {
    m_LevelData = levelData;
    const cTweakablesManager& tweakables = *Hub()->m_TweakablesManager;
    FillWithChance(m_SpawnFirstGem, tweakables.m_nSpawnFirstGemPercentage);
    FillWithChance(m_SpawnSecondGem, tweakables.m_nSpawnSecondGemPercentage);
    FillWithChance(m_SpawnThirdGem, tweakables.m_nSpawnThirdGemPercentage);
}

void cRunData::StartNewRun() {
    m_nLevel = 1;
    m_fScore = 0.0f;
    m_nScoreMultiplier = 1;
    m_bHighScoreAchieved = false;
    m_nRunGrindrails = m_nRunRamps = m_nRunGatesHit = 0;

    m_nGemDoublerMutliplier = GEM_FACTOR;
    // Gems not yet given to the store are forgotten here, so ApplyLocallyCollectedGems must have
    // run before a new run starts.
    m_nGemsCollectedThisRun = m_nCollectedGemsAplliedThisRun = 0;
    m_nWatchToContinueUsed = 0;
    m_nContinueGemsPrice = Hub()->m_TweakablesManager->m_nContinueGemsPrice;

    if (const auto gateIcon = Hub()->m_MountainManager->m_UiGateIcon)
        gateIcon->UpdateMultiplierText();
}

int cRunData::GetLiveScore() const {
    return ToInt(m_fScore + m_LevelData->m_fScore);
}

bool cRunData::ShouldSpawnGemThisLevel() {
    const std::array bags{&m_SpawnFirstGem, &m_SpawnSecondGem, &m_SpawnThirdGem};
    const auto gems = static_cast<size_t>(m_nGemsCollectedThisRun);
    // The number of gems held picks the bag. From three on, the size test fails first, so no bag
    // is drawn from and no gem appears.
    return gems < bags.size() && bags[gems]->GetNext();
}

void cRunData::ApplyLocallyCollectedGems() {
    if (m_nGemsCollectedThisRun <= 0)
        return;
    // Marked first: the gem counters hear of the new balance at once, and add what is still unapplied to it.
    const int gems = GetUnappliedCollectedGems();
    // The amount has to be read before this line, which brings the unapplied count to 0. With 6
    // collected and 4 given earlier, the store gets 2.
    m_nCollectedGemsAplliedThisRun = m_nGemsCollectedThisRun;
    Hub()->m_StoreManager()->GiveItemForFree(Vantor::Store::VantStore::GEMS_CURRENCY_ITEM_ID, gems,
                                             "Local stored gems collected during run", false);
}

void cRunData::ContinueForGems() {
    // A price of 4 becomes 8, then 16, until StartNewRun restores the tunable one.
    m_nContinueGemsPrice = ToInt(2.0 * m_nContinueGemsPrice);
}

bool cRunData::CanContinueForAds() const {
    const int allowed = Hub()->m_TweakablesManager->m_nWatchToContinueAllowedCount;
    // With 2 allowed, the answer is yes after 0 or 1 videos and no after 2; with 0 allowed it is
    // always no.
    return allowed == UNLIMITED_VIDEOS || m_nWatchToContinueUsed < allowed;
}

void cRunData::AddLevelToRun() {
    m_fScore += m_LevelData->m_fScore;
    m_nRunGrindrails += m_LevelData->m_nLevelGrindrails;
    m_nRunRamps += m_LevelData->m_nLevelRamps;
    m_nRunGatesHit += m_LevelData->m_nLevelGatesHit;
    // Otherwise the live score would count the stage twice until the next one starts.
    m_LevelData->StartNewLevel();
}

void cRunData::AdvanceToNextLevel() {
    AddLevelToRun();
    if (!Hub()->m_MountainManager->IsIntroTutorial())
        ++m_nLevel;
    // Tested after the increase, so completing stage 2 is enough. A tutorial stage still adds its
    // score and counters above, but leaves the stage number alone.
    if (m_nLevel >= STAGE_WORTH_A_RATING)
        AllowAskingForRating();
}

// Call this once for each run: the run's totals stay in place afterwards, so a second call would
// add them to the boards' running goals again.
void cRunData::SetRunFinished() {
    ApplyLocallyCollectedGems();
    // The stage in which the run ended must be added before the score is read, or its points would
    // be missing from everything below.
    AddLevelToRun();

    const int score = ToInt(m_fScore);
    RecordHighScore(score);
    RecordBoardGoals(score);
    ++Hub()->m_SaveDataPlayer()->GetSaveData()->m_nFreeGemsGameCount;
    // This also counts the run and saves all of the above.
    Hub()->m_SaveDataStats()->CommitStatsToSaveDataWithAchievements();
    Hub()->m_SocialManager()->UpdateMyScore(score, "Main", 0, 0);
}

void cRunData::RecordHighScore(int score) {
    // This is a reference into the save data, so the old best is copied out before it is
    // overwritten. Equalling the best does not count: with a best of 500, 500 changes nothing and
    // 501 becomes the new best.
    int& best = Hub()->m_SaveDataPlayer()->GetSaveData()->m_HighScore;
    m_fPreviousBestScore = static_cast<float>(best);
    m_bHighScoreAchieved = score > best;
    if (!m_bHighScoreAchieved)
        return;
    best = score;
    Hub()->m_SnowboardUnlockManager->TryIncreaseTrackedStat(eBoardStat::GOLD_1_HIGH_SCORE, 1);
    AllowAskingForRating();
}

void cRunData::RecordBoardGoals(int score) const {
    cSnowboardUnlockManager& boards = *Hub()->m_SnowboardUnlockManager;
    // Goals for a single run are set to this run's value, while goals that build up over many runs
    // are increased by it. Grind rails feed one of each kind.
    boards.TrySetTrackedStat(eBoardStat::PLATINUM_1_MULTIPLIER_PER_RUN, m_nScoreMultiplier, true);
    boards.TryIncreaseTrackedStat(eBoardStat::BRONZE_1_TOTAL_POINTS, score);
    boards.TrySetTrackedStat(eBoardStat::DIAMOND_1_POINTS_PER_RUN, score, true);
    boards.TryIncreaseTrackedStat(eBoardStat::BRONZE_3_GAMES_PLAYED, 1);
    boards.TrySetTrackedStat(eBoardStat::SILVER_1_GRIND_RAILS, m_nRunGrindrails, true);
    boards.TryIncreaseTrackedStat(eBoardStat::PLATINUM_3_GRIND_RAILS, m_nRunGrindrails);
    boards.TryIncreaseTrackedStat(eBoardStat::GOLD_3_HIT_RAMPS, m_nRunRamps);
    boards.TryIncreaseTrackedStat(eBoardStat::PLATINUM_2_GO_THROUGH_GATES, m_nRunGatesHit);
}
