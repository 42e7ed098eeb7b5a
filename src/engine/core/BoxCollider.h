#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/math/Ray.h"

#include <limits>
#include <optional>

namespace engine {

/// A box in its object's space that rays can hit.
class BoxCollider final : public Component, public Registry<BoxCollider> {
public:
    /// How far along the ray the box begins. A ray that starts inside does not hit it.
    std::optional<float> Intersect(const Ray& ray) const;

    Vec3 m_Centre{0};
    Vec3 m_Size{1};

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

struct RayHit {
    Ref<Object> object;
    Vec3 point;
    float distance = 0;
};

/// The nearest running collider on the given layers.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                              Layers::Mask layers = Layers::ALL);

} // namespace engine
