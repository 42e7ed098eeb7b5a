#pragma once

namespace Vantor::UI {

/// A component that answers the device's back key while it is active.
class IUIBackButtonListener {
public:
    virtual void RegisterBackButton() = 0;
    virtual void DeregisterBackButton() = 0;
    /// True consumes the press: no other listener sees it.
    virtual bool BackButtonPressed() = 0;

protected:
    ~IUIBackButtonListener() = default;
};

} // namespace Vantor::UI
