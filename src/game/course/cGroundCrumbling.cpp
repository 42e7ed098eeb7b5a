/*
 * Arms a trigger a set distance short of the tile and, when it fires, plays the collapse and
 * disarms itself. The mountain manager keeps the address of m_Trigger, so the tile must be
 * unregistered before it is destroyed.
 */
#include "game/course/cGroundCrumbling.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/effects/ParticleSystem.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cMasterManager.h"

using namespace engine;

void cGroundCrumbling::OnCreate() {
    m_Animation = GetObject().GetInChildren<ClipPlayer>();
    // The effects may be hidden already, so the search includes inactive objects.
    m_EffectsHolder = GetObject().GetInChildren<ParticleSystem>(Inactive::INCLUDE)->GetObject().Parent();
}

bool cGroundCrumbling::RegisterTrigger(Vec3 worldPosition, bool /*generatingToRight*/) {
    const auto distance =
        static_cast<float>(Hub()->m_DifficultyManager->m_CurrentDifficultySetting->m_nCrumblingGroundTriggerDistance);
    // With a distance of 3, a tile at x 20 and z 12 gets its trigger at x 17 and z 9.
    m_Trigger = {this, cTrigger::eTriggerType::X_AND_Z, {worldPosition.x - distance, 0, worldPosition.z - distance}};
    Hub()->m_MountainManager->AddTrigger(m_Trigger);

    m_Animation->Stop();
    m_Animation->Sample(0);
    m_EffectsHolder->SetActive(false);
    return true;
}

void cGroundCrumbling::UnregisterTrigger() {
    Hub()->m_MountainManager->RemoveTrigger(m_Trigger);
}

void cGroundCrumbling::Trigger() {
    m_Animation->Play();
    cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::CRUMBLE);
    UnregisterTrigger();
}
