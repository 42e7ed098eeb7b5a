/*
 * Asks the registered listeners from the back of the list until one consumes the press, then
 * raises the event in any case. The first manager created becomes the shared instance, and one
 * created while it is set destroys its own object.
 */
#include "framework/ui/cUIBackButtonManager.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"

using namespace engine;

namespace Vantor::UI {

void cUIBackButtonManager::OnCreate() {
    if (m_Instance)
        GetObject().Destroy();
    else
        m_Instance = this;
}

void cUIBackButtonManager::OnUpdate() {
    if (!Input::BackPressed())
        return;
    // A copy, as a listener's answer often shows or hides others.
    const std::vector newestFirst(m_ButtonContainers.rbegin(), m_ButtonContainers.rend());
    // A listener that deregisters during this press may still be asked, as the loop runs over the
    // copy.
    for (const Ref<IUIBackButtonListener>& listener : newestFirst)
        if (listener && listener->BackButtonPressed())
            break;
    OnBackButtonPressed.Raise();
}

void cUIBackButtonManager::RegisterBackButton(Ref<IUIBackButtonListener> buttonContainer) {
    m_ButtonContainers.push_back(buttonContainer);
}

// Removes the oldest of equal registrations, so a listener registered twice needs two calls. An
// unknown one is ignored.
void cUIBackButtonManager::DeRegisterBackButton(Ref<IUIBackButtonListener> buttonContainer) {
    if (const auto found = std::ranges::find(m_ButtonContainers, buttonContainer); found != m_ButtonContainers.end())
        m_ButtonContainers.erase(found);
}

} // namespace Vantor::UI
