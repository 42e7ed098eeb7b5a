#pragma once

#include "engine/core/Ref.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/ui/DrawList.h"

#include <array>
#include <deque>

namespace engine {

class Camera;
class Canvas;
class FieldAtlas;
class GlTextures;
class ScenePass;
struct FrameStats;

/// Draws the canvases, and the texts that stand in the world, into the bound framebuffer.
class UiPass {
public:
    UiPass(ScenePass& scene, GlTextures& textures, FrameStats& stats);

    /// Paints the running canvases for a frame of that many pixels, without drawing yet.
    void BeginFrame(glm::ivec2 pixels);
    /// The canvases hold meshes, whose edges need multisampling; everything else on them is smooth by itself.
    bool ShowsMeshes() const;
    /// A page hides all of the world.
    bool CoversScreen() const;

    /// While the depth buffer still holds that camera's world.
    void DrawWorldTexts(const Camera& camera);
    void DrawCanvases();
    /// Draws nothing in each way that the canvases draw, into the bound framebuffer. A software renderer builds its
    /// code for a way of drawing, which takes milliseconds, when it first draws so, and the pages draw into another
    /// framebuffer once they hold models, as the loading screen never does.
    void Rehearse();

private:
    struct PaintedCanvas {
        Camera* camera = nullptr;
        DrawList list;
    };

    /// The GL copy of a page of the atlas.
    struct AtlasPage {
        GlTexture texture;
        size_t areasCopied = 0;
    };

    float PixelsPerWorldUnit(const Camera& camera) const;
    void CopyAtlas();
    void Draw(const DrawList& list, const Camera& camera);
    GLuint TextureOf(const DrawList::Batch& batch);
    void DrawTriangles(const DrawList::Batch& batch, GLuint texture, const Mat4& viewProjection);

    ScenePass& m_Scene;
    GlTextures& m_Textures;
    FrameStats& m_Stats;
    /// By `DrawList::Kind`.
    std::array<GlProgram, 3> m_Programs;
    GlVertexArray m_Layout;
    GlBuffer m_Vertices;
    GlBuffer m_Indices;
    /// Like the atlas's pages and the pictures, for `Rehearse`.
    GlTexture m_RehearsalField;
    GlTexture m_RehearsalPicture;

    Ref<FieldAtlas> m_Atlas;
    std::deque<AtlasPage> m_AtlasPages;

    glm::ivec2 m_Pixels{0};
    std::vector<Canvas*> m_Canvases;
    /// Never shrinks, so that the lists keep their memory; only as many as there are canvases are in use.
    std::vector<PaintedCanvas> m_Painted;
    DrawList m_WorldTexts;
};

} // namespace engine
