#include "framework/ratings/cRateMeScreenStaticOnBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "ui/cUIManager.h"

void cRateMeScreenStaticOnBehaviour::operator()(engine::Animator& animator) const {
    // The answer unlocks the title as it hides the page, and nothing would unlock it a second time.
    if (!animator.GetObject().Get<cPage>()->IsTransitioningOut())
        Hub()->m_UIManager->TryGetPage(cPage::ePage::TITLE_SCREEN)->SetButtonsInteractable(false);
}
