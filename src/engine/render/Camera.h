#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/math/Ray.h"

namespace engine {

/// An orthographic camera that looks along its object's +z and fills the screen.
/// Screen points are in `Screen`'s space; viewport points run from 0 to 1. In both, z is the distance ahead.
class Camera final : public Component, public Registry<Camera> {
public:
    static constexpr const char* MAIN_TAG = "MainCamera";

    /// The camera whose object is tagged `MAIN_TAG`, active or not; without one, any that draws the world.
    static Ref<Camera> Main();

    /// Half the width and half the height of what it sees, in world units.
    Vec2 HalfSize() const;
    Mat4 ViewProjection() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Half the height of what it sees.
    float m_OrthoSize = 5;
    /// An orthographic camera can see behind itself, which keeps tall things in the foreground whole.
    float m_Near = -10;
    float m_Far = 200;
    Layers::Mask m_CullingMask = Layers::ALL & ~Layers::MaskOf(Layers::UI);
    /// Draws its canvas, over all other cameras, and nothing of the world.
    bool m_bDrawsCanvas = false;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

} // namespace engine
