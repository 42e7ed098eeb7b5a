#pragma once

#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Ring;
}

/// What reaches the screen, read from the triangles that the canvases paint now rather than from the fields that feed
/// them. What is painted wholly transparent does not reach it.
namespace painted {

/// The texts that something within this object paints, in the order they are painted.
std::vector<std::string> Texts(const engine::Object& within);

/// The names of the icons that something within this object paints, in the order they are painted.
std::vector<std::string> IconNames(const engine::Object& within);

/// Something within this object paints, however faintly.
bool Shows(const engine::Object& within);

struct Arc {
    /// Degrees clockwise from straight up, from -180 to 180.
    float from, to;
};

/// The part of its circle that the ring's triangles cover, round ends and all; where they leave a gap, the longest
/// unbroken part. None if it paints nothing.
std::optional<Arc> ArcOf(const engine::Ring& ring);

} // namespace painted
