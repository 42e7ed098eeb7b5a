#pragma once

#include "engine/math/Math.h"

#include <string_view>
#include <vector>

namespace engine {

/// Lines and curves, kept as runs of points.
class Path {
public:
    using Run = std::vector<Vec2>;

    /// Commands with absolute coordinates: "M x y", "L x y", "H x", "V y", "Q cx cy x y", "C c1x c1y c2x c2y x y"
    /// and "Z". Throws `std::invalid_argument` for anything else.
    static Path Parse(std::string_view text);
    /// Degrees from +x towards +y.
    static Path Arc(Vec2 centre, float radius, float from, float to);

    Path& MoveTo(Vec2 point);
    Path& LineTo(Vec2 point);
    Path& CurveTo(Vec2 control, Vec2 point);
    Path& CurveTo(Vec2 first, Vec2 second, Vec2 point);

    const std::vector<Run>& Runs() const { return m_Runs; }

private:
    Run& Current();

    std::vector<Run> m_Runs;
};

} // namespace engine
