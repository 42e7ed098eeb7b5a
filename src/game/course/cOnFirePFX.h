#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {
class ParticleSystem;
class Trail;
} // namespace engine

/// The flames on a rider who holds top speed. They start switched off.
class cOnFirePFX final : public engine::Component {
public:
    void SetActivity(bool active);
    /// From 0 to 1: how many flames, and from a half on the trail too.
    void SetStrength(float strength);

    engine::Color m_OverlayColor;
    std::vector<engine::Ref<engine::ParticleSystem>> m_Particles;
    engine::Ref<engine::Trail> m_Trail;

private:
    void OnCreate() override { SetActivity(false); }
};
