/*
 * Builds the triangles of each particle shape on the first call of `Of`, which afterwards hands
 * out references into the same table. `OnCircle` and `Rim` place corners, `Convex` and
 * `AroundCentre` turn an outline into a fan, and `Ring` and `Flake` index their own triangles.
 */
#include "engine/render/gl/ParticleShapes.h"

#include <array>

namespace engine {
namespace {

// Index 0 is at (0, radius), and of four corners index 1 is at (radius, 0). An index equal to
// `count` comes round to the start, which `Ring` uses to close itself.
Vec2 OnCircle(int index, int count, float radius) {
    const float angle = 2 * PI * static_cast<float>(index) / static_cast<float>(count);
    return Vec2(std::sin(angle), std::cos(angle)) * radius;
}

/// Every other corner at the inner radius.
std::vector<Vec2> Rim(int count, float radius, float innerRadius) {
    std::vector<Vec2> rim;
    for (int i = 0; i < count; ++i)
        rim.push_back(OnCircle(i, count, i % 2 == 0 ? radius : innerRadius));
    return rim;
}

// A fan from corner 0, which must see the whole outline. Four corners give the triangles 0, 1, 2
// and 0, 2, 3; fewer than three give none.
ParticleShape Convex(const std::vector<Vec2>& rim) {
    ParticleShape shape;
    for (std::uint32_t i = 0; i < rim.size(); ++i) {
        shape.corners.push_back({rim[i]});
        if (i >= 2)
            shape.indices.insert(shape.indices.end(), {0, i - 1, i});
    }
    return shape;
}

// Puts the hub of the fan in the middle, so the outline may have dents as long as the centre sees
// all of it. The first corner is repeated to close the fan, before the centre takes its place at
// the front: 8 corners become 10, and make 8 triangles. The rim must not be empty.
ParticleShape AroundCentre(std::vector<Vec2> rim, float rimAlpha = 1) {
    rim.push_back(rim.front());
    rim.insert(rim.begin(), Vec2(0));
    ParticleShape shape = Convex(rim);
    // Starts at 1, so the centre stays opaque and a `rimAlpha` of 0 fades outwards.
    for (size_t i = 1; i < rim.size(); ++i)
        shape.corners[i].alpha = rimAlpha;
    return shape;
}

ParticleShape Ring(int sides, float innerRadius) {
    ParticleShape shape;
    for (int i = 0; i <= sides; ++i)
        shape.corners.insert(shape.corners.end(),
                             {{OnCircle(i, sides, 0.5f)}, {OnCircle(i, sides, innerRadius), 0.3f}});
    // Outer and inner corners alternate, so any three in a row make a triangle. With 14 sides
    // there are 30 corners and 28 triangles, whose winding alternates.
    for (std::uint32_t i = 2; i < shape.corners.size(); ++i)
        shape.indices.insert(shape.indices.end(), {i - 2, i - 1, i});
    return shape;
}

/// Three crossed bars.
ParticleShape Flake() {
    ParticleShape shape;
    for (std::uint32_t bar = 0; bar < 3; ++bar) {
        const Vec2 along = OnCircle(static_cast<int>(bar), 3, 0.5f);
        // At right angles to `along`, and 0.17 of its length: a bar is 1 long and 0.17 wide.
        const Vec2 across = Vec2(along.y, -along.x) * 0.17f;
        for (const Vec2& corner : {along + across, along - across, -along - across, -along + across})
            shape.corners.push_back({corner});
        // Each bar has four corners of its own, so bar 2 uses 8 to 11.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            shape.indices.push_back(4 * bar + corner);
    }
    return shape;
}

} // namespace

// The reference stays valid, as the table is built once and never changed. An enumerator added
// without an entry here would still compile, leaving the last shape empty.
const ParticleShape& ParticleShape::Of(ParticleSettings::Shape shape) {
    // In the order of the enumeration.
    static const std::array<ParticleShape, static_cast<size_t>(ParticleSettings::Shape::COUNT)> SHAPES{
        Convex(Rim(8, 0.5f, 0.5f)),
        AroundCentre(Rim(8, 0.5f, 0.5f), 0),
        Convex({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}),
        Convex(Rim(4, 0.5f, 0.35f)),
        Convex(Rim(3, 0.5f, 0.5f)),
        AroundCentre(Rim(10, 0.5f, 0.23f)),
        AroundCentre(Rim(8, 0.5f, 0.12f)),
        Ring(14, 0.38f),
        Flake(),
        Convex({{0, -0.5f}, {-0.26f, -0.1f}, {-0.28f, 0.25f}, {0, 0.5f}, {0.28f, 0.25f}, {0.26f, -0.1f}}),
        AroundCentre({{0, 0.08f},
                      {0.3f, 0.45f},
                      {0.52f, 0.3f},
                      {0.26f, -0.04f},
                      {0.34f, -0.34f},
                      {0, -0.14f},
                      {-0.34f, -0.34f},
                      {-0.26f, -0.04f},
                      {-0.52f, 0.3f},
                      {-0.3f, 0.45f}}),
        Convex({{0, -0.5f}, {-0.5f, 0.3f}, {0, 0.5f}, {0.5f, 0.3f}})};
    // Throws for a value outside the table, such as `COUNT`.
    return SHAPES.at(static_cast<size_t>(shape));
}

} // namespace engine
