#pragma once

#include "framework/savedata/cSaveDataComponent.h"

#include <array>

/// The player's statistics and the number of completed runs. Play raises a statistic's temporary value; a commit adds
/// its whole part to the saved total and makes it the previous value. Only totals outlive a restart.
class cSaveDataComponent_Stats final : public Vantor::SaveData::cSaveDataComponent {
public:
    enum class eStats {
        PLAYER_SCORE,
        POINTS_DISTANCE,
        VIDEO_CONTINUE,
        LOCKER_GAMES_PLAYED,
        LOCKER_GAMES_SINCE_WIN,
        LOCKER_KEYS_COLLECTED,
        VIDEO_LOCKER,
        LEVELS_COMPLETED,
        STAT_COUNT
    };
    enum class eStatType { TEMP_STAT, SAVE_STAT, PREVIOUS_TEMP_STAT };

    class cSaveDataStats final : public cSaveData {
    public:
        static constexpr size_t m_NumStats = 50;

        void ResetToDefault() { *this = {}; }
        void FixSaveData() {}
        /// The previous values become the temporary ones, or 0 with `resetPrevious`.
        void ResetTempStats(bool resetPrevious);
        void SetTempStat(eStats stat, float value, bool overwriteSaved);
        void IncreaseTempStat(eStats stat, float amount);
        float GetStatAsFloat(eStats stat, eStatType type) const;
        int GetStatAsInt(eStats stat, eStatType type) const;
        /// Saves the game.
        void CommitStatsToSaveData();
        /// The commit at the end of a run: also counts the run and resubmits the achievements.
        void CommitStatsToSaveDataWithAchievements();
        int GetNumberOfCompletedRuns() const { return m_nNumberOfCompletedRuns; }
        void SetNumberOfCompletedRuns(int runs) { m_nNumberOfCompletedRuns = runs; }

        std::array<float, m_NumStats> m_TempStats{};
        std::array<float, m_NumStats> m_PreviousTempStats{};
        int m_nNumberOfCompletedRuns = 0;
        std::array<float, m_NumStats> m_SaveStats{};

    private:
        std::string_view ClassName() const override { return "cSaveDataComponent_Stats+cSaveDataStats"; }
        std::vector<platform::nrbf::Member> Members() override;
        void DropImpossibleValues() override;
    };

    static engine::Ref<cSaveDataComponent_Stats> GetInstance() { return m_sInstance; }
    cSaveDataStats* GetSaveData() const { return SaveDataAs<cSaveDataStats>(); }

    int GetNumberOfCompletedRuns() const { return GetSaveData()->GetNumberOfCompletedRuns(); }
    void SetTempStat(eStats stat, float value, bool overwrite) { GetSaveData()->SetTempStat(stat, value, overwrite); }
    void IncreaseTempStat(eStats stat, float amount) { GetSaveData()->IncreaseTempStat(stat, amount); }
    int GetStatAsInt(eStats stat, eStatType type) const { return GetSaveData()->GetStatAsInt(stat, type); }
    float GetStatAsFloat(eStats stat, eStatType type) const { return GetSaveData()->GetStatAsFloat(stat, type); }
    void ResetTempStats() { GetSaveData()->ResetTempStats(false); }
    void CommitStatsToSaveData() { GetSaveData()->CommitStatsToSaveData(); }
    void CommitStatsToSaveDataWithAchievements() { GetSaveData()->CommitStatsToSaveDataWithAchievements(); }

    static inline engine::Ref<cSaveDataComponent_Stats> m_sInstance;

private:
    void OnCreate() override { BecomeInstance(m_sInstance); }
    std::unique_ptr<cSaveData> CreateSaveData() const override { return std::make_unique<cSaveDataStats>(); }
    void AfterLoad() override { GetSaveData()->ResetTempStats(true); }
    void BeforeDelete() override { GetSaveData()->ResetToDefault(); }
    void AfterDelete() override;
};
