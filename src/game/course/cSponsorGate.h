#pragma once

#include "engine/core/Component.h"

#include <span>
#include <vector>

namespace engine {
class ClipPlayer;
class ParticleSystem;
class WorldText;
} // namespace engine

/// The arch of a multiplier gate: shows what passing it is worth, and celebrates when the rider does.
class cSponsorGate final : public engine::Component {
public:
    /// Finds what the model has not named: the sign's animation, and the first child of "effects".
    void Initialize();
    /// Back to waiting for the rider.
    void Reset();
    void PlayIdle() { Reset(); }
    void PlayEnter();
    void SetMultiplierText(int multiplier) const { WriteMultiplier(m_3dText, multiplier); }
    static void WriteMultiplier(std::span<const engine::Ref<engine::WorldText>> texts, int multiplier);

    engine::Ref<engine::ClipPlayer> m_IconAnimation;
    engine::Ref<engine::ClipPlayer> m_MultiplierAnimation;
    std::vector<engine::Ref<engine::WorldText>> m_3dText;
    engine::Ref<engine::Object> m_EffectHolder;

private:
    void OnCreate() override { Initialize(); }

    bool m_Initialized = false;
    std::vector<engine::Ref<engine::ParticleSystem>> m_Effects;
};
