#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/store/StoreItem.h"
#include "platform/store/StoreLedger.h"

#include <stdexcept>
#include <string_view>

namespace platform {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown by every operation that is given an id which the catalogue does not hold.
class ItemNotFoundError : public StoreError {
public:
    using StoreError::StoreError;
};

class InsufficientFundsError : public StoreError {
public:
    using StoreError::StoreError;
};

/// The virtual economy: a catalogue's balances, equipped goods and upgrades.
///
/// Balances stay between 0 and the largest int. Each operation is written to the disk whole, and only then announced,
/// before it returns; a handler may call the store again.
class Store final : public engine::Service {
public:
    /// In the data folder, apart from the preferences, so that a data reset leaves it.
    static constexpr const char* FILE_NAME = "store.db";

    static Store& Get() { return Service::Get<Store>(); }

    Store();

    void Initialise(const StoreCatalogue& catalogue);
    /// Announces every balance again, for listeners that may have missed a change.
    void RefreshInventory();

    // The catalogue

    const StoreItem* FindItem(std::string_view itemID) const;
    const StoreItem& GetItem(std::string_view itemID) const;
    const std::vector<StoreCategory>& GetCategories() const { return m_Categories; }
    const StoreCategory* FindCategory(std::string_view name) const;
    const StoreCategory* FindCategoryOf(std::string_view goodID) const;

    // Balances

    int GetBalance(std::string_view itemID) const;
    void Give(std::string_view itemID, int amount);
    void Take(std::string_view itemID, int amount);
    /// Takes the price and gives one. Throws InsufficientFundsError, or StoreError for an item without a price.
    void Buy(std::string_view itemID, const std::string& payload = {});

    // Equipping

    /// Unequips the others of its category. Throws StoreError for a good that is not held or cannot be equipped.
    void Equip(std::string_view goodID);
    void Unequip(std::string_view goodID);
    bool IsEquipped(std::string_view goodID) const;
    const StoreItem* FindEquipped(const StoreCategory& category) const;

    // Upgrades

    /// Buys the good's next upgrade; nothing when it has none left.
    void Upgrade(std::string_view goodID);
    const StoreItem* FindFirstUpgrade(std::string_view goodID) const;
    const StoreItem* FindCurrentUpgrade(std::string_view goodID) const;
    /// The first upgrade while the good has none, otherwise the one after its current one.
    const StoreItem* FindNextUpgrade(std::string_view goodID) const;
    /// 0 without an upgrade.
    int GetUpgradeLevel(std::string_view goodID) const;

    // Announcements

    engine::Event<> m_OnInitialised;
    /// The item, its balance, and the amount added.
    engine::Event<const StoreItem&, int, int> m_OnCurrencyBalanceChanged, m_OnGoodBalanceChanged;
    engine::Event<const StoreItem&> m_OnGoodEquipped, m_OnGoodUnequipped, m_OnItemPurchaseStarted;
    /// The item and the buyer's payload.
    engine::Event<const StoreItem&, const std::string&> m_OnItemPurchased;
    /// The good and its current upgrade.
    engine::Event<const StoreItem&, const StoreItem&> m_OnGoodUpgraded;

private:
    /// What an operation has to tell once it is on the disk.
    using News = std::vector<std::function<void()>>;

    void Credit(const StoreItem& item, std::int64_t amount, News& news);
    void ChangeBalance(const StoreItem& item, std::int64_t amount, News& news);
    void ChangeUpgrade(const StoreItem& upgrade, bool granted, News& news);
    void ChangeEquipped(const StoreItem& good, bool equipped, News& news);
    void AnnounceBalance(const StoreItem& item, int balance, int added);
    void Publish(const News& news);
    void OnPause(bool paused) override;

    std::vector<StoreItem> m_Items;
    std::vector<StoreCategory> m_Categories;
    StoreLedger m_Ledger;
};

} // namespace platform
