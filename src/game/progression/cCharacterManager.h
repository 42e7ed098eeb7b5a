#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/course/cShuffleBag.h"
#include "game/course/eEnvironmentThemes.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
struct StoreItem;
}

/// The roster of riders: who is equipped, who is owned, and how they are won and bought. The store's balances say who
/// is owned; the counts and flags here are caches of them.
class cCharacterManager final : public engine::Component {
public:
    struct cCharacterItem {
        std::string m_StoreItemID;
        engine::Template m_CharacterModel;
        /// Sold for gems in the timed offer, and never found in the lockers.
        bool m_bPremiumCharacter = false;
        bool m_Unlocked = false;
        eEnvironmentThemes m_Theme = eEnvironmentThemes::SNOW;
        /// What a locker's television shows.
        engine::Template m_LockerIconModel;
        bool m_bLargeHead = false;
    };

    static constexpr const char* TRIAL_CHARACTER_ID = "tundr_premium_tron";

    // The roster

    int GetNumOfCharacters() const { return static_cast<int>(m_Characters.size()); }
    std::string GetCharacterName(int index) const;
    /// 0 for an id that is not in the roster.
    int GetCharacterIndexWithStoreItemID(const std::string& storeItemID) const;

    // The equipped character

    /// Brings `m_EquippedCharacter` up to date. A trial wins over what the store has equipped.
    const cCharacterItem* GetEquippedCharacter();
    eEnvironmentThemes GetEquippedCharacterTheme() const;
    /// False for a character that is not owned.
    bool EquipCharacter(const std::string& storeItemID);
    void EquipTrialCharacter(bool equip);
    /// Reloads the character, and its theme, wherever it is shown.
    void UpdateCharacterModel(bool force);
    void UpdateSnowboardModel();

    // Ownership

    /// The rookie is the starter.
    int GetNumUnlockedCharacters(bool includeRookie);
    int GetNumUnlockedPremiumCharacters();
    int CalculateLockedPremiumCount() const;
    void RecalculateNumUnlockedCharacters();
    /// Recounts after a character was gained, and shows it off.
    void IncreaseNumUnlockedCharacters(const std::string& storeItemID);
    void ProcessCharacterUnlockAchievements(bool changed);

    // Gaining characters. Both ways equip the newcomer.

    void GiveCharacterForFree(const std::string& storeItemID, const std::string& reason);
    void PurchaseCharacter(const std::string& storeItemID);
    void PurchaseStarted() { m_WaitingForPurchaseToComplete = true; }
    void PurchaseSuccess();
    void PurchaseFailed();
    bool IsWaitingForPurchaseToComplete() const { return m_WaitingForPurchaseToComplete; }
    void SetIsWaitingForPurchaseToComplete(bool waiting) { m_WaitingForPurchaseToComplete = waiting; }
    /// Null before any.
    const cCharacterItem* GetLastAwardedCharacter() const { return FindCharacter(m_LastAwardedCharacterID); }

    // The character screen

    const std::vector<std::string>& GetCharactersToRefresh() const { return m_CharactersToRefresh; }
    void EnterCharacterScreen();
    void ShowInterstitalOnExitCharacterSelectScreen();

    // Random picks

    /// Neither the starter, a premium character nor `exclude`, which may be null. It may be owned already.
    const cCharacterItem* GetRandomLockersCharacter(const cCharacterItem* exclude) const;
    /// For the next offer: repeats the previous one only when no other is left; -1 when none is.
    int GetRandomLockedPremiumCharacterIndex() const;
    const cCharacterItem* GetRandomCharacter() const;
    /// Null, or -1, when all are owned.
    const cCharacterItem* GetRandomLockedCharacter();
    int GetRandomLockedCharacterIndex();
    const cCharacterItem* GetSecondTeamForLocker(const cCharacterItem& team) const;

    int m_StarterCharacterIndex = 0;
    /// The player record stores indexes into this, so its order never changes. Fixed once the manager is created.
    std::vector<cCharacterItem> m_Characters;
    const cCharacterItem* m_EquippedCharacter = nullptr;
    /// Also set by a locker's door.
    bool m_WaitingForPurchaseToComplete = false;
    /// Gained since the character screen was last open.
    std::vector<std::string> m_CharactersToRefresh;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnGoodBalanceChanged(const platform::StoreItem& good, int balance, int amountAdded);
    void OnGoodEquipped(const platform::StoreItem& good);
    const cCharacterItem* FindCharacter(const std::string& storeItemID) const;

    cShuffleBag<int> m_RandomLockerCharacter;
    std::string m_LastAttemptedPurchaseID;
    std::string m_LastAwardedCharacterID;
    /// Equipped as soon as the store announces its balance.
    std::string m_LastWaitingCharacterID;
    std::string m_TriallingCharacter;
    /// 0 and -1 until counted.
    int m_NumUnlockedCharacters = 0;
    int m_NumUnlockedPremiumCharacters = -1;
    bool m_BlockInsterstitalOnClose = false;
    std::map<std::string, int> m_StoreItemIDToIndex;
    std::map<int, std::string> m_IndexToStoreItemID;
};
