/*
 * Works out where the copies that a model line asks for stand, as one matrix per copy. PlaceCopies
 * lays out a row, turns the row into a ring, scatters the ring as a group and then mirrors the
 * result. Each stage takes the whole output of the one before, so counts multiply: 3 in a row, 4
 * in a ring and 2 scattered make 24 copies, and one mirror letter makes 48.
 */
#include "engine/render/model/Placement.h"

#include "engine/render/model/ModelError.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

const Mat4 IDENTITY(1.0f);

Vec3 Axis(char letter) {
    if (letter < 'x' || letter > 'z')
        throw ModelError("an axis is x, y or z");
    Vec3 axis(0.0f);
    axis[letter - 'x'] = 1.0f;
    return axis;
}

std::vector<Mat4> Row(const ModelLine& line) {
    const Pose first = Pose().With(line);
    const Vec3 step = line.Vector("step", Vec3(0.0f));
    const Vec3 turn = line.Vector("turn", Vec3(0.0f));
    const Vec3 grow = line.Vector("grow", Vec3(1.0f));
    std::vector<Mat4> row;
    for (int i = 0; i < line.Count("repeat", 1, 0); ++i) {
        const auto times = static_cast<float>(i);
        // Copy 0 is the line's own pose. Steps and turns add up while growth multiplies: a grow of
        // 2 gives 1, 2 and 4 times the first scale.
        row.push_back(Pose{first.position + step * times, Euler(turn * times) * first.rotation,
                           first.scale * glm::pow(grow, Vec3(times))}
                          .Matrix());
    }
    return row;
}

std::vector<Mat4> Ring(const std::vector<Mat4>& originals, const ModelLine& line) {
    const int count = line.Count("ring", 1, 0);
    // A part of a circle has a copy at both of its ends.
    const int gaps = std::max(line.Has("sweep") ? count - 1 : count, 1);
    // Four copies without a sweep stand 90 degrees apart, as one at 360 would cover the first.
    // With a sweep of 90 they stand 30 apart, from 0 to 90.
    const float angle = glm::radians(line.Number("sweep", 360.0f)) / static_cast<float>(gaps);
    const std::string_view axis = line.Find("axis").value_or("y");
    std::vector<Mat4> ring;
    for (int i = 0; i < count; ++i) {
        for (const Mat4& original : originals) {
            // The turn comes after the original's own placement, so copies circle the origin. An
            // empty axis becomes a space, which Axis refuses.
            ring.push_back(glm::rotate(IDENTITY, angle * static_cast<float>(i), Axis(axis.empty() ? ' ' : axis[0])) *
                           original);
        }
    }
    return ring;
}

/// The best of a few throws, so that scattered things seldom stand in each other.
Vec3 FreeSpot(const std::vector<Vec3>& taken, Vec3 area, Dice& dice) {
    constexpr int THROWS = 4;
    Vec3 best(0.0f);
    // Less than any distance, so the first throw is accepted even if it lands on a taken spot.
    float mostRoom = -1.0f;
    for (int i = 0; i < THROWS; ++i) {
        const Vec3 spot = Vec3{dice.Signed(), dice.Signed(), dice.Signed()} * area / 2.0f;
        float room = INFINITY;
        for (const Vec3& other : taken)
            room = std::min(room, glm::distance(spot, other));
        if (room > mostRoom) {
            mostRoom = room;
            best = spot;
        }
    }
    return best;
}

std::vector<Mat4> Scatter(const std::vector<Mat4>& originals, const ModelLine& line, Dice dice) {
    if (!line.Has("scatter"))
        return originals;
    const Vec3 middle = Pose().With(line).position;
    std::vector<Vec3> spots;
    std::vector<Mat4> scattered;
    for (int i = 0; i < line.Count("scatter", 1, 0); ++i) {
        spots.push_back(FreeSpot(spots, line.Vector("area", Vec3(0.0f)), dice));
        // The braces fix the order of the draws, position before turn before size; another order
        // would change the scattered result.
        const Pose pose{middle + spots.back(), Euler({0.0f, dice.Between(0.0f, 360.0f), 0.0f}),
                        Vec3(1.0f + dice.Signed() * line.Number("vary", 0.0f))};
        // Taking the middle to the origin first makes the group spin and grow about the line's
        // position.
        for (const Mat4& original : originals)
            scattered.push_back(pose.Matrix() * glm::translate(IDENTITY, -middle) * original);
    }
    return scattered;
}

} // namespace

Pose Pose::FromMatrix(const Mat4& matrix) {
    glm::mat3 axes(matrix);
    const Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // A column without length has no direction to recover, so the plain axis stands in and nothing
    // is divided by zero.
    for (int i = 0; i < 3; ++i)
        axes[i] = scale[i] > 0.0f ? axes[i] / scale[i] : Vec3(IDENTITY[i]);
    return {Vec3(matrix[3]), glm::normalize(glm::quat_cast(axes)), scale};
}

Pose Pose::With(const ModelLine& line) const {
    const Vec3 at = line.Vector("at", position);
    Pose pose{{line.Number("x", at.x), line.Number("y", at.y), line.Number("z", at.z)},
              rotation,
              line.Vector("scale", scale)};
    // Any one of these options replaces the whole rotation: angles left out count as 0 and are not
    // kept from this pose.
    if (line.Has("rot") || line.Has("rx") || line.Has("ry") || line.Has("rz")) {
        const Vec3 rot = line.Vector("rot", Vec3(0.0f));
        pose.rotation = Euler({line.Number("rx", rot.x), line.Number("ry", rot.y), line.Number("rz", rot.z)});
    }
    return pose;
}

Mat4 Pose::Matrix() const {
    return Compose(position, rotation, scale);
}

std::vector<Copy> PlaceCopies(const ModelLine& line, Dice dice) {
    std::vector<Copy> copies;
    if (line.Number("if", 1.0f) == 0.0f)
        return copies;
    for (const Mat4& placement : Scatter(Ring(Row(line), line), line, dice))
        copies.push_back({placement, static_cast<int>(copies.size())});
    for (const char letter : line.Find("mirror").value_or("")) {
        // For 'x' the scale is (-1, 1, 1).
        const Mat4 mirror = glm::scale(IDENTITY, 1.0f - 2.0f * Axis(letter));
        // The loop runs over a snapshot because it appends to the same vector. A second letter
        // also mirrors the first one's images, and two reflections make a rotation, hence the
        // flipped flag.
        for (const Copy& copy : std::vector(copies))
            copies.push_back({mirror * copy.placement, copy.number, !copy.mirrored});
    }
    return copies;
}

} // namespace engine
