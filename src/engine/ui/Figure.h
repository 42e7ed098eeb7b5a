#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Path.h"

#include <vector>

namespace engine {

/// A flat shape made of filled and stroked paths, less whatever is cut out of it: a letter, or a layer of an icon.
class Figure {
public:
    /// Evenly spaced points, row by row.
    struct Grid {
        Vec2 origin{0};
        float step = 1;
        int columns = 0, rows = 0;
    };

    /// Fills where the path winds round a point at all, and `margin` beyond, which rounds the corners.
    void Fill(const Path& path, float margin = 0);
    /// With round ends; a single point makes a disc.
    void Stroke(const Path& path, float width);
    void Unite(const Figure& other);
    void Cut(const Figure& other);
    void Grow(float margin);
    /// By a transform that keeps distances.
    void Move(const Mat3& transform);

    bool IsEmpty() const { return m_Parts.empty(); }
    Rect Bounds() const;
    /// The distance from each point to the figure's edge, negative inside, and no further than `reach` either way.
    std::vector<float> Distances(const Grid& grid, float reach) const;

private:
    struct Edge {
        Vec2 from, to;
    };

    /// Everything within `margin` of some edges, and what they enclose if `filled`.
    struct Part {
        std::vector<Edge> edges;
        float margin = 0;
        bool filled = false;
    };

    static std::vector<Edge> Rim(const std::vector<Edge>& edges);
    static std::vector<float> Distances(const Part& part, const Grid& grid, float reach);
    static void NegateInside(const Part& part, const Grid& grid, std::vector<float>& distances);

    std::vector<Part> m_Parts;
    std::vector<Part> m_Cuts;
};

} // namespace engine
