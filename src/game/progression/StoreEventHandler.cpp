/*
 * Subscribes to the platform's store and profile events when constructed, and passes purchases,
 * upgrades and the store's readiness on to the store manager. Purchases and upgrades both end in
 * ProcessPurchase. The manager is looked up as each of these events arrives, so it need not exist
 * at construction but must by the first of them.
 */
#include "game/progression/StoreEventHandler.h"

#include "game/progression/cVantStoreManager.h"
#include "platform/store/Store.h"

namespace Vantor::Store {

StoreEventHandler::StoreEventHandler() {
    // The subscriptions belong to this one object. A second handler would add its own, and each
    // purchase would be processed twice.
    auto& store = platform::Store::Get();
    store.m_OnItemPurchased.Add(this, &StoreEventHandler::onItemPurchased);
    store.m_OnGoodEquipped.Add(this, &StoreEventHandler::onGoodEquipped);
    store.m_OnGoodUnequipped.Add(this, &StoreEventHandler::onGoodUnequipped);
    store.m_OnGoodUpgraded.Add(this, &StoreEventHandler::onGoodUpgrade);
    store.m_OnItemPurchaseStarted.Add(this, &StoreEventHandler::onItemPurchaseStarted);
    store.m_OnCurrencyBalanceChanged.Add(this, &StoreEventHandler::onCurrencyBalanceChanged);
    store.m_OnGoodBalanceChanged.Add(this, &StoreEventHandler::onGoodBalanceChanged);
    store.m_OnInitialised.Add(this, &StoreEventHandler::onStoreInitialized);

    auto& profile = platform::StoreProfile::Get();
    profile.m_OnInitialised.Add(this, &StoreEventHandler::onProfileInitComplete);
    profile.m_OnLoginFinished.Add(this, &StoreEventHandler::onLoginSuccess);
    profile.m_OnLoginCancelled.Add(this, &StoreEventHandler::onLoginCancelled);
    profile.m_OnLoginFailed.Add(this, &StoreEventHandler::onLoginFailed);
    profile.m_OnLogoutFinished.Add(this, &StoreEventHandler::onLogoutSuccess);
    profile.m_OnLogoutFailed.Add(this, &StoreEventHandler::onLogoutFailed);
    profile.m_OnActionStarted.Add(this, &StoreEventHandler::onSocialActionStarted);
    profile.m_OnActionFinished.Add(this, &StoreEventHandler::onSocialActionFinished);
    profile.m_OnActionFailed.Add(this, &StoreEventHandler::onSocialActionFailed);
    profile.m_OnActionCancelled.Add(this, &StoreEventHandler::onSocialActionCancelled);
}

// Only the item's id goes on; the payload is dropped.
void StoreEventHandler::onItemPurchased(Item item, Text /*payload*/) {
    cVantStoreManager::GetInstance()->ProcessPurchase(true, item.m_ID);
}

// The id sent is that of the good being upgraded, not of the upgrade, so the manager cannot tell
// this call from a plain purchase of the same good.
void StoreEventHandler::onGoodUpgrade(Item good, Item /*upgrade*/) {
    cVantStoreManager::GetInstance()->ProcessPurchase(true, good.m_ID);
}

void StoreEventHandler::onStoreInitialized() {
    cVantStoreManager::GetInstance()->StoreHasBeenInitialised();
}

} // namespace Vantor::Store
