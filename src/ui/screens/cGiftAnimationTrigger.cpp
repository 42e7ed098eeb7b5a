/*
 * Passes the animator's "AnimationComplete" event on to the gift page; the animator must sit on
 * the same object, and m_FreeGiftScreen must be set.
 */
#include "ui/screens/cGiftAnimationTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "ui/screens/cFreeGiftScreen.h"

void cGiftAnimationTrigger::OnCreate() {
    const auto animator = GetObject().Get<engine::Animator>();
    animator->OnEvent("AnimationComplete").Add(this, &cGiftAnimationTrigger::AnimationComplete);
}

void cGiftAnimationTrigger::AnimationComplete() {
    m_FreeGiftScreen->AnimationCompleted();
}
