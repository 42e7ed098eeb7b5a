#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {
class Ring;
}

/// Draws the angle meter's green zone and gold band as arcs, from the three values that the meter writes into its
/// material: "_GreenMax", "_YellowMin" and "_YellowMax".
class MeterZones final : public engine::Component {
public:
    engine::MaterialPtr m_Material = engine::Material::Default();
    engine::Ref<engine::Ring> m_Green;
    engine::Ref<engine::Ring> m_Gold;

private:
    void OnLateUpdate() override;
};
