#pragma once

#include "engine/core/Component.h"
#include "framework/ui/IUIBackButtonListener.h"
#include "ui/cPage.h"

#include <vector>

/// Lets the back key quit the game from the title page.
class cBackButtonTitlePage final : public engine::Component, public Vantor::UI::IUIBackButtonListener {
public:
    void RegisterBackButton() override;
    void DeregisterBackButton() override;
    bool BackButtonPressed() override;

    /// Set in the scene: while any of these is up, the key is left to others.
    std::vector<cPage::ePage> m_CheckForActivePagesBeforeQuitting;

private:
    void OnEnable() override { RegisterBackButton(); }
    void OnDisable() override { DeregisterBackButton(); }
};
