#pragma once

#include "engine/core/Ref.h"
#include "platform/store/StoreItem.h"
#include "platform/store/StoreProfile.h"

namespace Vantor::Store {

/// Carries the store's announcements to the store wrapper for as long as it lives.
class StoreEventHandler final : public engine::Referable {
public:
    StoreEventHandler();

private:
    using Item = const platform::StoreItem&;
    using Text = const std::string&;
    using Provider = platform::StoreProfile::Provider;
    using Action = platform::StoreProfile::Action;

    void onItemPurchased(Item item, Text payload);
    void onGoodUpgrade(Item good, Item upgrade);
    void onStoreInitialized();

    // Of no concern to the wrapper: whoever needs one of these listens to the store itself.
    void onGoodEquipped(Item) {}
    void onGoodUnequipped(Item) {}
    void onItemPurchaseStarted(Item) {}
    void onCurrencyBalanceChanged(Item, int, int) {}
    void onGoodBalanceChanged(Item, int, int) {}
    void onProfileInitComplete() {}
    void onLoginSuccess(Text, bool, Text) {}
    void onLoginCancelled(Provider, bool, Text) {}
    void onLoginFailed(Provider, Text, bool, Text) {}
    void onLogoutSuccess(Provider) {}
    void onLogoutFailed(Provider, Text) {}
    void onSocialActionStarted(Provider, Action, Text) {}
    void onSocialActionFinished(Provider, Action, Text) {}
    void onSocialActionFailed(Provider, Action, Text, Text) {}
    void onSocialActionCancelled(Provider, Action, Text) {}
};

} // namespace Vantor::Store
