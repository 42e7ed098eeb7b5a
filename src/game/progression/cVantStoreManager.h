#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/progression/VantStore.h"
#include "game/progression/cCurrencyIcons.h"

#include <map>

namespace Vantor::Store {

/// The one door through which the game reads and changes gems, tapes and owned characters. The balances themselves
/// are kept by `platform::Store`, not in the save files.
///
/// Unless it says otherwise, an operation throws `platform::ItemNotFoundError` for an id that the catalogue lacks.
/// A `why` is the reason that analytics hear of.
class cVantStoreManager final : public engine::Component {
public:
    using eCurrencyIconSizes = Vantor::Store::eCurrencyIconSizes;
    using StartPurchaseCallback = std::function<void()>;
    using SuccessfulPurchaseCallback = std::function<void()>;
    using FailedPurchaseCallback = std::function<void()>;

    enum class ePurchaseState {
        STATE_NONE,
        STATE_START_PURCHASE,
        STATE_WAITING_FOR_COMPLETION,
        STATE_COMPLETED,
        STATE_ERROR
    };

    /// The purchase under way. There is no queue: a new one replaces it.
    struct sPurchaseItem {
        void Setup(const std::string& itemID, ePurchaseState state, bool showWaitPanel, StartPurchaseCallback start,
                   SuccessfulPurchaseCallback success, FailedPurchaseCallback failed);
        void OnPurchaseStarted();
        void OnPurchaseSuccess();
        void OnPurchaseFailed();
        void ResetToDefault() { *this = {}; }

        ePurchaseState m_PurchaseState = ePurchaseState::STATE_NONE;
        std::string m_ItemID;
        bool m_ShowWaitPanel = false;
        StartPurchaseCallback m_StartCallback;
        SuccessfulPurchaseCallback m_SuccessfulCallback;
        FailedPurchaseCallback m_FailedCallback;
    };

    static engine::Ref<cVantStoreManager> GetInstance() { return m_Instance; }

    // Balances

    int GetItemBalance(std::string_view itemID) const;
    int GetItemBalance(const platform::StoreItem* good) const;
    bool CanAffordItem(const platform::StoreItem& good) const;
    bool CanAffordItem(std::string_view currencyID, int amountNeeded) const;
    void GiveCurrencyForFree(const std::string& currencyID, int amount, const std::string& why);
    void GiveItemForFree(const platform::StoreItem* item, int amount, const std::string& why, bool silent);
    void GiveItemForFree(const platform::StoreItem& item, int amount, const std::string& why, bool silent);
    /// Only logs an unknown id.
    void GiveItemForFree(std::string_view itemID, int amount, const std::string& why, bool silent);
    void GiveItemForFreeIfNotOwned(const std::string& itemID, const std::string& why, bool equip, bool silent);
    void TakeItem(const platform::StoreItem* good, int amount, const std::string& why);
    void TakeItem(std::string_view itemID, int amount, const std::string& why);

    // Equipping

    /// `reduce` also takes one of the item.
    void EquipItem(std::string_view itemID, bool reduce);
    void UnEquipItem(std::string_view itemID, bool reduce);
    bool IsEquipped(std::string_view itemID) const;
    /// Empty when there is no such category or nothing in it is equipped.
    std::string GetEquippedItem(std::string_view categoryName) const;

    // The catalogue

    int GetNumberOfItemsInCategory(std::string_view categoryName, bool ownedOnly, bool totalNumberOfItemsOwned) const;
    std::string GetItemName(std::string_view itemID, bool translate) const;
    std::string GetItemDescription(std::string_view itemID, bool translate) const;
    /// These three answer "" or 0 for an item that is not sold.
    std::string GetItemCurrencyID(std::string_view itemID) const;
    std::string GetItemCost(std::string_view itemID, std::string_view defaultText = {}) const;
    double GetItemCostAsDouble(std::string_view itemID) const;
    int GetNumItemsInPack(std::string_view itemID) const;

    // Upgrades

    int getUpgradeVGMaximumLevel(std::string_view itemID) const;
    std::string GetVirtualGoodCurrentUpgrade(std::string_view goodID) const;
    int GetVirtualGoodUpgradeLevel(std::string_view goodID) const;
    bool IsVirtualGoodFullyUpgraded(std::string_view goodID) const;
    /// These two give the upgrades whatever `forFree` says.
    void UpgradeVirtualGoodToLevel(std::string_view itemID, int level, bool forFree, const std::string& why);
    void FullyUpgradeVirtualGood(std::string_view itemID, bool forFree);

    // Buying

    /// Calls `start`, and then either `success` or `failed` before it returns, whatever the id.
    void StartPurchaseItem(const std::string& itemID, bool showWaitPanel, StartPurchaseCallback start,
                           SuccessfulPurchaseCallback success, FailedPurchaseCallback failed);
    void purchaseVirtualGood(const std::string& itemID, bool silent);
    void ProcessPurchase(bool success, std::string_view itemID);
    void HandleCantAffordItem(const std::string& itemID, const std::string& currencyID, int price);
    std::string GetLastPurchaseItemName() const { return GetItemName(m_LastAttemptedPurchase, false); }

    // Set-up

    void StoreHasBeenInitialised() { m_StoreInitialised = true; }
    bool HasStoreBeenInitialised() const { return m_StoreInitialised; }
    bool UsingProfileComponent() const { return m_UseProfile; }
    int GetEconomySaveStructureVersion() const { return m_EconomySaveStructureVersion; }
    /// Balances, owned goods and equipped goods are meant to survive a data reset.
    void ResetStoreState() {}

    // Icons, null for a currency that has none

    cCurrencyIcons::Icon GetCurrencyIcon(const std::string& currencyName, eCurrencyIconSizes size) const;
    cCurrencyIcons::Icon GetCurrencyIconSmall(const std::string& currencyName) const;
    cCurrencyIcons::Icon GetCurrencyIconMedium(const std::string& currencyName) const;
    cCurrencyIcons::Icon GetCurrencyIconLarge(const std::string& currencyName) const;

    /// The first wrapper that was created.
    static inline engine::Ref<cVantStoreManager> m_Instance;
    static sPurchaseItem m_PurchaseItem;
    /// The item, the currency, the price and the amount short.
    static inline engine::Event<const std::string&, const std::string&, int, int> OnCantAffordVirtualItem;
    /// The currency, the amount and the reason.
    static inline engine::Event<const std::string&, int, const std::string&> OnGiveCurrencyForFree;
    /// The item, the reason and whether it is silent.
    static inline engine::Event<const std::string&, const std::string&, bool> OnGiveItemForFree;

    std::vector<cCurrencyIcons> m_CurrencyIcons;

private:
    void OnCreate() override;
    void OnStart() override;
    void SetupStore();

    std::map<std::string, int> m_CurrencyIconLookup;
    std::unique_ptr<engine::Referable> m_EventHandler;
    std::string m_LastAttemptedPurchase;
    bool m_StoreInitialised = false;
    bool m_UseProfile = false;
    int m_EconomySaveStructureVersion = 0;
};

} // namespace Vantor::Store
