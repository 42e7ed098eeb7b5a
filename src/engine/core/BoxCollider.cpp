/*
 * Finds where rays hit boxes. Each collider carries the ray into its own space and cuts it against
 * three pairs of faces, and the scene-wide search asks the colliders in turn, keeping the nearest
 * distance.
 */
#include "engine/core/BoxCollider.h"

#include "engine/core/Object.h"

namespace engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Mat4& world = GetObject().WorldMatrix();
    if (glm::determinant(Mat3(world)) == 0)
        return std::nullopt;
    const Mat3 toLocal = glm::inverse(Mat3(world));
    const Vec3 origin = toLocal * (ray.origin - Vec3(world[3])) - m_Centre;
    // Not normalised on purpose: the distance along the ray then means the same here as in world
    // space.
    const Vec3 direction = toLocal * ray.direction;

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = m_Size[axis] / 2;
        // Parallel to this pair of faces, the ray either misses altogether or is not limited by
        // them, and dividing by zero is avoided.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        const float low = (-half - origin[axis]) / direction[axis];
        const float high = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, Layers::Mask layers) {
    std::optional<RayHit> nearest;
    for (const BoxCollider* collider : BoxCollider::All()) {
        if (!(layers & Layers::MaskOf(collider->GetObject().Layer())))
            continue;
        if (const auto distance = collider->Intersect(ray); distance && *distance <= maxDistance) {
            // Each hit lowers the limit for the rest, so a farther box cannot replace it.
            maxDistance = *distance;
            nearest = {collider->GetObject(), ray.At(*distance), *distance};
        }
    }
    return nearest;
}

} // namespace engine
