/*
 * Moves a gate between waiting and celebrating. Reset restores the waiting look, and PlayEnter
 * starts the sign's animation and the effects; either looks up the parts first if that has not
 * happened yet.
 */
#include "game/course/cSponsorGate.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/text/WorldText.h"

using namespace engine;

void cSponsorGate::Initialize() {
    if (!m_MultiplierAnimation)
        m_MultiplierAnimation = GetObject().GetInChildren<ClipPlayer>(Inactive::INCLUDE);
    if (!m_EffectHolder)
        m_EffectHolder = GetObject().FindChild("effects")->Child(0);
    // Reset leaves the holder switched off, so inactive children must be included.
    m_Effects = m_EffectHolder->GetAllInChildren<ParticleSystem>(Inactive::INCLUDE);
    m_Initialized = true;
}

void cSponsorGate::Reset() {
    if (!m_Initialized)
        Initialize();
    m_IconAnimation->Rewind();
    m_IconAnimation->Play();
    m_MultiplierAnimation->Stop();
    // Sampling at 0 puts the stopped sign back in its starting pose.
    m_MultiplierAnimation->Sample(0);

    for (const Ref<WorldText>& text : m_3dText) {
        text->GetObject().Parent()->SetLocalScale(Vec3(1));
        text->m_Color.a = 1;
    }
    for (const Ref<ParticleSystem>& effect : m_Effects)
        effect->Clear();
    m_EffectHolder->SetActive(false);
}

void cSponsorGate::PlayEnter() {
    if (!m_Initialized)
        Initialize();
    m_MultiplierAnimation->Play();
    // The holder goes on before its effects are played, since Reset switched it off.
    m_EffectHolder->SetActive(true);
    for (const Ref<ParticleSystem>& effect : m_Effects)
        effect->Play();
}

void cSponsorGate::WriteMultiplier(std::span<const Ref<WorldText>> texts, int multiplier) {
    for (const Ref<WorldText>& text : texts)
        text->SetFormatted("x{0}", multiplier);
}
