/*
 * Saves the particle system's alpha keys once, then on every update writes them back scaled by a
 * single fade factor. The factor moves towards 0 while either covering page is active and back to
 * 1 otherwise.
 */
#include "ui/widgets/cResultsParticleFader.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "game/flow/cMasterManager.h"
#include "ui/cUIManager.h"

using namespace engine;

void cResultsParticleFader::OnCreate() {
    m_UIManager = Hub()->m_UIManager;
    m_Particles = GetObject().Get<ParticleSystem>();
    m_ParticleAlphaOriginal = m_Particles->m_Settings.colorOverLife.alphaKeys;
    // A gradient without alpha keys is opaque, and needs one to be faded by.
    if (m_ParticleAlphaOriginal.empty())
        m_ParticleAlphaOriginal.emplace_back();
}

void cResultsParticleFader::OnUpdate() {
    const bool covered = m_UIManager->IsPageActive(cPage::ePage::SETTINGS_SCREEN) ||
                         m_UIManager->IsPageActive(cPage::ePage::CREDITS_SCREEN);
    // At the default speed of 2 a full fade takes half a second.
    m_ParticleFade = MoveTowards(m_ParticleFade, covered ? 0.0f : 1.0f, Time::Delta() * m_FadeSpeed);

    std::vector<Gradient::AlphaKey>& keys = m_Particles->m_Settings.colorOverLife.alphaKeys;
    // Starts from the saved keys each time. Scaling the live ones would compound from update to
    // update, and a fade of 0 could not be undone.
    keys = m_ParticleAlphaOriginal;
    for (Gradient::AlphaKey& key : keys)
        key.alpha *= m_ParticleFade;
}
