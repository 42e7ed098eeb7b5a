#pragma once

#include "engine/math/Math.h"

#include <span>
#include <vector>

namespace engine {

/// Bare geometry: flat convex faces over shared points. Seen from outside, corners run clockwise.
struct Shape {
    struct Face {
        std::vector<int> corners;
        int stripe = 0; ///< Counts the faces around the shape.
        int band = 0;   ///< Counts them along it.
    };
    using Section = std::vector<Vec3>;

    /// A solid whose skin joins each section to the next. Sections are closed outlines with equal
    /// numbers of points, wound either way. The ends are capped, or joined when `loop` is set.
    /// Stripes follow the edges of a section, bands the sections.
    static Shape Loft(const std::vector<Section>& sections, bool loop);

    /// Leaves out repeated corners, and the face itself when no area remains.
    void AddFace(std::span<const int> corners, int stripe, int band);
    void SwapStripesAndBands();
    void Triangulate();

    /// Twice the face's area, in the direction it looks.
    Vec3 AreaVector(std::span<const int> corners) const;
    /// The lowest and the highest y.
    Vec2 HeightRange() const;

    std::vector<Vec3> points;
    std::vector<Face> faces;

private:
    void AddCap(std::vector<int> outline, int band);
    void TurnFacesOutward();
};

} // namespace engine
