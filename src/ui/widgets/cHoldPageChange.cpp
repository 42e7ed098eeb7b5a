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
    const Ref<cPage> own = GetObject().GetInParents<cPage>();
    const Ref<cPage> next = Hub()->m_UIManager->TryGetPage(m_NextPage);
    Object& nextContent = next->GetObject().Child(0);
    own->GetAnimator()->m_fSpeed = 0;
    next->GetAnimator()->m_fSpeed = 0;
    nextContent.SetActive(false);

    co_await WaitUnscaledSeconds{m_fSeconds};
    nextContent.SetActive(true);
    next->GetAnimator()->m_fSpeed = 1;

    // Leaving any sooner would uncover what lies beneath both.
    while (next->IsInTransition())
        co_await NextFrame{};
    own->GetAnimator()->m_fSpeed = 1;
}
