#pragma once

#include "engine/core/Clock.h"
#include "framework/savedata/cSaveDataComponent.h"
#include "game/progression/cSnowboardUnlockManager.h"

#include <array>

/// The player's progress outside the store's balances: settings, boards, the best score, gifts and the premium offer.
class cSaveDataComponent_Player final : public Vantor::SaveData::cSaveDataComponent {
public:
    enum class ePlayerSettings {
        PLAYER_HAS_DISBLED_AUDIO = 2,
        PLAYER_HAS_ENABLED_REPLAYKIT,
        PLAYER_HAS_LIKED_FB_PAGE,
        PLAYER_HAS_RECEIVED_INITIAL_GEMS,
        PLAYER_HAS_DISBLED_SFX,
        PLAYER_SETTINGS_COUNT
    };
    /// An unclaimed board has been earned, and its reward waits in the board store.
    enum class eBoardState { LOCKED, UNCLAIMED, UNLOCKED };

    /// A setter leaves saving to its caller unless it says that it saves. -1 stands for "none" and "never".
    class cSaveDataPlayer final : public cSaveData {
    public:
        using eTier = cSnowboardUnlockManager::eTier;
        using eBoard = cSnowboardUnlockManager::eBoard;
        using eStats = cSnowboardUnlockManager::eStats;

        static constexpr size_t m_NumPlayerSettings = 50;
        static constexpr size_t m_NumSnowboards = 3;
        /// The start date of no offer.
        static constexpr engine::DateTime ZERO_DATE{.year = 1, .month = 1, .day = 1};

        struct sLastFreeGift {
            int m_Given;
            int m_SecondsSince;
            int m_Index;
        };

        void ResetToDefault() { *this = {}; }
        void FixSaveData() {}

        bool GetPlayerSetting(ePlayerSettings setting) const;
        /// Saves.
        void SetPlayerSetting(ePlayerSettings setting, bool value);

        int GetHighScore() const { return m_HighScore; }
        bool TrySetHighScore(int score);

        // Free gifts and free gems

        sLastFreeGift GetLastFreeGiftData() const;
        /// Records a gift collected now, and saves.
        void SetLastFreeGiftData(int lastIndex);
        int GetFreeGiftRecievedCount() const { return m_FreeGiftsRecieved; }
        void IncreaseFreeGiftRecieved();
        int GetFreeGemsGameCount() const { return m_nFreeGemsGameCount; }
        void IncreaseFreeGemsGameCount();
        void ResetFreeGemsGameCount() { m_nFreeGemsGameCount = 0; }
        int GetFreeGemsThreshold() const { return m_nFreeGemsThreshold; }
        void SetFreeGemsThreshold(int games) { m_nFreeGemsThreshold = games; }

        // Boards

        int GetEquippedSnowboard() const { return m_EquippedSnowboard; }
        /// Saves.
        void SetEquippedSnowboard(int boardCode);
        void SetBoardUnlocked(eTier tier, eBoard board, eBoardState state, bool save);
        eBoardState GetBoardUnlockedState(eTier tier, eBoard board) const;
        void ProcessBoardUnlockAchievements(eTier tier);
        /// Earned boards count whether or not they have been claimed.
        int GetNumberBoardsUnlocked() const;
        bool HasUnlockedAllBoards() const;
        int GetBoardUnlockStat(eStats stat) const { return m_BoardUnlockStats.at(static_cast<size_t>(stat)); }
        void InreaseBoardUnlockStats(eStats stat, int amount);
        void SetBoardUnlockStats(eStats stat, int value, bool useMax);

        // The premium offer; characters are roster indexes

        int GetOfferCharacter() const { return m_PremiumOfferCharacter; }
        void SetOfferCharacter(int index) { m_PremiumOfferCharacter = index; }
        int GetPreviousOfferCharacter() const { return m_PreviousPremiumOfferCharacter; }
        void SetPreviousOfferCharacter(int index) { m_PreviousPremiumOfferCharacter = index; }
        int GetOffersBought() const { return m_PremiumOffersBought; }
        void IncreaseOffersBought(int count);
        /// Local time, or `ZERO_DATE`.
        engine::DateTime GetOfferStartDate() const;
        /// Saves.
        void SetOfferStartDate(const engine::DateTime& date);
        /// In whole percent, 0 to 100.
        float GetPremiumSpawnPickupChance() const { return static_cast<float>(m_PremiumPickupSpawnChance); }
        void SetPremiumSpawnPickupChance(float percent);
        void IncreasePremiumSpawnPickupChance(float amount);

        /// The `eBoardState` of each board of a tier.
        using Boards = std::array<int, m_NumSnowboards>;

        std::array<bool, m_NumPlayerSettings> m_PlayerSettings{};
        Boards m_BronzeSnowboardsOwned{};
        Boards m_SilverSnowboardsOwned{};
        Boards m_GoldSnowboardsOwned{};
        Boards m_PlatinumSnowboardsOwned{};
        Boards m_DiamondSnowboardsOwned{};
        std::array<int, static_cast<size_t>(eStats::MAX_STATS)> m_BoardUnlockStats{};
        int m_HighScore = 0;
        /// Unix seconds, wrapped to 32 bits.
        int m_LastFreeGiftGiven = -1;
        int m_LastFreeGiftIndex = -1;
        int m_FreeGiftsRecieved = 0;
        int m_nFreeGemsThreshold = -1;
        int m_nFreeGemsGameCount = 0;
        int m_EquippedSnowboard = -1;
        int m_PremiumOfferYear = -1;
        int m_PremiumOfferMonth = -1;
        int m_PremiumOfferDay = -1;
        int m_PremiumOfferHour = -1;
        int m_PremiumOfferMinute = -1;
        int m_PremiumOfferSecond = -1;
        int m_PremiumOffersBought = 0;
        int m_PremiumOfferCharacter = -1;
        int m_PreviousPremiumOfferCharacter = -1;
        int m_PremiumPickupSpawnChance = 0;

    private:
        std::string_view ClassName() const override { return "cSaveDataComponent_Player+cSaveDataPlayer"; }
        std::vector<platform::nrbf::Member> Members() override;
        void DropImpossibleValues() override;
    };

    static engine::Ref<cSaveDataComponent_Player> GetInstance() { return m_sInstance; }
    /// The record is replaced when the game loads, so ask again rather than keep it.
    cSaveDataPlayer* GetSaveData() const { return SaveDataAs<cSaveDataPlayer>(); }
    /// The record of the instance.
    static cSaveDataPlayer& Record() { return *m_sInstance->GetSaveData(); }
    void ResetData() { GetSaveData()->ResetToDefault(); }

    static inline engine::Ref<cSaveDataComponent_Player> m_sInstance;

private:
    void OnCreate() override { BecomeInstance(m_sInstance); }
    std::unique_ptr<cSaveData> CreateSaveData() const override { return std::make_unique<cSaveDataPlayer>(); }
    void AfterLoad() override;
    void BeforeDelete() override { ResetData(); }
};
