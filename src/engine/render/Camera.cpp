/*
 * Picks the main camera and converts points between the world, the viewport and the screen. The
 * screen conversions go through the viewport ones, and all of them share `HalfSize`, so they agree
 * with the projection that draws the picture.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Ref<Camera> Camera::Main() {
    const auto isTagged = [](const auto& camera) { return camera->GetObject().Tag() == MAIN_TAG; };
    if (const auto running = std::ranges::find_if(All(), isTagged); running != All().end())
        return *running;

    // Reached only when no camera in the registry has the tag. This wider search includes inactive
    // ones, and the result is an empty reference if nothing fits.
    const std::vector<Ref<Camera>> cameras = Object::FindAll<Camera>(Inactive::INCLUDE);
    auto found = std::ranges::find_if(cameras, isTagged);
    if (found == cameras.end())
        found = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->m_bDrawsCanvas; });
    return found == cameras.end() ? Ref<Camera>() : *found;
}

Vec2 Camera::HalfSize() const {
    return {m_OrthoSize * Screen::Aspect(), m_OrthoSize};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfSize();
    // The inverse of the camera's placement: move back by its position, then turn back. The
    // conjugate is the inverse only for a rotation of length 1.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far) * view;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (point - GetObject().Position());
    // With an `m_OrthoSize` of 5, a point 2.5 above the axis gives 2.5 / 10 + 0.5 = 0.75.
    return {Vec2(seen) / (2.0f * HalfSize()) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return GetObject().Position() + GetObject().Rotation() * Vec3((Vec2(point) - 0.5f) * 2.0f * HalfSize(), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Without perspective all rays are parallel, so only the origin depends on the point.
    return {ScreenToWorld({point, m_Near}), GetObject().Forward()};
}

} // namespace engine
