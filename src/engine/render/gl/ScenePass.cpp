/*
 * Draws the world, and the models placed in canvases, through one mesh pass and one effect pass
 * that are cleared and refilled for each drawing. The world is gathered first, then come its
 * shadow mask, opaque meshes, sky, translucent meshes and effects. Canvas drawings follow in
 * slices of the depth range, counted by `m_FreeDepthSlices`, so that a later one covers what came
 * before.
 */
#include "engine/render/gl/ScenePass.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderCollection.h"
#include "engine/render/Sky.h"

namespace engine {
namespace {

// Canvas drawings between two clears of the depth buffer. More slices leave less depth precision
// to each.
constexpr int DEPTH_SLICES = 32;

/// Calls `visit` with each running component of a type that lies on one of the camera's layers.
template <class T, class Visit>
void ForEachOnLayers(const Camera& camera, Visit visit) {
    for (const T* component : T::All())
        if (camera.m_CullingMask & Layers::MaskOf(component->GetObject().Layer()))
            visit(*component);
}

// Unlike `ForEachOnLayers`, this ignores layers, and passes over objects whose component is
// missing or not running.
template <class T, class Visit>
void ForEachOn(std::span<Object* const> objects, Visit visit) {
    for (const Object* object : objects)
        if (const Ref<T> component = object->Get<T>(); component && component->IsRunning())
            visit(*component);
}

// Both the scissor and the depth mask restrict glClear. The scissor is put back afterwards, but
// depth writing stays on.
void ClearDepth() {
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    GlSwitch(GL_SCISSOR_TEST, scissored);
}

} // namespace

ScenePass::ScenePass(FrameStats& stats)
    : m_Stats(stats), m_Meshes(stats), m_Effects(stats), m_ShadowMask(stats), m_SkyProgram("sky.vert", "plain.frag") {}

bool ScenePass::BeginFrame() {
    m_Meshes.DropUnused();
    m_FreeDepthSlices = 0;
    glDisable(GL_SCISSOR_TEST);
    const std::vector<ShaderCollection::Shader> shaders = ShaderCollection::TakeRequests();
    // Leaves compiling as it was: allowed until the first rehearsal, and forbidden after it.
    if (shaders.empty())
        return false;
    m_Meshes.AllowCompiling(true);
    for (const ShaderCollection::Shader& shader : shaders)
        Rehearse(shader);
    m_Meshes.AllowCompiling(false);
    return true;
}

// Whatever it draws, the frame's own drawing covers or clears.
void ScenePass::Rehearse(const ShaderCollection::Shader& shader) {
    // Put back at the end, so that rehearsals do not show in the frame's counts.
    const FrameStats counted = m_Stats;
    View view;
    m_Meshes.Clear();
    m_Effects.Clear();
    m_Meshes.AddRehearsal(shader.name, shader.onGround);
    // `Fit` also sets the size that the mask allocates when shadows are drawn, so it has to come
    // first.
    view.toShadowMask = m_ShadowMask.Fit(view, 0);
    m_Meshes.Upload();
    DrawShadows(view);
    ClearDepth();
    DrawGathered(view, true);
    m_Meshes.Clear();
    m_Stats = counted;
}

void ScenePass::DrawWorld(const Camera& camera) {
    View view(camera, Sky::Current().get());
    GatherWorld(camera, view);
    if (m_Meshes.CastsShadows())
        DrawShadows(view);
    ClearDepth();
    // The world has used the full depth range, so the next canvas drawing must clear it or its
    // models could vanish behind the world.
    m_FreeDepthSlices = 0;
    DrawGathered(view, true);
}

void ScenePass::GatherWorld(const Camera& camera, View& view) {
    m_Meshes.Clear();
    m_Effects.Clear();
    ForEachOnLayers<MeshRenderer>(camera, [&](const auto& renderer) { m_Meshes.Add(renderer, view, true); });
    ForEachOnLayers<Trail>(camera, [&](const auto& trail) { m_Effects.Add(trail, view); });
    // Particle systems are given the mesh pass too, so they must come before `Upload` ends the
    // gathering.
    ForEachOnLayers<ParticleSystem>(camera, [&](const auto& system) { m_Effects.Add(system, view, m_Meshes); });
    // The order matters: the mask is fitted to the height of the ground already gathered, shadows
    // are gathered for that mask, and only then can the ground they reach be found. Without ground
    // no shadow is gathered, and `DrawWorld` skips the mask.
    if (const auto groundHeight = m_Meshes.GroundHeight()) {
        view.toShadowMask = m_ShadowMask.Fit(view, *groundHeight);
        ForEachOnLayers<MeshRenderer>(camera, [&](const auto& renderer) { m_Meshes.AddShadow(renderer, view); });
        m_Meshes.FindShadedGround(view);
    }
    m_Meshes.Upload();
}

void ScenePass::DrawInCanvas(std::span<Object* const> objects, const Camera& camera) {
    const View view(camera, nullptr);
    m_Meshes.Clear();
    m_Effects.Clear();
    ForEachOn<MeshRenderer>(objects, [&](const auto& renderer) { m_Meshes.Add(renderer, view, false); });
    ForEachOn<Trail>(objects, [&](const auto& trail) { m_Effects.Add(trail, view); });
    ForEachOn<ParticleSystem>(objects, [&](const auto& system) { m_Effects.Add(system, view, m_Meshes); });
    // Returning here saves a depth slice for a drawing that needs it.
    if (m_Meshes.IsEmpty() && m_Effects.IsEmpty())
        return;
    m_Meshes.Upload();
    TakeNextDepthSlice();
    DrawGathered(view, false);
    // Later drawing would otherwise be squeezed into this slice.
    glDepthRangef(0, 1);
}

// Each run of models lies wholly before the last, which saves clearing the depth buffer between them.
void ScenePass::TakeNextDepthSlice() {
    if (m_FreeDepthSlices == 0) {
        ClearDepth();
        m_FreeDepthSlices = DEPTH_SLICES;
    }
    // Counts down from far to near: after a clear the first run gets 31/32 to 1, the next 30/32 to
    // 31/32. At 0 the buffer is cleared and the count starts again.
    const auto slice = static_cast<float>(--m_FreeDepthSlices);
    glDepthRangef(slice / DEPTH_SLICES, (slice + 1) / DEPTH_SLICES);
}

void ScenePass::DrawShadows(const View& view) {
    glDisable(GL_BLEND);
    m_ShadowMask.Begin();
    m_Meshes.DrawShadows(view);
    m_ShadowMask.End();
}

void ScenePass::DrawGathered(const View& view, bool withSky) {
    glEnable(GL_DEPTH_TEST);
    // A fragment exactly at the cleared depth of 1 still passes.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    m_Meshes.DrawOpaque(view);

    // From here on depth is tested but not written, so opaque meshes hide what lies behind them,
    // while translucent things do not cut holes in one another. The sky comes after the opaque
    // meshes and before blending, as the backdrop for both.
    glDepthMask(GL_FALSE);
    if (withSky)
        DrawSky(view);
    glEnable(GL_BLEND);
    m_Meshes.DrawTranslucent(view);
    m_Effects.Draw(view);

    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND})
        glDisable(capability);
    glBindVertexArray(0);
}

void ScenePass::DrawSky(const View& view) {
    constexpr int CORNERS = 6;
    glDisable(GL_CULL_FACE);
    m_SkyProgram.Use();
    m_SkyProgram.Set("u_Colors", view.skyColors);
    // No attributes are set up in this array, so the vertex shader has to make the corners by
    // itself.
    glBindVertexArray(m_NoVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, CORNERS);
    // A strip of 6 corners has 4 triangles, counted as 12 indices.
    m_Stats.CountDraw(3 * (CORNERS - 2));
}

} // namespace engine
