/*
 * Turns the lines of a model into the vertices, indices and shadow geometry of one mesh.
 * AddPrimitive makes a shape, places it, paints it face by face and files its indices under
 * material slot and surface; solid shapes of some size also leave an outline for the shadow. Build
 * lays the filed indices end to end as sections and measures the box around the vertices. It works
 * on a copy, so the builder itself stays as it was.
 */
#include "engine/render/model/MeshBuilder.h"

#include "engine/render/model/ModelError.h"
#include "engine/render/model/Primitives.h"
#include "engine/render/model/Words.h"

#include <algorithm>

namespace engine {
namespace {

/// What a colour is multiplied by at the foot of a shape with `fade=1`: dark, and cool.
constexpr Vec3 FADED{0.0f, 0.1f, 0.45f};
/// Lower shapes fade less, or every thin slab would have a dark rim.
constexpr float FULL_FADE_HEIGHT = 0.3f;
constexpr float SMALLEST_SHADOW = 0.16f;
constexpr float DEFAULT_TOP_SLOPE = 45.0f;
// Compared with the y of a unit normal, so it catches faces within about 45 degrees of straight
// down.
constexpr float LOOKING_DOWN = -0.7f;

/// The colours of one primitive: a blend from bottom to top for each stripe or band.
class Paint {
public:
    // Reads the colour word: a slash anywhere makes bands, otherwise upright bars separate
    // stripes, and ">" parts the lower colour from the upper. So "red>gold|teal" is two stripes,
    // one running from red to gold and one teal throughout, because without ">" both ends read the
    // same text.
    Paint(const ModelLine& line, int copy) {
        const std::string_view text = ColorOfCopy(line.Word(1), copy);
        m_Bands = text.find('/') != std::string_view::npos;
        for (const std::string_view blend : SplitWords(text, m_Bands ? '/' : '|')) {
            const size_t cut = blend.find('>');
            const std::string_view upper = cut == std::string_view::npos ? blend : blend.substr(cut + 1);
            m_Blends.emplace_back(line.Scope().ReadColor(blend.substr(0, cut)), line.Scope().ReadColor(upper));
        }
        if (m_Blends.empty())
            throw ModelError("the colour is missing");
        if (const auto top = line.Find("top")) {
            m_Top = line.Scope().ReadColor(ColorOfCopy(*top, copy));
            // Half a degree of slack lets a face right at the limit count in spite of rounding: a
            // slope of 45 gives cos 45.5, about 0.701, where the face's own normal has 0.707.
            m_TopFrom = std::cos(glm::radians(line.Number("slope", DEFAULT_TOP_SLOPE) + 0.5f));
        }
    }

    Swatch At(const Shape::Face& face, Vec3 normal, float height) const {
        if (m_Top && normal.y >= m_TopFrom)
            return *m_Top;
        // Blends repeat around the shape: with 2 of them, stripe 5 takes number 1. The constructor
        // refuses an empty list, so the remainder is always defined.
        const auto& [lower, upper] = m_Blends[(m_Bands ? face.band : face.stripe) % m_Blends.size()];
        return Swatch::Mix(lower, upper, height);
    }

private:
    std::vector<std::pair<Swatch, Swatch>> m_Blends;
    bool m_Bands = false;
    std::optional<Swatch> m_Top;
    float m_TopFrom = 1.0f;
};

/// For each point, how far up the shape it lies, from 0 to 1.
std::vector<float> RelativeHeights(const Shape& shape) {
    const Vec2 range = shape.HeightRange();
    std::vector<float> heights;
    // A flat shape has no range to divide by. It counts as all top, which gives it the upper
    // colour and no fade.
    for (const Vec3& point : shape.points)
        heights.push_back(range.y > range.x ? (point.y - range.x) / (range.y - range.x) : 1.0f);
    return heights;
}

void Place(Shape& shape, const Mat4& placement) {
    for (Vec3& point : shape.points)
        point = Vec3(placement * Vec4(point, 1.0f));
    // A mirroring placement turns the corner order around, and with it the normals computed from
    // that order. Reversing the corners makes the faces look outwards again.
    if (glm::determinant(placement) < 0.0f)
        for (Shape::Face& face : shape.faces)
            std::ranges::reverse(face.corners);
}

MeshVertex MakeVertex(Vec3 position, Vec3 normal, const Swatch& swatch, float fade, const Finish& finish) {
    // The fade goes from white towards FADED: at 0.2 red is multiplied by 0.8, green by 0.82 and
    // blue by 0.89.
    const Vec4 color = swatch.rgba * Vec4(glm::mix(Vec3(1.0f), FADED, fade), finish.alpha);
    return {position, glm::i8vec4(glm::round(Vec4(normal, 0.0f) * 127.0f)), ToBytes(color),
            ToBytes({swatch.topShare, swatch.bottomShare, finish.checker, finish.glow})};
}

// Splits a face into triangles around its first corner: four corners give 0 1 2 and 0 2 3. That
// suits convex faces.
void AppendFan(std::vector<uint32_t>& indices, size_t corners, const auto& indexOfCorner) {
    for (size_t i = 2; i < corners; ++i)
        for (const size_t corner : {size_t{0}, i - 1, i})
            indices.push_back(static_cast<uint32_t>(indexOfCorner(corner)));
}

/// The lowest and the highest corner of the box around the points.
template <typename Points, typename Position>
std::pair<Vec3, Vec3> BoxAround(const Points& points, Position position) {
    // Reads the first point, so there must be at least one.
    Vec3 lowest = std::invoke(position, points.front());
    Vec3 highest = lowest;
    for (const auto& point : points) {
        lowest = glm::min(lowest, std::invoke(position, point));
        highest = glm::max(highest, std::invoke(position, point));
    }
    return {lowest, highest};
}

} // namespace

// An option on the line replaces the inherited one and is not combined with it: alpha 0.5 inside a
// group of alpha 0.5 stays 0.5.
Finish Finish::With(const ModelLine& line) const {
    return {line.Flag("ground", ground),     line.Flag("noshadow", noShadow), line.Flag("detail", detail),
            line.Number("checker", checker), line.Number("glow", glow),       line.Number("alpha", alpha),
            line.Number("fade", fade),       line.Count("slot", slot, 0)};
}

std::string_view ColorOfCopy(std::string_view colors, int copy) {
    const std::vector<std::string_view> choices = SplitWords(colors, ',');
    // The choices repeat: copy 4 of "red,gold,teal" takes 4 % 3 = 1, which is gold. An empty list
    // goes back unchanged, so no remainder by zero is taken.
    return choices.empty() ? colors : choices[copy % choices.size()];
}

void MeshBuilder::AddPrimitive(const ModelLine& line, const Mat4& placement, const Finish& finish, int copy,
                               Dice dice) {
    const Paint paint(line, copy);
    Shape shape = MakePrimitive(line, ShapeDetail::FULL, dice);
    // A blend follows the shape however it is tipped; the fade always runs down.
    const std::vector<float> ownHeights = RelativeHeights(shape);
    Place(shape, placement);
    const std::vector<float> heights = RelativeHeights(shape);
    const auto [lowest, highest] = BoxAround(shape.points, std::identity());
    // Glow cancels the fade, and a low shape gets a share of it: at a height of 0.15 a fade of 0.2
    // becomes 0.1. The height is that of the placed shape, so scale and tilt count.
    const float fade = finish.fade * (1.0f - finish.glow) * std::min((highest.y - lowest.y) / FULL_FADE_HEIGHT, 1.0f);

    Surface surface = finish.ground ? Surface::GROUND : Surface::SOLID;
    std::vector<uint32_t> indices;
    for (const Shape::Face& face : shape.faces) {
        const Vec3 area = shape.AreaVector(face.corners);
        const Vec3 normal = glm::normalize(area);
        // A face without area has no usable normal, so its area is tested before the normal is
        // read.
        if (area == Vec3(0.0f) || (normal.y < LOOKING_DOWN && line.Has("open")))
            continue;
        // Every face brings its own vertices, even where corners coincide, because flat shading
        // needs one normal for each face.
        const size_t first = m_Mesh.vertices.size();
        for (const int corner : face.corners) {
            const Swatch swatch = paint.At(face, normal, ownHeights[corner]);
            m_Mesh.vertices.push_back(
                MakeVertex(shape.points[corner], normal, swatch, fade * (1.0f - heights[corner]), finish));
            // One translucent corner makes the whole primitive translucent, ground included, since
            // its indices all go into a single section.
            surface = m_Mesh.vertices.back().color.a < UINT8_MAX ? Surface::TRANSLUCENT : surface;
        }
        AppendFan(indices, face.corners.size(), [&](size_t corner) { return first + corner; });
    }
    // Looking up the key creates its entry. Build takes an empty map for an empty mesh, and any
    // entry as proof that there are vertices to put a box around.
    if (!indices.empty()) {
        SectionIndices& sectionIndices = m_SectionIndices[{finish.slot, surface}];
        std::vector<uint32_t>& section = finish.detail ? sectionIndices.detail : sectionIndices.plain;
        section.insert(section.end(), indices.begin(), indices.end());
    }

    // Ground, translucent shapes and those whose box has too short a diagonal add nothing to the
    // shadow.
    if (surface == Surface::SOLID && !finish.noShadow && glm::distance(lowest, highest) >= SMALLEST_SHADOW) {
        Shape outline = MakePrimitive(line, ShapeDetail::OUTLINE, dice);
        Place(outline, placement);
        AddShadow(outline);
    }
}

void MeshBuilder::AddShadow(const Shape& shape) {
    // Shadow points carry no normal, so faces share them; their indices only move up by the points
    // already there.
    const size_t first = m_Mesh.shadowPoints.size();
    m_Mesh.shadowPoints.insert(m_Mesh.shadowPoints.end(), shape.points.begin(), shape.points.end());
    for (const Shape::Face& face : shape.faces) {
        AppendFan(m_Mesh.shadowIndices, face.corners.size(),
                  [&](size_t corner) { return first + face.corners[corner]; });
    }
}

std::shared_ptr<const Mesh> MeshBuilder::Build() const {
    if (m_SectionIndices.empty())
        return nullptr;
    auto mesh = std::make_shared<Mesh>(m_Mesh);
    for (const auto& [key, indices] : m_SectionIndices) {
        // The start is the size before this section's indices are appended. Detail comes last, so
        // it can be left out by shortening the count: 30 plain and 12 detail indices are stored as
        // 42 and 12, and the first 30 draw the section without its detail.
        mesh->sections.push_back({key.first, key.second, static_cast<int>(mesh->indices.size()),
                                  static_cast<int>(indices.plain.size() + indices.detail.size()),
                                  static_cast<int>(indices.detail.size())});
        mesh->indices.insert(mesh->indices.end(), indices.plain.begin(), indices.plain.end());
        mesh->indices.insert(mesh->indices.end(), indices.detail.begin(), indices.detail.end());
    }
    const auto [lowest, highest] = BoxAround(mesh->vertices, &MeshVertex::position);
    mesh->centre = (lowest + highest) / 2.0f;
    mesh->halfSize = (highest - lowest) / 2.0f;
    return mesh;
}

} // namespace engine
