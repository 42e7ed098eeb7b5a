#pragma once

#include "engine/math/Math.h"

namespace engine {

class Camera;
class Material;

/// Everything about one camera's picture that its passes share.
struct View {
    /// Without a sky the light is that of a clear morning.
    View(const Camera& camera, const Material* sky);
    /// From the origin along z, as no camera stands: for drawing nothing.
    View();

    Mat4 viewProjection;
    Vec2 halfSize;
    Vec3 right, up, forward;

    /// The sun keeps its place to the upper left of whoever looks.
    Vec3 toLight;
    Vec3 light, shade;
    /// How far the corners of the picture go from the light to the shade: the sky's "_Vignette".
    float vignette = 0;
    /// From the bottom of the screen up.
    Vec3 skyColors[3];

    /// From the world to the shadow mask, whose x and y run from -1 to 1.
    Mat4 toShadowMask{1};

private:
    View(const Mat4& viewProjection, Vec2 halfSize, Vec3 right, Vec3 up, Vec3 forward, const Material* sky);
};

} // namespace engine
