/*
 * Quits the game on the back key, but only while no page on the scene's list is active; the
 * listener is registered through the hub's back-button manager.
 */
#include "ui/cBackButtonTitlePage.h"

#include "engine/core/Application.h"
#include "framework/ui/cUIBackButtonManager.h"
#include "game/flow/cMasterManager.h"
#include "ui/cUIManager.h"

void cBackButtonTitlePage::RegisterBackButton() {
    if (Hub() && Hub()->m_BackButtonManager())
        Hub()->m_BackButtonManager()->RegisterBackButton(this);
}

void cBackButtonTitlePage::DeregisterBackButton() {
    if (Hub() && Hub()->m_BackButtonManager())
        Hub()->m_BackButtonManager()->DeRegisterBackButton(this);
}

bool cBackButtonTitlePage::BackButtonPressed() {
    // One active page is enough to refuse the key; an empty list refuses nothing.
    for (const cPage::ePage page : m_CheckForActivePagesBeforeQuitting)
        if (Hub()->m_UIManager->IsPageActive(page))
            return false;
    engine::Application::Quit();
    return true;
}
