/*
 * Builds shapes from edges with margins and measures how far the points of a grid lie from their
 * outline. Fill and Stroke turn paths into parts, and Cut files the parts of another figure in a
 * second list. Distances measures each part by itself, joins the parts by the smallest distance
 * and then takes the cuts away. A filled part is first reduced to its rim, and its inside is found
 * by counting how often edges wind round a point.
 */
#include "engine/ui/Figure.h"

#include <limits>

namespace engine {
namespace {

/// Short against any feature of a figure, long against rounding errors.
constexpr float NUDGE = 0.01f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float DistanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length2 = glm::dot(along, along);
    // A zero-length edge counts as a point, which is how a stroke of one point becomes a disc.
    const float t = length2 > 0 ? Clamp01(glm::dot(point - from, along) / length2) : 0;
    return glm::distance(point, from + along * t);
}

/// Where an edge passes the height `y`, and whether upward (1), downward (-1) or not at all (0).
std::pair<float, int> Crossing(Vec2 from, Vec2 to, float y) {
    // An end exactly at `y` counts as below it, so two edges that meet there and climb on give one
    // crossing, not two. Level edges give none, which also keeps the division below from a zero.
    if ((from.y <= y) == (to.y <= y))
        return {0, 0};
    return {from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), to.y > from.y ? 1 : -1};
}

} // namespace

void Figure::Fill(const Path& path, float margin) {
    Part part{{}, margin, true};
    for (const Path::Run& run : path.Runs())
        for (size_t i = 0; i < run.size(); ++i)
            part.edges.push_back({run[i], run[(i + 1) % run.size()]});
    if (!part.edges.empty())
        m_Parts.push_back(std::move(part));
}

void Figure::Stroke(const Path& path, float width) {
    Part part{{}, width / 2, false};
    // The last point is joined to itself, which leaves the run open and still gives a single point
    // an edge.
    for (const Path::Run& run : path.Runs())
        for (size_t i = 0; i < run.size(); ++i)
            part.edges.push_back({run[i], run[std::min(i + 1, run.size() - 1)]});
    if (!part.edges.empty())
        m_Parts.push_back(std::move(part));
}

void Figure::Unite(const Figure& other) {
    // Cuts stay in a list of their own and are taken from the whole union, whichever figure they
    // came with.
    m_Parts.insert(m_Parts.end(), other.m_Parts.begin(), other.m_Parts.end());
    m_Cuts.insert(m_Cuts.end(), other.m_Cuts.begin(), other.m_Cuts.end());
}

void Figure::Cut(const Figure& other) {
    m_Cuts.insert(m_Cuts.end(), other.m_Parts.begin(), other.m_Parts.end());
}

void Figure::Grow(float margin) {
    // The margin lies on both sides of a stroke, so growing by 2 makes it 4 wider. Cuts keep their
    // size.
    for (Part& part : m_Parts)
        part.margin += margin;
}

void Figure::Move(const Mat3& transform) {
    for (auto* parts : {&m_Parts, &m_Cuts})
        for (Part& part : *parts)
            for (Edge& edge : part.edges)
                edge = {transform * Vec3(edge.from, 1), transform * Vec3(edge.to, 1)};
}

Rect Figure::Bounds() const {
    constexpr float FAR = std::numeric_limits<float>::max();
    Rect bounds{Vec2(FAR), Vec2(-FAR)};
    // Looking at `from` alone is enough, because Fill and Stroke make every point the start of
    // some edge. Cuts are left out, so the bounds may be larger than what remains.
    for (const Part& part : m_Parts)
        for (const Edge& edge : part.edges)
            bounds = {glm::min(bounds.min, edge.from - part.margin), glm::max(bounds.max, edge.from + part.margin)};
    return IsEmpty() ? Rect() : bounds;
}

std::vector<float> Figure::Distances(const Grid& grid, float reach) const {
    std::vector<float> distances(static_cast<size_t>(grid.columns * grid.rows), reach);
    for (const Part& part : m_Parts)
        std::ranges::transform(distances, Distances(part, grid, reach), distances.begin(),
                               [](float whole, float own) { return std::min(whole, own); });
    // Inside a cut `-own` is positive and wins: a point 3 inside the whole and 1 inside the cut
    // gets max(-3, 1) = 1, which is outside.
    for (const Part& cut : m_Cuts)
        std::ranges::transform(distances, Distances(cut, grid, reach), distances.begin(),
                               [](float whole, float own) { return std::max(whole, -own); });
    for (float& distance : distances)
        distance = Clamp(distance, -reach, reach);
    return distances;
}

// The strokes of a letter overlap, and an edge that runs through the inside would show as a hairline.
std::vector<Figure::Edge> Figure::Rim(const std::vector<Edge>& edges) {
    const auto isInside = [&edges](Vec2 point) {
        int winding = 0;
        for (const Edge& edge : edges)
            if (const auto [x, direction] = Crossing(edge.from, edge.to, point.y); x <= point.x)
                winding += direction;
        return winding != 0;
    };

    std::vector<Edge> rim;
    for (const Edge& edge : edges) {
        const Vec2 along = edge.to - edge.from;
        // Fractions along the edge at which other edges meet it; between two neighbouring stops
        // the edge is either rim or not.
        std::vector<float> stops{0, 1};
        for (const Edge& other : edges) {
            // Parallel edges, and the edge itself, make `turn` zero. The quotients are then
            // infinite or not numbers, fail the comparisons below and add no stop.
            const float turn = Cross(along, other.to - other.from);
            const float own = Cross(other.from - edge.from, other.to - other.from) / turn;
            const float theirs = Cross(other.from - edge.from, along) / turn;
            if (own > 0 && own < 1 && theirs >= 0 && theirs <= 1)
                stops.push_back(own);
        }
        std::ranges::sort(stops);
        const Vec2 aside = Normalized(Vec2(-along.y, along.x)) * NUDGE;
        for (size_t i = 1; i < stops.size(); ++i) {
            const Edge piece{edge.from + along * stops[i - 1], edge.from + along * stops[i]};
            const Vec2 middle = (piece.from + piece.to) / 2.0f;
            // A piece belongs to the rim only if one side is inside and the other outside. Where
            // two strokes overlap, both sides are inside and the piece is dropped.
            if (isInside(middle + aside) != isInside(middle - aside))
                rim.push_back(piece);
        }
    }
    return rim;
}

std::vector<float> Figure::Distances(const Part& part, const Grid& grid, float reach) {
    // The margin is subtracted at the end, so edges must be measured that much further out. With a
    // reach of 8 and a margin of 3 the band is 11, and points no edge comes near end at 8.
    const float band = reach + part.margin;
    std::vector<float> distances(static_cast<size_t>(grid.columns * grid.rows), band);
    for (const Edge& edge : part.filled ? Rim(part.edges) : part.edges) {
        // Only the points in a box around the edge are visited; the others keep the band.
        const glm::ivec2 first = glm::max((glm::min(edge.from, edge.to) - band - grid.origin) / grid.step, 0.0f);
        const glm::ivec2 last = (glm::max(edge.from, edge.to) + band - grid.origin) / grid.step;
        for (int row = first.y; row <= std::min(last.y, grid.rows - 1); ++row)
            for (int column = first.x; column <= std::min(last.x, grid.columns - 1); ++column) {
                float& nearest = distances[static_cast<size_t>(row) * static_cast<size_t>(grid.columns) +
                                           static_cast<size_t>(column)];
                const Vec2 point = grid.origin + Vec2(column, row) * grid.step;
                nearest = std::min(nearest, DistanceToEdge(point, edge.from, edge.to));
            }
    }
    // The sign must be set before the margin comes off: with a margin of 3, a point 2 inside the
    // edges becomes -5 and one 2 outside becomes -1.
    if (part.filled)
        NegateInside(part, grid, distances);
    for (float& distance : distances)
        distance -= part.margin;
    return distances;
}

// Sweeps each row from left to right with a running winding number. It needs all the edges, not
// just the rim, for the count to come out right.
void Figure::NegateInside(const Part& part, const Grid& grid, std::vector<float>& distances) {
    std::vector<int> turns;
    for (int row = 0; row < grid.rows; ++row) {
        turns.assign(static_cast<size_t>(grid.columns) + 1, 0);
        for (const Edge& edge : part.edges) {
            const auto [x, direction] = Crossing(edge.from, edge.to, grid.origin.y + row * grid.step);
            // A crossing counts from the first point at or right of it: upward at column 2.3 and
            // downward at 5.6 puts columns 3 to 5 inside. Crossings left of the grid go to slot 0,
            // and those beyond its right end to the spare last slot.
            turns[static_cast<size_t>(Clamp(CeilToInt((x - grid.origin.x) / grid.step), 0, grid.columns))] += direction;
        }
        for (int column = 0, winding = 0; column < grid.columns; ++column) {
            winding += turns[static_cast<size_t>(column)];
            if (winding != 0)
                distances[static_cast<size_t>(row) * static_cast<size_t>(grid.columns) + static_cast<size_t>(column)] *=
                    -1;
        }
    }
}

} // namespace engine
