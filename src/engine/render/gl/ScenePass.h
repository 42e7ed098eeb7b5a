#pragma once

#include "engine/render/ShaderCollection.h"
#include "engine/render/gl/EffectPass.h"
#include "engine/render/gl/ShadowMask.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

/// Draws models, particles and trails into the bound framebuffer. It sets all the GL state that it needs, and leaves
/// depth testing, depth writing, culling and blending off.
class ScenePass {
public:
    explicit ScenePass(FrameStats& stats);

    /// True when it has rehearsed shaders, as asked for by `ShaderCollection`.
    bool BeginFrame();
    /// Everything on the camera's layers, with shadows and the sky. The depth buffer keeps it afterwards.
    void DrawWorld(const Camera& camera);
    /// What these very objects carry, over all that has been drawn, and within the scissor if one is on.
    void DrawInCanvas(std::span<Object* const> objects, const Camera& camera);

private:
    /// Draws nothing with a shader in every way that the world may draw it, so that its first real use is quick.
    void Rehearse(const ShaderCollection::Shader& shader);
    void GatherWorld(const Camera& camera, View& view);
    void DrawShadows(const View& view);
    void DrawSky(const View& view);
    void DrawGathered(const View& view, bool withSky);
    void TakeNextDepthSlice();

    FrameStats& m_Stats;
    MeshPass m_Meshes;
    EffectPass m_Effects;
    ShadowMask m_ShadowMask;
    GlProgram m_SkyProgram;
    GlVertexArray m_NoVertices;
    int m_FreeDepthSlices = 0;
};

} // namespace engine
