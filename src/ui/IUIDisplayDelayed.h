#pragma once

/// A counter whose shown value can be held back while a reward flies to it.
class IUIDisplayDelayed {
public:
    /// A part of the reward has arrived.
    virtual void ModifyValueAndRefresh(int nAmount) = 0;
    /// Shows the real amount now.
    virtual void RefreshWithoutDelay() = 0;
    /// Lets go of the held-back amount at the next change of the balance.
    virtual void RefreshAfterPurchase() = 0;

protected:
    ~IUIDisplayDelayed() = default;
};
