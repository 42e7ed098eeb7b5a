#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Where a rectangle lies in its parent's, in canvas units with y upward. Anchors and pivot are fractions, from the
/// bottom left. With its anchors apart the rectangle stretches, and `size` is added to the span between them.
struct Layout {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    /// From the anchor to the pivot.
    Vec2 position{0};
    Vec2 size{0};
    Vec2 pivot{0.5f};

    /// The same, with `position` naming another point of the rectangle than its centre.
    Layout Pivot(float x, float y) const { return {anchorMin, anchorMax, position, size, {x, y}}; }
};

/// Layouts by the point of the parent that they hang from. (x, y) leads from there to the rectangle's centre, so
/// `At::Top(0, -80, 400, 60)` is 80 below the top edge. Without a height the rectangle is square.
namespace At {

inline Layout Point(Vec2 anchor, float x, float y, float width, float height) {
    return {anchor, anchor, {x, y}, {width, height > 0 ? height : width}};
}

// clang-format off
inline Layout Centre(float x, float y, float w, float h = 0)      { return Point({0.5f, 0.5f}, x, y, w, h); }
inline Layout Top(float x, float y, float w, float h = 0)         { return Point({0.5f, 1}, x, y, w, h); }
inline Layout Bottom(float x, float y, float w, float h = 0)      { return Point({0.5f, 0}, x, y, w, h); }
inline Layout Left(float x, float y, float w, float h = 0)        { return Point({0, 0.5f}, x, y, w, h); }
inline Layout Right(float x, float y, float w, float h = 0)       { return Point({1, 0.5f}, x, y, w, h); }
inline Layout TopLeft(float x, float y, float w, float h = 0)     { return Point({0, 1}, x, y, w, h); }
inline Layout TopRight(float x, float y, float w, float h = 0)    { return Point({1, 1}, x, y, w, h); }
inline Layout BottomLeft(float x, float y, float w, float h = 0)  { return Point({0, 0}, x, y, w, h); }
inline Layout BottomRight(float x, float y, float w, float h = 0) { return Point({1, 0}, x, y, w, h); }
// clang-format on

/// The whole parent, less a margin at each side.
inline Layout Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}

inline Layout Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// As wide as the parent less a margin at both sides, at a fraction `anchorY` of its height.
inline Layout Across(float anchorY, float y, float height, float margin = 0) {
    return {{0, anchorY}, {1, anchorY}, {0, y}, {-2 * margin, height}};
}

} // namespace At
} // namespace engine
