#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/effects/Gradient.h"
#include "engine/math/Curve.h"

#include <optional>

namespace engine {

/// How a `Trail` looks. docs/MODELS.md explains each value.
struct TrailSettings {
    float time = 1;
    float width = 0.2f;
    Curve widthOverLife{{0, 1}};
    Color color;
    std::optional<Color> edge;
    Gradient colorOverLife;
    Vec3 offset{0};
    bool flat = false;
    bool additive = false;
    bool unscaled = false;
};

/// A ribbon along the way that its object has lately taken. Disabling it hides and clears it.
class Trail final : public Component, public Registry<Trail> {
public:
    struct Point {
        Vec3 position;
        float age = 0;
        /// A flat trail shows nothing where its object was in the air.
        bool shown = true;
    };

    void Clear() { m_Points.clear(); }
    /// In world space, oldest first. While the object moves, the last one moves with it.
    const std::vector<Point>& Points() const { return m_Points; }

    TrailSettings m_Settings;

private:
    void OnCreate() override;
    void OnEnable() override { Join(); }
    void OnLateUpdate() override;
    void OnDisable() override;

    Point Head();
    void Follow(const Point& head);
    void Age(float step);

    std::vector<Point> m_Points;
    /// Ground lies at whole heights; a flat trail keeps to the one at which it began.
    float m_Floor = 0;
};

} // namespace engine
