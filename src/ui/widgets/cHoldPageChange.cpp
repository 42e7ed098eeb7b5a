#include "ui/widgets/cHoldPageChange.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "ui/cUIManager.h"

using namespace engine;

void cHoldPageChange::OnEnable() {
    // It is also enabled for an instant when its page comes back with the last visit's result still switched on.
    if (const auto next = Hub()->m_UIManager->TryGetPage(m_NextPage); next && next->IsInTransition())
        StartRoutine(Hold());
}

Routine cHoldPageChange::Hold() {
    SetHeld(true);
    co_await WaitUnscaledSeconds{m_fSeconds};
    SetHeld(false);
}

void cHoldPageChange::SetHeld(bool held) const {
    const auto next = Hub()->m_UIManager->TryGetPage(m_NextPage);
    next->GetObject().Child(0).SetActive(!held);
    for (const auto& page : {next, GetObject().GetInParents<cPage>()})
        page->GetAnimator()->m_fSpeed = held ? 0 : 1;
}
