/*
 * Carries one purchase at a time from request to outcome. StartPurchaseItem records it in the
 * shared `m_PurchaseItem`, runs the start callback and asks the store to buy. ProcessPurchase then
 * takes the result and closes the purchase if it is the one being waited for. A refusal or a lack
 * of funds closes it directly from purchaseVirtualGood.
 */
#include "game/progression/cVantStoreManager.h"

#include "engine/core/Log.h"
#include "platform/store/Store.h"

namespace Vantor::Store {

using platform::StoreItem;

namespace {

/// By value, so that a callback which starts another purchase does not replace itself while it runs.
void CallIfSet(const std::function<void()> callback) { // NOLINT(performance-unnecessary-value-param)
    if (callback)
        callback();
}

/// What buying `item` really buys: itself, or for an upgrade its good's next one. Null when nothing can be sold.
const StoreItem* FindItemForSale(const platform::Store& store, const StoreItem& item) {
    // The upgrade asked for only identifies its good: asking for the third upgrade while the good
    // is at level 1 buys the second.
    const StoreItem* sold = item.m_Kind == StoreItem::Kind::UPGRADE ? store.FindNextUpgrade(item.m_GoodID) : &item;
    // A lifetime item can be bought once, while others may be bought again whatever the balance.
    const bool owned = item.IsLifetime() && store.GetBalance(item.m_ID) > 0;
    return sold && sold->m_Price && !owned ? sold : nullptr;
}

} // namespace

cVantStoreManager::sPurchaseItem cVantStoreManager::m_PurchaseItem;

// The values are matched to the members by position, so they must stay in the order in which the
// struct declares them.
void cVantStoreManager::sPurchaseItem::Setup(const std::string& itemID, ePurchaseState state, bool showWaitPanel,
                                             StartPurchaseCallback start, SuccessfulPurchaseCallback success,
                                             FailedPurchaseCallback failed) {
    *this = {state, itemID, showWaitPanel, std::move(start), std::move(success), std::move(failed)};
}

void cVantStoreManager::sPurchaseItem::OnPurchaseStarted() {
    CallIfSet(m_StartCallback);
    // ProcessPurchase accepts a result only in this state, so it has to be set before the store is
    // asked to buy.
    m_PurchaseState = ePurchaseState::STATE_WAITING_FOR_COMPLETION;
}

// The callback runs while the id and flags are still in place. The reset then drops them along
// with the callbacks, so a repeated result finds nothing waiting.
void cVantStoreManager::sPurchaseItem::OnPurchaseSuccess() {
    CallIfSet(m_SuccessfulCallback);
    m_PurchaseState = ePurchaseState::STATE_COMPLETED;
    ResetToDefault();
}

void cVantStoreManager::sPurchaseItem::OnPurchaseFailed() {
    CallIfSet(m_FailedCallback);
    m_PurchaseState = ePurchaseState::STATE_ERROR;
    ResetToDefault();
}

void cVantStoreManager::StartPurchaseItem(const std::string& itemID, bool showWaitPanel, StartPurchaseCallback start,
                                          SuccessfulPurchaseCallback success, FailedPurchaseCallback failed) {
    m_LastAttemptedPurchase = itemID;
    m_PurchaseItem.Setup(itemID, ePurchaseState::STATE_START_PURCHASE, showWaitPanel, std::move(start),
                         std::move(success), std::move(failed));
    m_PurchaseItem.OnPurchaseStarted();
    purchaseVirtualGood(itemID, false);
}

void cVantStoreManager::purchaseVirtualGood(const std::string& itemID, bool silent) {
    auto& store = platform::Store::Get();
    const StoreItem* item = store.FindItem(itemID);
    const StoreItem* sold = item ? FindItemForSale(store, *item) : nullptr;
    if (!sold) {
        engine::Log::Info("[cVantStoreManager] '{}' is unknown, not sold or owned already", itemID);
        m_PurchaseItem.OnPurchaseFailed();
        return;
    }

    try {
        if (sold->m_Kind == StoreItem::Kind::UPGRADE) {
            // From here the purchase is tracked under the good's id instead of the upgrade's, and
            // ProcessPurchase must be given that id to match it.
            m_PurchaseItem.m_ItemID = sold->m_GoodID;
            store.Upgrade(sold->m_GoodID);
        } else {
            store.Buy(sold->m_ID);
        }
    } catch (const platform::InsufficientFundsError&) {
        // The purchase is closed before the shortfall is announced, so listeners find no purchase
        // pending. Only insufficient funds are handled here; other exceptions reach the caller.
        m_PurchaseItem.OnPurchaseFailed();
        if (!silent)
            HandleCantAffordItem(sold->m_ID, sold->m_Price->m_ItemID, sold->m_Price->m_Amount);
    }
}

// A result that arrives while nothing is waiting just clears the item. A failure closes the
// waiting purchase whatever its id, but a success must match the id; one for another item leaves
// the purchase waiting.
void cVantStoreManager::ProcessPurchase(bool success, std::string_view itemID) {
    if (m_PurchaseItem.m_PurchaseState != ePurchaseState::STATE_WAITING_FOR_COMPLETION)
        m_PurchaseItem.ResetToDefault();
    else if (!success)
        m_PurchaseItem.OnPurchaseFailed();
    else if (itemID == m_PurchaseItem.m_ItemID)
        m_PurchaseItem.OnPurchaseSuccess();
}

void cVantStoreManager::HandleCantAffordItem(const std::string& itemID, const std::string& currencyID, int price) {
    // The last value is the shortfall: a price of 500 with a balance of 120 reports 380.
    OnCantAffordVirtualItem.Raise(itemID, currencyID, price, price - GetItemBalance(currencyID));
}

} // namespace Vantor::Store
