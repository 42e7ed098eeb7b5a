#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

#include <array>
#include <string>
#include <vector>

class cBoardStoreTutorial;
class cBoardTierSetup;
class cGoalCalloutPopup;
class cGoalCalloutPopupTitleScreen;

namespace Vantor::RemoteData {
class cRemoteData;
}

/// The fifteen boards, in five tiers of three. Owning characters opens a tier; inside an open tier each board tracks
/// one statistic, and can be claimed once that reaches its criterion. States and statistics are in the player record.
class cSnowboardUnlockManager final : public engine::Component {
public:
    enum class eTier { NOT_SET = -1, BRONZE, SILVER, GOLD, PLATINUM, DIAMOND, COUNT };
    enum class eBoard { NOT_SET = -1, LEFT, MIDDLE, RIGHT, COUNT };

    /// One for each board: tier * 3 + board.
    enum class eStats {
        BRONZE_1_TOTAL_POINTS,
        BRONZE_2_CHARACTER_SHARE,
        BRONZE_3_GAMES_PLAYED,
        SILVER_1_GRIND_RAILS,
        SILVER_2_CHARACTER_SHARE,
        SILVER_3_TRICKS_TOTAL,
        GOLD_1_HIGH_SCORE,
        GOLD_2_FREE_GIFTS,
        GOLD_3_HIT_RAMPS,
        PLATINUM_1_MULTIPLIER_PER_RUN,
        PLATINUM_2_GO_THROUGH_GATES,
        PLATINUM_3_GRIND_RAILS,
        DIAMOND_1_POINTS_PER_RUN,
        DIAMOND_2_LAND_JUMPS,
        DIAMOND_3_DUPLICATE_CHARACTER,
        MAX_STATS = 45
    };

    static constexpr std::array TIERS{eTier::BRONZE, eTier::SILVER, eTier::GOLD, eTier::PLATINUM, eTier::DIAMOND};
    static constexpr std::array BOARDS{eBoard::LEFT, eBoard::MIDDLE, eBoard::RIGHT};
    /// A board's code is its tier times this, plus its place in the tier; -1 is the default board.
    static constexpr int EQUIPPED_MUTLIPLIER = 1000;

    struct sTierAndBoard {
        bool IsBoard() const {
            return static_cast<size_t>(m_Tier) < TIERS.size() && static_cast<size_t>(m_Board) < BOARDS.size();
        }
        auto operator<=>(const sTierAndBoard&) const = default;

        eTier m_Tier = eTier::NOT_SET;
        eBoard m_Board = eBoard::NOT_SET;
    };

    struct sBoard {
        std::string m_Name;
        /// Gems.
        int m_nReward = 0;
        int m_nUnlockCritieria = 0;
        bool m_bUnlocked = false;
        engine::Template m_Model;
    };

    struct sTierData {
        /// Counts premium characters rather than all of them.
        bool m_bUnlockForPremiumCharacters = false;
        int m_nCharactersToUnlock = 0;
        std::array<sBoard, BOARDS.size()> m_Boards;
    };

    // Tiers

    const sTierData& GetTierData(eTier tier) const { return m_TierData.at(static_cast<size_t>(tier)); }
    bool IsTierUnlocked(eTier tier) const;
    /// How many more characters, of the kind that it counts, the tier needs.
    int GetCharactersMissing(eTier tier) const;
    bool WasTierSeen(eTier tier) const;
    void SetTierSeenAfterUnlock(eTier tier);

    // Earning boards

    /// A board waits to be claimed, or an open tier has not been looked at.
    bool IsAnyBoardUnclaimed() const;
    /// The first open tier with a board to claim, or `NOT_SET`.
    eTier ChooseTierForBoardStoreTutorial() const;
    /// The first board of the tier that waits to be claimed, or `NOT_SET`.
    eBoard FindUnclaimedBoard(eTier tier) const;
    /// The locked boards of the open tiers.
    void GetLockedBoards(std::vector<sTierAndBoard>& boards) const;
    /// Makes every board claimable that has met its criterion.
    void ProcessTrackedUnlocks();
    /// Whether the board's statistic has reached its criterion.
    bool ProcessBoardUnlock(eTier tier, eBoard board) const;
    /// With the whole roster owned there is nobody left to share, so the sharing boards count as earned.
    void CheckShareSnowboardsUnlock();

    // Statistics, which move only while their tier is open

    static eStats GetTrackedStat(sTierAndBoard board);
    static bool TryGetTierAndBoardFromStat(eStats stat, sTierAndBoard& board);
    static bool IsTrackedStatCumulative(eStats stat);
    bool TryIncreaseTrackedStat(eStats stat, int amount);
    bool TrySetTrackedStat(eStats stat, int value, bool useMax);
    /// The number to show in a board's goal: what is left of a cumulative criterion, otherwise all of it.
    int GetRemainingCriteria(sTierAndBoard board) const;

    // Board data

    const sBoard& GetBoard(sTierAndBoard board) const;
    const std::string& GetBoardName(eTier tier, eBoard board) const { return GetBoard({tier, board}).m_Name; }
    const engine::Template& GetBoardObject(sTierAndBoard board) const { return GetBoard(board).m_Model; }
    int GetRewardForUnlock(eTier tier, eBoard board) const { return GetBoard({tier, board}).m_nReward; }
    static std::string GetTierName(int tier);
    /// These two are localised, with a {0} for the count.
    std::string GetTierUnlockCriteria(eTier tier) const;
    static std::string GetBoardUnlockCriteria(eTier tier, eBoard board);

    // The equipped board

    static sTierAndBoard DecodeBoard(int code);
    void EquipBoard(eTier tier, eBoard board);
    sTierAndBoard GetEquippedBoardAndTier() const { return DecodeBoard(m_nBoardEquipped); }
    bool IsBoardEquipped(eTier tier, eBoard board) const;
    const engine::Template& GetEquippedBoardObject() const;

    // The board store

    void SetStoreButtonsLocked(bool locked);
    void RefreshBoardUI(eTier tier, eBoard board);

    engine::Template m_DefaultBoardModel;
    std::array<sTierData, TIERS.size()> m_TierData;

    /// These register themselves.
    std::array<engine::Ref<cBoardTierSetup>, TIERS.size()> m_BoardTierSetup;
    engine::Ref<cGoalCalloutPopup> m_GoalCalloutPopup;
    engine::Ref<cGoalCalloutPopupTitleScreen> m_GoalCalloutPopupTitleScreen;
    engine::Ref<cBoardStoreTutorial> m_BoardStoreTutorialScreen;

private:
    /// These add up over runs; the others keep a best value, or count something rare.
    static constexpr std::array m_StatsCumulative{
        eStats::BRONZE_1_TOTAL_POINTS,  eStats::BRONZE_3_GAMES_PLAYED, eStats::SILVER_3_TRICKS_TOTAL,
        eStats::GOLD_2_FREE_GIFTS,      eStats::GOLD_3_HIT_RAMPS,      eStats::PLATINUM_2_GO_THROUGH_GATES,
        eStats::PLATINUM_3_GRIND_RAILS, eStats::DIAMOND_2_LAND_JUMPS,
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnRemoteData(Vantor::RemoteData::cRemoteData& data, const std::string& setName);
    bool IsStatTracked(eStats stat) const;

    int m_nBoardEquipped = -1;
};
