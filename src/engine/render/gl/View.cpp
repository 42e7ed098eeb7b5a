#include "engine/render/gl/View.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// Towards the sun, as right, up and ahead. A level camera sees fronts and not tops, so its sun stands further back.
constexpr Vec3 SUN_OF_LEVEL_VIEW{-0.57f, 1, -1.2f};
constexpr Vec3 SUN_OF_STEEP_VIEW{-0.55f, 1, -0.22f};
/// How far down a steep view looks, as the drop along a unit of its direction.
constexpr float STEEP = 0.5f;

Vec3 SkyColor(const Material* sky, std::string_view name, std::uint32_t morning) {
    const Vec4* color = sky ? sky->Find(PropertyId(name)) : nullptr;
    return color ? Vec3(*color) : Color::FromHex(morning).Rgb();
}

} // namespace

View::View() : View(Mat4(1), Vec2(1), {1, 0, 0}, UP, {0, 0, 1}, nullptr) {}

View::View(const Camera& camera, const Material* sky)
    : View(camera.ViewProjection(), camera.HalfSize(), camera.GetObject().Right(), camera.GetObject().Up(),
           camera.GetObject().Forward(), sky) {}

View::View(const Mat4& viewProjection, Vec2 halfSize, Vec3 right, Vec3 up, Vec3 forward, const Material* sky)
    : viewProjection(viewProjection), halfSize(halfSize), right(right), up(up), forward(forward),
      light(SkyColor(sky, "_Light", 0xfffefb)),
      shade(SkyColor(sky, "_Shade", 0xa3b1e8)), skyColors{SkyColor(sky, "_Bottom", 0xe6f3ff),
                                                          SkyColor(sky, "_Horizon", 0xa5d8fa),
                                                          SkyColor(sky, "_Top", 0x58aef2)} {
    if (sky)
        vignette = sky->GetFloat("_Vignette");
    const Vec3 sun = Lerp(SUN_OF_LEVEL_VIEW, SUN_OF_STEEP_VIEW, -forward.y / STEEP);
    const Vec3 ahead = Normalized(glm::cross(right, UP));
    toLight = glm::normalize(glm::cross(UP, ahead) * sun.x + UP * sun.y + ahead * sun.z);
}

} // namespace engine
