/*
 * Gathers flat particles and trails as world-space triangles in two arrays, then uploads and draws
 * them together. Clear empties the arrays, the Add methods append to them and Draw sends what they
 * hold. Indices count from the start of the shared vertex array, so both arrays have to be cleared
 * together. Particles with a mesh bypass the arrays and go to the MeshPass, so they must be added
 * before that pass uploads.
 */
#include "engine/render/gl/EffectPass.h"

#include "engine/core/Object.h"
#include "engine/render/gl/ParticleShapes.h"

namespace engine {
namespace {

constexpr size_t EXPECTED_VERTICES = 16384;
/// Across a trail, from rim to rim.
constexpr float TRAIL_COLUMNS[] = {-0.5f, -0.28f, 0.28f, 0.5f};

bool IsOnScreen(Vec3 position, float reach, const View& view) {
    // Nothing divides by w here, which suits an orthographic projection. Dividing by the half size
    // turns a world length into a share of the screen: a reach of 1 with a half size of 5 moves
    // the limit from 1 to 1.2.
    const Vec2 place = view.viewProjection * Vec4(position, 1);
    return glm::all(glm::lessThan(glm::abs(place), 1.0f + reach / view.halfSize));
}

/// Every piece of debris tumbles about an axis of its own.
Quat Tumble(const ParticleSystem::Particle& particle) {
    const float turn = 2 * PI * particle.phase;
    return AngleAxis(particle.angle, glm::normalize(Vec3(std::cos(turn), 0.6f, std::sin(turn))));
}

} // namespace

EffectPass::EffectPass(FrameStats& stats) : m_Stats(stats), m_Program("effect.vert", "plain.frag") {
    m_Vertices.reserve(EXPECTED_VERTICES);
    m_Indices.reserve(3 * EXPECTED_VERTICES);
    // The layout remembers which buffer feeds its attributes, so Draw has only to bind it and
    // refill that buffer.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    GlAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    GlAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void EffectPass::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void EffectPass::AddVertex(Vec3 position, Color color, bool additive) {
    // An alpha of 0 keeps the whole background under Draw's blending, so the colour is added to
    // it. White at half strength becomes (0.5, 0.5, 0.5, 0) when additive and (0.5, 0.5, 0.5, 0.5)
    // otherwise.
    m_Vertices.push_back({position, ToBytes(Vec4(color.Rgb(), additive ? 0 : 1) * color.a)});
}

void EffectPass::Add(const ParticleSystem& system, const View& view, MeshPass& meshes) {
    const ParticleSettings& settings = system.m_Settings;
    if (system.Particles().empty())
        return;
    const Mat4 toWorld = settings.local ? system.GetObject().WorldMatrix() : Mat4(1);
    // The length of the matrix's y column stands for the scale in every direction, so an unevenly
    // scaled object sizes its particles by its y axis alone.
    const float scale = glm::length(Vec3(toWorld[1]));
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float progress = Progress(particle.age, particle.life);
        // The velocity has w = 0, so the object's position does not shift it. The wind is added
        // before the transform and therefore turns with a local system.
        const Sprite sprite{toWorld * Vec4(particle.position, 1), toWorld * Vec4(particle.velocity + settings.wind, 0),
                            particle.size * scale * settings.sizeOverLife.Evaluate(progress),
                            particle.color * settings.colorOverLife.Evaluate(progress)};
        if (sprite.size <= 0 || sprite.color.a <= 0)
            continue;
        if (settings.mesh)
            meshes.Add(settings.mesh, Compose(sprite.position, Tumble(particle), Vec3(sprite.size)), sprite.color,
                       view);
        else
            AddFlat(sprite, particle, settings, view);
    }
}

void EffectPass::AddFlat(const Sprite& sprite, const ParticleSystem::Particle& particle,
                         const ParticleSettings& settings, const View& view) {
    const Vec3 right = settings.flat ? RIGHT : view.right;
    const Vec3 up = settings.flat ? FORWARD : view.up;
    // The part of the velocity that lies in the drawing plane lengthens the particle but does not
    // widen it: size 0.2, speed 3 and stretch 0.1 give a length of 0.5 and a width of 0.2.
    const Vec2 smear = Vec2(glm::dot(sprite.velocity, right), glm::dot(sprite.velocity, up)) * settings.stretch;
    const float length = sprite.size + glm::length(smear);
    if (!IsOnScreen(sprite.position, length, view))
        return;

    const float angle = glm::radians(particle.angle);
    // Without a smear the particle's own angle decides, 0 pointing along `up`. The test also keeps
    // a zero vector from being normalized.
    const Vec2 heading = smear != Vec2(0) ? glm::normalize(smear) : Vec2(std::sin(angle), std::cos(angle));
    // Swings between 1 and -1, which narrows the particle as if it turned. Negative values reverse
    // the winding.
    const float flip =
        particle.flutter != 0 ? std::cos(2 * PI * (particle.phase + particle.age * particle.flutter)) : 1;
    const Vec3 along = (right * heading.x + up * heading.y) * length;
    const Vec3 across = (right * heading.y - up * heading.x) * sprite.size * flip;

    const ParticleShape& shape = ParticleShape::Of(settings.shape);
    // The indices go in before the corners, while the size of m_Vertices is still the number of
    // the shape's first corner.
    for (const std::uint32_t index : shape.indices)
        m_Indices.push_back(static_cast<std::uint32_t>(m_Vertices.size()) + index);
    for (const ParticleShape::Corner& corner : shape.corners)
        AddVertex(sprite.position + across * corner.place.x + along * corner.place.y,
                  sprite.color.WithAlpha(sprite.color.a * corner.alpha), settings.additive);
}

void EffectPass::Add(const Trail& trail, const View& view) {
    const TrailSettings& settings = trail.m_Settings;
    const std::vector<Trail::Point>& points = trail.Points();
    const Vec3 facing = settings.flat ? UP : view.forward;
    constexpr auto COLUMNS = static_cast<std::uint32_t>(std::size(TRAIL_COLUMNS));
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next, and at either end from or to the
        // point itself: point 2 takes point 3 minus point 1, point 0 takes point 1 minus itself.
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const float progress = Progress(points[i].age, settings.time);
        const Vec3 across =
            Normalized(glm::cross(facing, heading)) * settings.width * settings.widthOverLife.Evaluate(progress);
        // A hidden point gets alpha 0 but keeps its vertices, because the index arithmetic below
        // counts on a full set of columns for each point.
        const Color tint = settings.colorOverLife.Evaluate(progress) * Color().WithAlpha(points[i].shown ? 1 : 0);
        for (std::uint32_t column = 0; column < COLUMNS; ++column) {
            const auto here = static_cast<std::uint32_t>(m_Vertices.size());
            // Joins this column and the one before it to the same two at the previous point. In an
            // empty array, point 1 at column 1 has here = 5 and adds the triangles 5, 4, 1 and 4,
            // 0, 1.
            if (i > 0 && column > 0)
                m_Indices.insert(m_Indices.end(),
                                 {here, here - 1, here - COLUMNS, here - 1, here - COLUMNS - 1, here - COLUMNS});
            const bool isRim = column == 0 || column == COLUMNS - 1;
            const Color color = isRim ? settings.edge.value_or(settings.color) : settings.color;
            AddVertex(points[i].position + across * TRAIL_COLUMNS[column], color * tint, settings.additive);
        }
    }
}

void EffectPass::Draw(const View& view) {
    if (m_Indices.empty())
        return;
    m_Program.Use();
    m_Program.Set("u_ViewProjection", view.viewProjection);
    glDisable(GL_CULL_FACE);
    // The colours are already multiplied by alpha, so the source factor is one. The framebuffer's
    // own alpha stays as it was.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(m_Layout);
    GlUpload(GL_ARRAY_BUFFER, m_VertexBuffer, m_Vertices, GL_STREAM_DRAW);
    // The index buffer's binding belongs to the bound vertex array, so the layout must be bound
    // before this.
    GlUpload(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer, m_Indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_Indices.size()), GL_UNSIGNED_INT, nullptr);
    m_Stats.CountDraw(m_Indices.size());
}

} // namespace engine
