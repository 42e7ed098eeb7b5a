#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"

#include <memory>

namespace engine {
class Material;
}

/// Fades one of the marks that light up the rider's lane after a turn.
class cLanePathing final : public engine::Component {
public:
    /// From 0, just shown, to 1, at rest.
    void SetLanePathing(float normalizedTime);

    /// The material's "_Falloff" and "_Alpha" over that time.
    engine::Curve m_FalloffCurve;
    engine::Curve m_AlphaCurve;

private:
    void OnCreate() override;

    std::shared_ptr<engine::Material> mat;
};
