#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/ui/IUIBackButtonListener.h"

#include <vector>

namespace Vantor::UI {

/// Offers each press of the back key to its listeners, the most recently registered first.
class cUIBackButtonManager final : public engine::Component {
public:
    /// Raised after every press, consumed or not.
    static inline engine::Event<> OnBackButtonPressed;

    static inline engine::Ref<cUIBackButtonManager> m_Instance;
    static engine::Ref<cUIBackButtonManager> GetInstance() { return m_Instance; }

    void RegisterBackButton(engine::Ref<IUIBackButtonListener> buttonContainer);
    /// Takes back one registration.
    void DeRegisterBackButton(engine::Ref<IUIBackButtonListener> buttonContainer);

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<engine::Ref<IUIBackButtonListener>> m_ButtonContainers;
};

} // namespace Vantor::UI
