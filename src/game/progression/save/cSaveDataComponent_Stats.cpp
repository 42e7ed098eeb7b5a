/*
 * Moves statistics between three arrays that share one index: the current values, the previous
 * ones and the saved totals. Writers check the index against the named statistics, while readers
 * rely on `at`. A commit depends on its order: totals first, then the shift to the previous
 * values, then the save.
 */
#include "game/progression/save/cSaveDataComponent_Stats.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "framework/savedata/cSaveDataComponent_Achievements.h"
#include "framework/savedata/cSaveDataManager.h"
#include "framework/social/cSocialPlayer.h"
#include "framework/social/cSocialPlayerManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace Vantor::SaveData;
using Stats = cSaveDataComponent_Stats::cSaveDataStats;

namespace {

size_t IndexOf(cSaveDataComponent_Stats::eStats stat) {
    return static_cast<size_t>(stat);
}

// The limit is the 8 named statistics, not the 50 slots of the arrays. A negative value turns into
// a huge index and fails as well.
bool CheckBounds(cSaveDataComponent_Stats::eStats stat) {
    const bool inBounds = IndexOf(stat) < IndexOf(cSaveDataComponent_Stats::eStats::STAT_COUNT);
    if (!inBounds)
        Log::Error("Trying to access an out of bounds stat");
    return inBounds;
}

} // namespace

std::vector<platform::nrbf::Member> Stats::Members() {
    return {{"m_TempStats", m_TempStats},
            {"m_PreviousTempStats", m_PreviousTempStats},
            {"m_nNumberOfCompletedRuns", &m_nNumberOfCompletedRuns},
            {"m_SaveStats", m_SaveStats}};
}

void Stats::DropImpossibleValues() {
    // Play only ever raises a statistic from 0, and a commit adds whole amounts to the totals.
    m_nNumberOfCompletedRuns = std::max(m_nNumberOfCompletedRuns, 0);
    for (auto* values : {&m_TempStats, &m_PreviousTempStats})
        for (float& value : *values)
            value = std::max(value, 0.0f);
    // Totals lose any fraction here, 12.7 becoming 12, while the temporary values above may keep
    // theirs.
    for (float& total : m_SaveStats)
        total = std::max(std::trunc(total), 0.0f);
}

// The copy must precede the fill, or the previous values would be zeros. AfterLoad passes true, so
// neither array keeps anything from the loaded file.
void Stats::ResetTempStats(bool resetPrevious) {
    m_PreviousTempStats = m_TempStats;
    m_TempStats.fill(0);
    if (resetPrevious)
        m_PreviousTempStats.fill(0);
}

// `overwriteSaved` replaces the total instead of adding to it. An unknown statistic is logged and
// ignored, and nothing is saved here.
void Stats::SetTempStat(eStats stat, float value, bool overwriteSaved) {
    if (!CheckBounds(stat))
        return;
    m_TempStats[IndexOf(stat)] = value;
    if (overwriteSaved)
        m_SaveStats[IndexOf(stat)] = value;
}

void Stats::IncreaseTempStat(eStats stat, float amount) {
    if (CheckBounds(stat))
        m_TempStats[IndexOf(stat)] += amount;
}

// An index beyond the array makes `at` throw. The log and the 0 below the switch are reached only
// by a type that is not one of the three enumerators.
float Stats::GetStatAsFloat(eStats stat, eStatType type) const {
    switch (type) {
    case eStatType::TEMP_STAT:
        return m_TempStats.at(IndexOf(stat));
    case eStatType::SAVE_STAT:
        return m_SaveStats.at(IndexOf(stat));
    case eStatType::PREVIOUS_TEMP_STAT:
        return m_PreviousTempStats.at(IndexOf(stat));
    }
    Log::Error("Trying to access an undefined stat: {}", static_cast<int>(stat));
    return 0;
}

int Stats::GetStatAsInt(eStats stat, eStatType type) const {
    return ToInt(GetStatAsFloat(stat, type));
}

// Each commit makes its amounts whole before adding, so two commits of 10.4 raise a total by 20,
// not 20.8. All 50 slots are walked, named or not.
void Stats::CommitStatsToSaveData() {
    for (size_t index = 0; index < m_NumStats; ++index)
        m_SaveStats[index] += static_cast<float>(ToInt(m_TempStats[index]));
    // Clearing the temporary values keeps a second commit from adding them again; false preserves
    // them as the previous values.
    ResetTempStats(false);
    cSaveDataManager::GetInstance()->SaveGame();
}

void Stats::CommitStatsToSaveDataWithAchievements() {
    // Counted before the commit, because the commit saves the game and the file would otherwise
    // lack this run.
    m_nNumberOfCompletedRuns = SaturatingAdd(m_nNumberOfCompletedRuns, 1);
    CommitStatsToSaveData();
    if (const auto achievements = cSaveDataComponent_Achievements::GetInstance())
        achievements->ResubmitCompletedAchievements();
}

// Without a social player manager there is nothing further to reset; BeforeDelete has already
// cleared the statistics.
void cSaveDataComponent_Stats::AfterDelete() {
    if (const auto players = Vantor::VQSocial::cSocialPlayerManager::m_Instance)
        players->GetMe()->ResetAllData();
}
