#pragma once

#include "framework/savedata/cSaveDataComponent.h"

#include <array>

namespace Vantor::SaveData {

/// Keeps the progress of the twelve achievements, and hands it to the game services.
class cSaveDataComponent_Achievements final : public cSaveDataComponent {
public:
    struct cAchievements {
        enum class eAchievements {
            UNLOCK_ALL_BRONZE_BOARDS,
            UNLOCK_ALL_SILVER_BOARDS,
            UNLOCK_ALL_GOLD_BOARDS,
            UNLOCK_ALL_PLATINUM_BOARDS,
            UNLOCK_ALL_DIAMOND_BOARDS,
            UNLOCK_A_PREMIUM_CHARACTER,
            UNLOCK_A_CHARACTER,
            UNLOCK_15_CHARACTERS,
            UNLOCK_ALL_CHARACTERS_AND_BOARDS,
            UNLOCK_A_BOARD,
            UNLOCK_8_BOARDS,
            UNLOCK_ALL_BOARDS,
            ACHIEVEMENT_COUNT
        };
        static constexpr size_t COUNT = static_cast<size_t>(eAchievements::ACHIEVEMENT_COUNT);

        /// The game services' ids, in the order above.
        static constexpr std::array<const char*, COUNT + 1> achievementIDs_google{"plm_boards_bronze_",
                                                                                  "plm_boards_silver_",
                                                                                  "plm_boards_gold___",
                                                                                  "plm_boards_platin_",
                                                                                  "plm_boards_diamond",
                                                                                  "plm_riders_premium",
                                                                                  "plm_riders_first__",
                                                                                  "plm_riders_fifteen",
                                                                                  "plm_all_collected_",
                                                                                  "plm_boards_first__",
                                                                                  "plm_boards_eight__",
                                                                                  "plm_boards_all____",
                                                                                  "invalid"};
        static const auto& achievementIDs() { return achievementIDs_google; }
    };
    using eAchievements = cAchievements::eAchievements;

    class cSaveDataAchievements final : public cSaveData {
    public:
        /// Percent, by `eAchievements`.
        std::array<float, 128> m_AchievementProgressData{};

    private:
        std::string_view ClassName() const override;
        std::vector<platform::nrbf::Member> Members() override;
        void DropImpossibleValues() override;
    };

    static engine::Ref<cSaveDataComponent_Achievements> GetInstance() { return m_sInstance; }
    cSaveDataAchievements* GetSaveData() const { return SaveDataAs<cSaveDataAchievements>(); }
    /// Makes an empty record when there is none.
    void Load();

    /// `progress` is a fraction. Answers whether the stored progress changed.
    bool SetAchievementProgress(eAchievements achievement, float progress, bool forceSubmit);
    /// Marks the achievement as reached without submitting it. Answers whether that is news.
    bool Complete(eAchievements achievement) { return SetAchievementProgress(achievement, 1, false); }
    /// Those that changed since they were last submitted.
    void SubmitAchievements();
    /// Every one with progress, for a player who was signed out when it was made.
    void ResubmitCompletedAchievements();

    static inline engine::Ref<cSaveDataComponent_Achievements> m_sInstance;

private:
    using Selection = std::array<bool, cAchievements::COUNT>;

    void OnCreate() override { BecomeInstance(m_sInstance); }
    std::unique_ptr<cSaveData> CreateSaveData() const override { return std::make_unique<cSaveDataAchievements>(); }
    void Submit(const Selection& selection) const;

    Selection m_bAchievementChanged{};
};

} // namespace Vantor::SaveData
