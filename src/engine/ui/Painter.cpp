/*
 * Appends vertices, indices and batches to a DrawList, giving shapes a soft edge of a set width in
 * pixels. Enter comes before an object's shapes, as it sets the transform and the feather that
 * they are built with. A shape then picks its batch through Use or UseShapes, makes vertices with
 * Add and joins them with Triangle or Quad, which count their indices into the last batch. The
 * clip in m_State goes into the batch, its alpha and greyness into the vertices.
 */
#include "engine/ui/Painter.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/Icons.h"

#include <glm/packing.hpp>

namespace engine {
namespace {

constexpr float FEATHER_PIXELS = 1.4f;
constexpr float SMALLEST_PIXELS_PER_UNIT = 1e-3f;
/// In feathers squared: a shape larger than this is worth a draw call of its own to be rid of the texture.
constexpr float LARGE_AREA = 6000;
/// A field needs some of its reach left outside an outline to fade in.
constexpr float MOST_GROWTH = 0.85f;
constexpr float DEGREES_PER_SEGMENT = 5;
constexpr Vec3 LUMINANCE{0.3f, 0.55f, 0.15f};
/// What grey looks like in the game's cool light: dark things turn the first, and white the second.
constexpr Vec3 DARK_GREY{0.36f, 0.42f, 0.55f};
constexpr Vec3 LIGHT_GREY{0.86f, 0.9f, 0.95f};

Vec2 Clockwise(float degrees) {
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

} // namespace

Painter::Painter(DrawList& list, float pixelsPerWorldUnit)
    : m_State{{{0, 0}, Screen::Size()}}, m_List(list), m_PixelsPerWorldUnit(pixelsPerWorldUnit) {}

bool Painter::Enter(const Object& object) {
    m_Transform = object.WorldMatrix();
    // The geometric mean of the two axes stands for both: axes of 2 and 8 count as 4. At 2 pixels
    // per unit the feather is 1.4 / 2 = 0.7 units; the lower bound keeps a scale of zero from
    // dividing by zero.
    const float scale = std::sqrt(glm::length(Vec3(m_Transform[0])) * glm::length(Vec3(m_Transform[1])));
    const float pixelsPerUnit = scale * m_PixelsPerWorldUnit;
    m_Feather = FEATHER_PIXELS / std::max(pixelsPerUnit, SMALLEST_PIXELS_PER_UNIT);
    return pixelsPerUnit > SMALLEST_PIXELS_PER_UNIT;
}

void Painter::CoverScreen() {
    m_List.Clear();
    // Notes point at vertices by position, so they mean nothing once the list is emptied.
    if (m_Notes)
        m_Notes->clear();
    m_List.coversScreen = true;
}

void Painter::RoundedRect(const Rect& rect, float radius, const Shading& color, float softness, bool hollow) {
    if (rect.IsEmpty() || (color.top.a <= 0 && color.bottom.a <= 0))
        return;
    UseShapes(rect.Width() * rect.Height());
    NineSlice(rect, radius, color, softness, hollow);
}

void Painter::Picture(const Rect& rect, float radius, const std::shared_ptr<const Texture>& texture, Color tint) {
    if (rect.IsEmpty())
        return;
    Use(Kind::PICTURE, 0, texture);
    NineSlice(rect, radius, tint, 0, false);
}

// Sixteen vertices in a 4 by 4 grid, the bottom row first. The edge is centred on the outline, so
// the grid reaches half a feather beyond it. With a radius of 10 and a feather of 2 on 100 by 40,
// corner is 11, bias 5.5 and cornerGain -0.5: bias + cornerGain * distance is 0 at 11, a half at
// 10 and 1 at 9.
void Painter::NineSlice(const Rect& rect, float radius, const Shading& color, float softness, bool hollow) {
    const float fade = std::max(softness, m_Feather);
    const Rect outer{rect.min - m_Feather / 2, rect.max + m_Feather / 2};
    const float corner = std::min(std::max(radius + m_Feather / 2, fade), std::min(outer.Width(), outer.Height()) / 2);
    const std::array xs{outer.min.x, outer.min.x + corner, outer.max.x - corner, outer.max.x};
    const std::array ys{outer.min.y, outer.min.y + corner, outer.max.y - corner, outer.max.y};
    // How far each grid line lies from the nearest inner one, which makes `corner` zero all over
    // the middle cell.
    const std::array fromInside{corner, 0.0f, 0.0f, corner};
    constexpr size_t LINES = 4;

    const auto first = static_cast<std::uint32_t>(m_List.vertices.size());
    for (size_t row = 0; row < LINES; ++row)
        for (size_t column = 0; column < LINES; ++column) {
            // Measured on `rect`, not `outer`, and from the top left, so that the feather does not
            // stretch a picture; the outermost vertices fall a little outside 0 to 1.
            const Vec2 share = Vec2(xs[column] - rect.min.x, rect.max.y - ys[row]) / rect.Size();
            Add({xs[column], ys[row]}, Lerp(color.top, color.bottom, share.y),
                {.corner = {fromInside[column], fromInside[row]},
                 .cornerGain = -1 / fade,
                 .bias = corner / fade,
                 .uv = share});
        }
    for (std::uint32_t row = 0; row + 1 < LINES; ++row)
        for (std::uint32_t column = 0; column + 1 < LINES; ++column) {
            const std::uint32_t at = first + row * LINES + column;
            // Where the corners meet, as in a disc, the middle row or column has no width and is
            // skipped.
            if (xs[column] < xs[column + 1] && ys[row] < ys[row + 1] && !(hollow && row == 1 && column == 1))
                Quad(at, at + 1, at + LINES, at + LINES + 1);
        }
}

void Painter::Arc(Vec2 centre, float radius, float thickness, float from, float to, Color color) {
    // An area of 0 counts as small, so an arc stays in a batch of fields if that is the last one.
    UseShapes(0);
    const float half = (thickness + m_Feather) / 2;
    // A quarter turn gives 90 / 5 = 18 segments, and so 19 pairs of vertices. Equal angles give
    // none, and the loop adds nothing.
    const int segments = CeilToInt(std::abs(to - from) / DEGREES_PER_SEGMENT);
    for (int i = 0; segments > 0 && i <= segments; ++i) {
        const Vec2 direction = Clockwise(Lerp(from, to, static_cast<float>(i) / static_cast<float>(segments)));
        std::uint32_t last = 0;
        for (const float aside : {-half, half})
            last = Add(centre + direction * (radius + aside), color,
                       {.corner = {aside, 0}, .cornerGain = -1 / m_Feather, .bias = half / m_Feather});
        // The pair before this one and this pair; the first pair has nothing to join to.
        if (i > 0)
            Quad(last - 3, last - 2, last - 1, last);
    }
}

void Painter::Beam(Vec2 tip, Vec2 end, float halfWidth, Color color) {
    Use(Kind::SHAPES);
    // At right angles to the line from tip to end.
    const Vec2 aside = Normalized(Vec2(tip.y - end.y, end.x - tip.x)) * halfWidth;
    const std::uint32_t point = Add(tip, color, {});
    const std::uint32_t middle = Add(end, color.WithAlpha(0), {.bias = halfWidth / m_Feather});
    Triangle(point, middle, Add(end + aside, color.WithAlpha(0), {}));
    Triangle(point, middle, Add(end - aside, color.WithAlpha(0), {}));
}

void Painter::Stamp(const Stencil& stencil, Vec2 origin, float scale, const Shading& color, float grow) {
    if (stencil.IsEmpty() || scale <= 0)
        return;
    const Field& field = stencil.GetField();
    Use(Kind::FIELDS, field.page);

    // From here on lengths are in the stencil's own units. The caps keep the margin within the
    // field's reach: with a reach of 10, a scale of 2, a feather of 4 and a grow of 20, growth is
    // min(10, 8.5) = 8.5, the feather min(2, 3) = 2 and the margin 9.5.
    const float growth = std::min(grow / scale, field.reach * MOST_GROWTH);
    const float feather = std::min(m_Feather / scale, 2 * (field.reach - growth));
    const float margin = growth + feather / 2;
    const Rect box{field.bounds.min - margin, field.bounds.max + margin};
    std::uint32_t last = 0;
    for (const float y : {box.min.y, box.max.y})
        for (const float x : {box.min.x, box.max.x})
            last = Add(origin + Vec2(x, y) * scale, y == box.min.y ? color.bottom : color.top,
                       {.bias = (margin - field.reach) / feather,
                        .uv = field.uvOfOrigin + Vec2(x, y) * field.uvPerUnit,
                        .fieldGain = 2 * field.reach / feather});
    Quad(last - 3, last - 2, last - 1, last);
}

void Painter::DrawIcon(const Icon& icon, Vec2 centre, float scale, Color tint) {
    for (const Icon::Layer& layer : icon.layers)
        Stamp(layer.stencil, centre, scale, {layer.top * tint, layer.bottom * tint});
}

void Painter::DrawSilhouette(const Icon& icon, Vec2 centre, float scale, Color color, float grow) {
    for (const Icon::Layer& layer : icon.layers)
        Stamp(layer.stencil, centre, scale, color, grow);
}

void Painter::Models(Object& object) {
    Use(Kind::MODELS);
    m_List.objects.push_back(&object);
    // A batch of models counts objects, where the others count indices.
    ++m_List.batches.back().count;
}

// Must run before a shape's indices are added. The last batch goes on while kind, page, picture
// and clip all match; only the last is compared, since joining an earlier one would change the
// order of painting.
void Painter::Use(Kind kind, int page, const std::shared_ptr<const Texture>& picture) {
    if (!m_List.batches.empty()) {
        const DrawList::Batch& last = m_List.batches.back();
        if (last.kind == kind && last.page == page && last.picture == picture && last.clip == m_State.clip)
            return;
    }
    const size_t first = kind == Kind::MODELS ? m_List.objects.size() : m_List.indices.size();
    m_List.batches.push_back({kind, page, picture, m_State.clip, first, 0});
}

// Small shapes among figures stay in the fields' batch to save a change. With a feather of 0.7 the
// limit is 6000 * 0.49 = 2940 square units: 50 by 50 stays, 60 by 50 gets SHAPES.
void Painter::UseShapes(float area) {
    const bool amongFields = !m_List.batches.empty() && m_List.batches.back().kind == Kind::FIELDS;
    if (amongFields && area < LARGE_AREA * m_Feather * m_Feather)
        Use(Kind::FIELDS, m_List.batches.back().page);
    else
        Use(Kind::SHAPES);
}

std::uint32_t Painter::Add(Vec2 point, Color color, Vertex vertex) {
    // The weights add up to 1, so black becomes DARK_GREY and white LIGHT_GREY; greyness then
    // blends from the true colour to that.
    const Vec3 grey = Lerp(DARK_GREY, LIGHT_GREY, glm::dot(color.Rgb(), LUMINANCE));
    vertex.color = glm::packUnorm4x8(Vec4(Lerp(color.Rgb(), grey, m_State.greyness), color.a * m_State.alpha));
    vertex.position = m_Transform * Vec4(point, 0, 1);
    m_List.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(m_List.vertices.size() - 1);
}

void Painter::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m_List.indices.insert(m_List.indices.end(), {a, b, c});
    m_List.batches.back().count += 3;
}

// Both triangles share the edge from b to c and wind the same way.
void Painter::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(c, b, d);
}

} // namespace engine
