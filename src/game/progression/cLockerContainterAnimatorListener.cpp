/*
 * Subscribes to three events of the animator on its own object and hands each to the locker
 * manager, which moves the game to its next state or deals the contents again.
 */
#include "game/progression/cLockerContainterAnimatorListener.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "game/flow/cAudioManager.h"
#include "game/progression/cLockerManager.h"

using namespace engine;

void cLockerContainterAnimatorListener::OnCreate() {
    // The search includes inactive objects, so the manager is found even while its page is closed.
    if (!m_LockerManager)
        m_LockerManager = Object::Find<cLockerManager>(Inactive::INCLUDE);

    const auto animator = GetObject().Get<Animator>();
    animator->OnEvent("OnLockerSelectEnd").Add(this, &cLockerContainterAnimatorListener::OnLockerSelectEnd);
    animator->OnEvent("OnLockerShuffleEnd").Add(this, &cLockerContainterAnimatorListener::OnLockerShuffleEnd);
    animator->OnEvent("OnShuffleContent").Add(this, &cLockerContainterAnimatorListener::OnShuffleContent);
}

void cLockerContainterAnimatorListener::OnLockerSelectEnd() {
    m_LockerManager->SelectAnimEnded();
}

void cLockerContainterAnimatorListener::OnLockerShuffleEnd() {
    m_LockerManager->ShuffleAnimEnded();
}

// The contents change while the clip plays; the manager deals once more when the clip has ended.
void cLockerContainterAnimatorListener::OnShuffleContent() {
    cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::TV_FLICKER);
    m_LockerManager->ShuffleContent();
}
