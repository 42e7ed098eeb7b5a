/*
 * Builds the geometry of one shape from the numbers and options of a model line. MakePrimitive
 * looks the first word up in a table, and the function found there reads its numbers through
 * Arguments. Most of these functions describe an outline or a row of sections and leave the skin
 * to Shape::Loft; the single faces are put together by hand. Tapering, leaning and roughening then
 * work on the finished points, in that order, whatever the shape.
 */
#include "engine/render/model/Primitives.h"

#include "engine/render/model/ModelError.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

constexpr float FULL_TURN = glm::two_pi<float>();
constexpr float QUARTER_TURN = glm::half_pi<float>();
constexpr int DEFAULT_SIDES = 8;

/// The numbers of a line, which follow its shape and its colour.
struct Arguments {
    static constexpr size_t FIRST = 2;

    // Taking the smaller of the two keeps a line of fewer than two words from wrapping round to a
    // huge unsigned count.
    size_t Count() const { return line.WordCount() - std::min(FIRST, line.WordCount()); }
    float operator[](size_t index) const { return line.Scope().ReadNumber(line.Word(FIRST + index)); }
    float Or(size_t index, float fallback) const { return index < Count() ? (*this)[index] : fallback; }
    // A single number serves for all three axes; otherwise three are read.
    Vec3 Size() const { return Count() == 1 ? Vec3((*this)[0]) : Vec3((*this)[0], (*this)[1], (*this)[2]); }
    int Sides(int fallback = DEFAULT_SIDES) const { return line.Count("n", fallback, 2); }

    /// The words from `first` on, as at least `leastPoints` points of at least `leastNumbers` numbers.
    std::vector<Vec4> Points(size_t first, size_t leastPoints, size_t leastNumbers, float w = 0) const {
        std::vector<Vec4> points;
        // The range covers the least number of points even when the line is shorter, so missing
        // words are asked for and not passed over.
        for (size_t i = first; i < std::max(Count(), first + leastPoints); ++i) {
            const std::vector<float> numbers = line.Scope().ReadNumbers(line.Word(FIRST + i));
            if (numbers.size() < leastNumbers || numbers.size() > 4)
                throw ModelError(fmt::format("a point needs {} numbers", leastNumbers));
            // Numbers overwrite the point from x on, and the check above keeps them within its
            // four. A point of three numbers keeps the given w, while a fourth number replaces it,
            // which is how a tube's point gets its own radius.
            std::ranges::copy(numbers, &points.emplace_back(0.0f, 0.0f, 0.0f, w).x);
        }
        return points;
    }

    Outline FlatPoints(size_t first, size_t leastPoints) const {
        const std::vector<Vec4> points = Points(first, leastPoints, 2);
        // Only the first two numbers of each point survive the conversion.
        return {points.begin(), points.end()};
    }

    // Held by reference, so the line must outlive these arguments.
    const ModelLine& line;
    float bevel;
};

Vec2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

float Fraction(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

Shape Scaled(Shape shape, Vec3 scale) {
    for (Vec3& point : shape.points)
        point *= scale;
    return shape;
}

// The outline's second number becomes z, as outlines for extruding are plans seen along y.
Shape::Section AtHeight(const Outline& outline, float y) {
    Shape::Section section;
    for (const Vec2& point : outline)
        section.emplace_back(point.x, y, point.y);
    return section;
}

// ---- Turned shapes ----

/// Turns a closed outline of (radius, height) points about y.
Shape Revolve(const Outline& outline, int sides, const ModelLine& line) {
    const float arc = glm::radians(line.Number("arc", 360.0f));
    // Having the option counts, not its value: an arc of 360 still makes an open turn with two
    // capped ends.
    const bool whole = !line.Has("arc");
    // Starting half a side round makes four sides a square that lines up with the tiles.
    const float start = whole ? Fraction(1, 2 * sides) * FULL_TURN : 0.0f;
    // An open turn needs a section at both ends, so 8 sides take 9 sections. A whole turn takes 8,
    // and the loft joins the last to the first.
    std::vector<Shape::Section> sections(whole ? sides : sides + 1);
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        const Vec2 heading = OnCircle(start + arc * Fraction(i, sides));
        for (const Vec2& point : outline)
            sections[i].emplace_back(heading.x * point.x, point.y, heading.y * point.x);
    }
    Shape shape = Shape::Loft(sections, whole);
    // The sections go round the shape here, so the loft has counted its bands round and its
    // stripes along. Swapping them lets stripes count round y, as in the extruded shapes.
    shape.SwapStripesAndBands();
    return shape;
}

Shape RevolveSolid(Outline profile, const Arguments& arguments) {
    // An open profile is closed by way of the axis, which gives it a flat top and bottom. Where it
    // already touches the axis, as at a cone's tip, the added edges sweep no area and AddFace
    // drops their faces. A profile that ends where it began stays a ring with a hole.
    const Vec2 first = profile.front();
    const Vec2 last = profile.back();
    if (first != last)
        profile.insert(profile.end(), {{0.0f, last.y}, {0.0f, first.y}});
    return Revolve(profile, arguments.Sides(), arguments.line);
}

void AppendArc(Outline& outline, Vec2 centre, float radius, float from, float to, int steps) {
    // Both ends are included, so this adds steps + 1 points.
    for (int i = 0; i <= steps; ++i)
        outline.push_back(centre + radius * OnCircle(glm::mix(from, to, Fraction(i, steps))));
}

Shape Cylinder(const Arguments& a) {
    const Vec2 foot(a[0], 0.0f);
    const Vec2 head(a.Or(2, foot.x), a[1]);
    // Half the height and both radii limit the bevel, so the two cuts can't cross each other or
    // the axis. A head of radius 0 therefore gets no bevel.
    const float bevel = std::min({a.bevel, head.y / 2, foot.x, head.x});
    if (bevel <= 0.0f)
        return RevolveSolid({foot, head}, a);
    // The bevel runs along the slanted side, and a positive bevel means a positive height, so
    // there is a length to normalize. Radius 1, height 2 and bevel 0.1 give the profile (0.9, 0),
    // (1, 0.1), (1, 1.9), (0.9, 2).
    const Vec2 along = glm::normalize(head - foot) * bevel;
    return RevolveSolid({foot - Vec2(bevel, 0), foot + along, head - along, head - Vec2(bevel, 0)}, a);
}

Shape Cone(const Arguments& a) {
    return RevolveSolid({{a[0], 0.0f}, {0.0f, a[1]}}, a);
}

// The profile has radius 1 and is scaled at the end, so the line's numbers are radii and not full
// widths.
Shape Sphere(const Arguments& a, float fromLatitude, int defaultBands) {
    Outline profile;
    AppendArc(profile, Vec2(0.0f), 1.0f, fromLatitude, QUARTER_TURN, a.line.Count("m", defaultBands, 1));
    return Scaled(RevolveSolid(profile, a), a.Size());
}

Shape Ball(const Arguments& a) {
    // From pole to pole; 8 sides give 8 / 2 + 1 = 5 bands unless the line sets them.
    return Sphere(a, -QUARTER_TURN, a.Sides() / 2 + 1);
}

Shape Dome(const Arguments& a) {
    // Starts at the equator, where RevolveSolid closes it with a flat floor.
    return Sphere(a, 0.0f, a.Sides() / 4 + 1);
}

Shape Pill(const Arguments& a) {
    // The round ends can't be taller than half the pill. For radius 1 and height 1 they are built
    // with 0.5, and the last line widens the result by 1 / 0.5 = 2.
    const float radius = std::min(a[0], a[1] / 2);
    const int steps = std::max(2, a.Sides() / 4);
    Outline profile;
    AppendArc(profile, {0.0f, radius}, radius, -QUARTER_TURN, 0.0f, steps);
    AppendArc(profile, {0.0f, a[1] - radius}, radius, 0.0f, QUARTER_TURN, steps);
    return Scaled(RevolveSolid(profile, a), {a[0] / radius, 1.0f, a[0] / radius});
}

Shape Torus(const Arguments& a) {
    Outline section;
    AppendArc(section, {a[0], 0.0f}, a[1], 0.0f, FULL_TURN, a.line.Count("m", 5, 3));
    // A full turn ends on its first point, which a closed outline must not repeat.
    section.pop_back();
    return Revolve(section, a.Sides(12), a.line);
}

Shape Lathe(const Arguments& a) {
    return RevolveSolid(a.FlatPoints(0, 2), a);
}

// ---- Extruded shapes ----

Outline Inset(const Outline& outline, float distance) {
    const size_t count = outline.size();
    // Adds up twice the signed area. Its sign tells which way the outline winds, so that either
    // winding is inset towards the inside.
    float area = 0.0f;
    for (size_t i = 0; i < count; ++i)
        area += outline[i].x * outline[(i + 1) % count].y - outline[(i + 1) % count].x * outline[i].y;
    const auto inwardOfEdge = [&](size_t i) {
        const Vec2 edge = outline[(i + 1) % count] - outline[i];
        // The lower limit on the length keeps two equal points in a row from dividing by zero.
        return Vec2(-edge.y, edge.x) * glm::sign(area) / std::max(glm::length(edge), 1e-6f);
    };
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        // Dividing by 1 + dot puts the new corner at the wanted distance from both edges: a right
        // angle has a dot of 0 and moves by the distance along both. In a sharp corner the divisor
        // nears 0, and this limit stops the corner from shooting far away.
        constexpr float MITRE_LIMIT = 0.3f;
        const Vec2 before = inwardOfEdge((i + count - 1) % count);
        const Vec2 after = inwardOfEdge(i);
        inset.push_back(outline[i] +
                        (before + after) * distance / std::max(1.0f + glm::dot(before, after), MITRE_LIMIT));
    }
    return inset;
}

Shape Extrude(const Outline& outline, const Outline& ends, float height, float bevel) {
    // Without a bevel the two end outlines aren't needed. With one, both outlines must have
    // equally many points, since they are lofted together.
    if (bevel <= 0.0f)
        return Shape::Loft({AtHeight(outline, 0.0f), AtHeight(outline, height)}, false);
    return Shape::Loft(
        {AtHeight(ends, 0.0f), AtHeight(outline, bevel), AtHeight(outline, height - bevel), AtHeight(ends, height)},
        false);
}

/// A rectangle of eight points, two of which meet in each corner when nothing is cut.
Outline CutRectangle(Vec2 half, float cut) {
    // The number of points is the same for any cut, so a cut outline and an uncut one can be
    // lofted together. The order starts with the side at +x and then alternates corners and sides.
    const Vec2 in = half - cut;
    return {{half.x, -in.y}, {half.x, in.y},   {in.x, half.y},   {-in.x, half.y},
            {-half.x, in.y}, {-half.x, -in.y}, {-in.x, -half.y}, {in.x, -half.y}};
}

Shape Box(const Arguments& a) {
    const Vec3 size = a.Size();
    const float bevel = std::min({a.bevel, size.x / 2, size.y / 2, size.z / 2});
    const Vec2 half = Vec2(size.x, size.z) / 2.0f;
    Shape box = Extrude(CutRectangle(half, bevel), CutRectangle(half - bevel, 0.0f), size.y, bevel);
    // Edges 0 and 1 are a side and the cut corner after it. Halving gives them one stripe, so the
    // eight edges count as four sides.
    for (Shape::Face& face : box.faces)
        face.stripe /= 2;
    return box;
}

Shape Wedge(const Arguments& a) {
    // The triangle rises from height 0 at -z to height 1 at +z. It is built one unit wide, and the
    // size is applied afterwards.
    const auto side = [](float x) { return Shape::Section{{x, 0.0f, -0.5f}, {x, 0.0f, 0.5f}, {x, 1.0f, 0.5f}}; };
    return Scaled(Shape::Loft({side(-0.5f), side(0.5f)}, false), a.Size());
}

Shape Slab(const Arguments& a) {
    const Outline outline = a.FlatPoints(1, 3);
    const float bevel = std::min(a.bevel, a[0] / 2);
    return Extrude(outline, Inset(outline, bevel), a[0], bevel);
}

/// Tips a shape over, so that its plan is seen from the front.
Shape StoodUp(Shape shape, float depth) {
    // This is a quarter turn about x and no reflection, so faces go on looking outward. The plan's
    // z becomes height, and the thickness ends up centred on z = 0.
    for (Vec3& point : shape.points)
        point = {point.x, point.z, depth / 2 - point.y};
    return shape;
}

Shape Prism(const Arguments& a) {
    return StoodUp(Slab(a), a[0]);
}

Shape Star(const Arguments& a) {
    const int corners = 2 * a.Sides(5);
    Outline outline;
    // Even corners take the first radius and odd ones the second. Starting a quarter turn round
    // puts the first corner at the top once the star stands.
    for (int i = 0; i < corners; ++i)
        outline.push_back(a[i % 2] * OnCircle(QUARTER_TURN + FULL_TURN * Fraction(i, corners)));
    // Lofts need equal numbers of points, so each apex is a whole outline squeezed into one point.
    // The quads beside it become triangles, and its cap has no area and is dropped.
    const Outline tip(corners, Vec2(0.0f));
    return StoodUp(Shape::Loft({AtHeight(tip, 0.0f), AtHeight(outline, a[2] / 2), AtHeight(tip, a[2])}, false), a[2]);
}

// ---- Tubes ----

/// A Catmull-Rom spline through the points, with `steps` pieces between each two.
std::vector<Vec4> Smoothed(const std::vector<Vec4>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec4> curve;
    for (int i = 0; i < last; ++i) {
        const Vec4& from = points[i];
        const Vec4& to = points[i + 1];
        // An inner point gets half the way between its neighbours as its tangent; an end point has
        // only one neighbour and uses the straight piece.
        const Vec4 leaving = i == 0 ? to - from : (to - points[i - 1]) / 2.0f;
        const Vec4 arriving = i + 1 == last ? to - from : (points[i + 2] - from) / 2.0f;
        // Each piece leaves out its end, because the next one starts there; the last point is
        // added after the loop. Three points with 4 steps give 9, and 1 step returns the points
        // unchanged.
        for (int step = 0; step < steps; ++step) {
            const float t = Fraction(step, steps);
            curve.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Vec3 Heading(const Vec4& from, const Vec4& to) {
    // Equal places have no direction, and normalizing a zero vector would spread NaN through the
    // tube. The radius in w isn't compared.
    if (Vec3(from) == Vec3(to))
        throw ModelError("two points in a row are the same");
    return glm::normalize(Vec3(to - from));
}

Shape Tube(const Arguments& a) {
    const std::vector<Vec4> path = Smoothed(a.Points(1, 2, 3, a[0]), a.line.Count("curve", 1, 1));
    const int sides = a.Sides(5);
    Vec3 before = Heading(path[0], path[1]);
    // The first up mustn't be nearly parallel to the path, or the cross product below would
    // vanish, so a steep start uses x.
    Vec3 up = std::abs(before.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    std::vector<Shape::Section> sections;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 after = i + 1 < path.size() ? Heading(path[i], path[i + 1]) : before;
        // A section halfway between both directions gives a mitred joint. Where the path almost
        // turns back, their sum is close to zero, so the new direction is used alone.
        const Vec3 along = glm::dot(before, after) > -0.99f ? glm::normalize(before + after) : after;
        // Carrying the last section's up along keeps the tube from twisting.
        const Vec3 side = glm::normalize(glm::cross(up, along));
        up = glm::cross(along, side);
        Shape::Section& section = sections.emplace_back();
        for (int k = 0; k < sides; ++k) {
            // The half-side offset gives a tube of four sides flat faces towards up and side.
            // Smoothing also runs over the radii and can swing below 0, hence the limit.
            const Vec2 offset = OnCircle(FULL_TURN * Fraction(2 * k + 1, 2 * sides)) * std::max(path[i].w, 0.0f);
            section.push_back(Vec3(path[i]) + up * offset.x + side * offset.y);
        }
        before = after;
    }
    return Shape::Loft(sections, false);
}

// ---- Single faces ----

Shape OneFace(Shape::Section points) {
    Shape shape;
    shape.points = std::move(points);
    std::vector<int> corners(shape.points.size());
    std::iota(corners.begin(), corners.end(), 0);
    // AddFace may drop a face without area, so the shape can come back with points but no face.
    shape.AddFace(corners, 0, 0);
    return shape;
}

Shape Plate(const Arguments& a) {
    const float x = a[0] / 2;
    const float z = a.Or(1, a[0]) / 2;
    // This order makes the face look up; no loft turns it afterwards.
    return OneFace({{-x, 0.0f, -z}, {-x, 0.0f, z}, {x, 0.0f, z}, {x, 0.0f, -z}});
}

Shape Disc(const Arguments& a) {
    const int sides = a.Sides(10);
    const float inner = a.Or(1, 0.0f);
    Shape shape;
    for (int i = 0; i <= sides; ++i) {
        // Each heading adds an outer point with an even index and an inner one with an odd index.
        // Without a second number the inner points all meet in the centre, and AddFade reduces the
        // quads to triangles.
        const Vec2 heading = OnCircle(glm::radians(a.line.Number("arc", 360.0f)) * Fraction(i, sides));
        shape.points.push_back(Vec3(heading.x, 0.0f, heading.y) * a[0]);
        shape.points.push_back(Vec3(heading.x, 0.0f, heading.y) * inner);
    }
    for (int i = 0; i < sides; ++i)
        shape.AddFace(std::vector{2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2}, i, 0);
    return shape;
}

Shape Sheet(const Arguments& a) {
    const std::vector<Vec4> points = a.Points(0, 3, 3);
    Shape shape = OneFace({points.begin(), points.end()});
    if (!shape.faces.empty()) {
        // Copied first, since adding the back face can move the faces in memory. The reversed
        // corners let the sheet be seen from behind.
        const std::vector<int> front = shape.faces.front().corners;
        shape.AddFace(std::vector(front.rbegin(), front.rend()), 1, 1);
    }
    return shape;
}

// ---- Options of any shape ----

void TaperAndLean(Shape& shape, const ModelLine& line) {
    const Vec3 taper = line.Vector("taper", Vec3(1.0f));
    const Vec3 lean = line.Vector("lean", Vec3(0.0f));
    const Vec2 range = shape.HeightRange();
    const float height = range.y - range.x;
    // For heights from 0 to 2, `mid` lowers the shape by 1 and `hang` by 2; `mid` wins when both
    // are given.
    const float lift = line.Has("mid") ? -(range.x + range.y) / 2 : line.Has("hang") ? -range.y : 0.0f;
    for (Vec3& point : shape.points) {
        // Runs from 0 at the bottom to 1 at the top, so halfway up a taper of 0.5 scales by 0.75.
        // A flat shape stays at 0, which avoids dividing by its height.
        const float t = height > 0.0f ? (point.y - range.x) / height : 0.0f;
        const Vec3 moved = point * glm::mix(Vec3(1.0f), taper, t) + lean * t;
        point = {moved.x, point.y + lift, moved.z};
    }
}

void Roughen(Shape& shape, float amount, Dice dice) {
    constexpr float CELLS_PER_UNIT = 997.0f;
    // Read before any point moves, as the dents would shift it.
    const float floor = shape.HeightRange().x;
    for (Vec3& point : shape.points) {
        // Dice that follow from the place move coinciding points together, so the skin stays whole.
        const glm::uvec3 cell(glm::ivec3(glm::round(point * CELLS_PER_UNIT)));
        Dice own = dice.With(cell.x).With(cell.y).With(cell.z);
        // Points on the floor keep their height, so the shape still stands flat.
        const Vec3 dent{own.Signed(), point.y > floor + 1e-4f ? own.Signed() : 0.0f, own.Signed()};
        point += dent * amount;
    }
    // Dented corners no longer lie in one plane, but triangles are flat whatever happens to their
    // corners.
    shape.Triangulate();
}

struct Primitive {
    std::string_view name;
    Shape (*make)(const Arguments&);
};

// The words a line may start with; a new shape needs its function listed here to be found.
constexpr Primitive PRIMITIVES[] = {{"box", Box},     {"wedge", Wedge}, {"cyl", Cylinder}, {"cone", Cone},
                                    {"ball", Ball},   {"dome", Dome},   {"pill", Pill},    {"torus", Torus},
                                    {"lathe", Lathe}, {"tube", Tube},   {"prism", Prism},  {"slab", Slab},
                                    {"star", Star},   {"plate", Plate}, {"disc", Disc},    {"sheet", Sheet}};

} // namespace

Shape MakePrimitive(const ModelLine& line, ShapeDetail detail, Dice dice) {
    const auto* primitive = std::ranges::find(PRIMITIVES, line.Word(0), &Primitive::name);
    if (primitive == std::end(PRIMITIVES))
        throw ModelError(fmt::format("there is no shape '{}'", line.Word(0)));
    // Leaving out the bevel for the simpler detail makes the shape functions take their plain
    // branches.
    Shape shape = primitive->make({line, detail == ShapeDetail::FULL ? line.Number("bevel", 0.0f) : 0.0f});
    TaperAndLean(shape, line);
    if (line.Has("rough"))
        Roughen(shape, line.Number("rough", 0.0f), dice);
    return shape;
}

} // namespace engine
