#include "ui/cButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/ui/cUIBackButtonManager.h"
#include "game/flow/cMasterManager.h"
#include "ui/cUIManager.h"

void cButton::OnCreate() {
    Control().m_OnClick.Add(this, &cButton::ButtonPressed);
}

void cButton::SetInteractable(bool interactable) {
    Control().SetInteractable(interactable);
}

void cButton::RegisterBackButton() {
    if (m_RespondToBackButton && Hub() && Hub()->m_BackButtonManager())
        Hub()->m_BackButtonManager()->RegisterBackButton(this);
}

void cButton::DeregisterBackButton() {
    if (m_RespondToBackButton && Hub() && Hub()->m_BackButtonManager())
        Hub()->m_BackButtonManager()->DeRegisterBackButton(this);
}

bool cButton::BackButtonPressed() {
    // A button on a page that another covers is out of the key's reach, as it is out of a touch's: the key goes on to
    // the next listener instead, and no page behind the one in front answers it.
    if (!m_RespondToBackButton || !GetObject().IsActive() || !Control().IsInteractable() ||
        Hub()->m_UIManager->IsTransitioning() || !Control().IsInReachOfKeys())
        return false;
    ButtonPressed();
    return true;
}

engine::Button& cButton::Control() {
    if (!m_ButtonComponent)
        m_ButtonComponent = GetObject().Get<engine::Button>();
    return *m_ButtonComponent;
}
