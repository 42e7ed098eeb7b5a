#pragma once

#include "engine/core/Component.h"
#include "engine/effects/Gradient.h"

class cUIManager;

namespace engine {
class ParticleSystem;
}

/// Fades the particles on its object away while the settings or the credits cover the results.
class cResultsParticleFader final : public engine::Component {
public:
    /// Of full strength, per second.
    float m_FadeSpeed = 2.0f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::ParticleSystem> m_Particles;
    engine::Ref<cUIManager> m_UIManager;
    std::vector<engine::Gradient::AlphaKey> m_ParticleAlphaOriginal;
    float m_ParticleFade = 1.0f;
};
