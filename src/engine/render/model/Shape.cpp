/*
 * Builds and repairs the faces of a solid over one shared list of points. Loft stores the points
 * first, then adds the skin and the caps by index, and finally settles which way the faces look.
 * New faces pass through AddFace, which removes what has collapsed, so callers may squeeze edges
 * or whole sections into a point.
 */
#include "engine/render/model/Shape.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace engine {
namespace {

constexpr float SAME_POINT = 1e-5f;
// Compared with AreaVector's length, which is twice the area.
constexpr float NO_AREA = 1e-9f;

/// Positive when a, b, c turn the way of an outline that looks along `normal`.
float Turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return glm::dot(glm::cross(b - a, c - b), normal);
}

std::array<int, 3> CornerAt(const std::vector<int>& outline, size_t index) {
    // Adding the count before subtracting keeps index 0 from wrapping below zero: of five corners
    // it yields 4, 0 and 1.
    const size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

} // namespace

Shape Shape::Loft(const std::vector<Section>& sections, bool loop) {
    Shape shape;
    for (const Section& section : sections)
        shape.points.insert(shape.points.end(), section.begin(), section.end());
    const int count = static_cast<int>(sections.size());
    const int size = static_cast<int>(sections.front().size());
    const int bands = loop ? count : count - 1;
    for (int band = 0; band < bands; ++band) {
        // Points lie section after section, so a section starts at its number times the size. The
        // remainder leads a loop's last band back to section 0.
        const int from = band * size;
        const int to = (band + 1) % count * size;
        for (int edge = 0; edge < size; ++edge) {
            const int next = (edge + 1) % size;
            shape.AddFace(std::array{from + edge, from + next, to + next, to + edge}, edge, band);
        }
    }
    if (!loop) {
        // The first cap runs backwards and the last one forwards, so they look opposite ways and
        // agree with the skin. TurnFacesOutward relies on that, as it flips all faces or none.
        std::vector<int> outline(size);
        std::iota(outline.rbegin(), outline.rend(), 0);
        shape.AddCap(outline, 0);
        std::iota(outline.begin(), outline.end(), bands * size);
        shape.AddCap(outline, bands - 1);
    }
    shape.TurnFacesOutward();
    return shape;
}

void Shape::AddFace(std::span<const int> corners, int stripe, int band) {
    Face face{{}, stripe, band};
    // Of a run of equal corners the last one stays. With fewer than three left the area is zero,
    // and the face is dropped.
    for (size_t i = 0; i < corners.size(); ++i)
        if (glm::distance(points[corners[i]], points[corners[(i + 1) % corners.size()]]) > SAME_POINT)
            face.corners.push_back(corners[i]);
    if (glm::length(AreaVector(face.corners)) > NO_AREA)
        faces.push_back(std::move(face));
}

// Cuts ears off a concave outline until what is left is convex.
void Shape::AddCap(std::vector<int> outline, int band) {
    // Parts outside a concave outline cancel out in the sum, so this points the way of the outline
    // as a whole.
    const Vec3 normal = AreaVector(outline);
    const auto turn = [&](int a, int b, int c) { return Turn(points[a], points[b], points[c], normal); };
    const auto isDent = [&](size_t index) {
        const auto [a, b, c] = CornerAt(outline, index);
        return turn(a, b, c) < -NO_AREA * glm::length(normal);
    };
    const auto isEar = [&](size_t index) {
        const auto [a, b, c] = CornerAt(outline, index);
        return !isDent(index) && std::ranges::none_of(outline, [&, a = a, b = b, c = c](int p) {
            // A point on the line of the cut from c to a counts as inside, as cutting there would
            // touch the outline; one on the other two edges doesn't.
            return p != a && p != b && p != c && turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) >= 0;
        });
    };
    const auto findCorner = [&](const auto& test) {
        size_t index = 0;
        while (index < outline.size() && !test(index)) {
            ++index;
        }
        return index;
    };

    // A convex outline skips the loop and stays one face. Each round removes a corner, so the loop
    // ends.
    while (outline.size() > 3 && findCorner(isDent) < outline.size()) {
        // An outline that crosses itself may have no ear; any corner will then do.
        const size_t ear = findCorner(isEar) % outline.size();
        AddFace(CornerAt(outline, ear), 0, band);
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    AddFace(outline, 0, band);
}

void Shape::TurnFacesOutward() {
    // Adds up six times the signed volume of a closed skin, which is negative when its faces look
    // inward. This is why sections may wind either way.
    float volume = 0.0f;
    for (const Face& face : faces)
        volume += glm::dot(AreaVector(face.corners), points[face.corners.front()] - points.front());
    if (volume < 0.0f)
        for (Face& face : faces)
            std::ranges::reverse(face.corners);
}

void Shape::SwapStripesAndBands() {
    for (Face& face : faces)
        std::swap(face.stripe, face.band);
}

void Shape::Triangulate() {
    // The old faces are moved out first, because AddFace appends to the same list. A fan from the
    // first corner is enough for convex faces.
    for (const Face& face : std::exchange(faces, {})) {
        const std::vector<int>& corners = face.corners;
        for (size_t i = 2; i < corners.size(); ++i)
            AddFace(std::array{corners[0], corners[i - 1], corners[i]}, face.stripe, face.band);
    }
}

Vec3 Shape::AreaVector(std::span<const int> corners) const {
    Vec3 sum(0.0f);
    for (size_t i = 2; i < corners.size(); ++i) {
        const Vec3 first = points[corners[0]];
        sum += glm::cross(points[corners[i - 1]] - first, points[corners[i]] - first);
    }
    return sum;
}

Vec2 Shape::HeightRange() const {
    // Needs at least one point, as an empty range has no lowest or highest.
    const auto [lowest, highest] = std::ranges::minmax(points, {}, [](const Vec3& point) { return point.y; });
    return {lowest.y, highest.y};
}

} // namespace engine
