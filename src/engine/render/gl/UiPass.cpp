/*
 * Turns the canvases and the world's texts into draw lists and draws those through one vertex
 * layout and a shared pair of stream buffers. BeginFrame comes first in a frame: it paints the
 * canvases into lists, which the two queries and DrawCanvases read, and keeps the pixel size by
 * which world texts and clips are scaled. Draw brings the GL copies of the atlas up to date,
 * uploads a list and walks its batches in order, giving models to the scene pass and everything
 * else to DrawTriangles.
 */
#include "engine/render/gl/UiPass.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FieldAtlas.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

/// Square, as the atlas's pages are.
void MakeFieldTexture(GLuint texture, int side) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, side, side);
    // The default filter takes the nearest texel when minifying; a field has to be blended between
    // neighbours.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

} // namespace

using Vertex = DrawList::Vertex;

UiPass::UiPass(ScenePass& scene, GlTextures& textures, FrameStats& stats)
    : m_Scene(scene), m_Textures(textures),
      m_Stats(stats), m_Programs{GlProgram("ui.vert", "ui.frag"), GlProgram("ui.vert", "ui.frag", "#define FIELDS"),
                                 GlProgram("ui.vert", "ui.frag", "#define PICTURE")} {
    glBindVertexArray(m_Layout);
    // A vertex attribute remembers the buffer that is bound when it is set up, so the bind comes
    // first. Later uploads refill the same buffer, and the layout stays valid.
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    GlAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    GlAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    GlAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, corner));
    GlAttribute(3, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    glBindVertexArray(0);

    MakeFieldTexture(m_RehearsalField, 1);
    constexpr std::uint8_t CLEAR[4] = {};
    GlFillTexture(m_RehearsalPicture, 1, 1, CLEAR);
}

void UiPass::BeginFrame(glm::ivec2 pixels) {
    m_Pixels = pixels;
    Canvas::Sorted(m_Canvases);
    // Dropped before the painting, so that index i means the same canvas in m_Canvases and
    // m_Painted. The sorted order survives.
    std::erase_if(m_Canvases, [](const Canvas* canvas) { return !canvas->GetCamera(); });
    m_Painted.resize(std::max(m_Painted.size(), m_Canvases.size()));
    // Entries beyond this frame's canvases are cleared too, since the other methods walk the whole
    // vector. Such an entry may keep an old camera pointer, but DrawCanvases skips an empty list
    // before it reads the camera.
    for (PaintedCanvas& painted : m_Painted)
        painted.list.Clear();
    for (size_t i = 0; i < m_Canvases.size(); ++i) {
        m_Painted[i].camera = m_Canvases[i]->GetCamera().Get();
        Painter painter(m_Painted[i].list, PixelsPerWorldUnit(*m_Painted[i].camera));
        m_Canvases[i]->Paint(painter);
    }
}

bool UiPass::ShowsMeshes() const {
    for (const PaintedCanvas& painted : m_Painted)
        for (const Object* object : painted.list.objects)
            if (object->Get<MeshRenderer>())
                return true;
    return false;
}

bool UiPass::CoversScreen() const {
    return std::ranges::any_of(m_Painted, [](const PaintedCanvas& painted) { return painted.list.coversScreen; });
}

void UiPass::DrawWorldTexts(const Camera& camera) {
    // Texts that the world can hide go first, then those on top with the depth test off. Both
    // rounds share one list, so each must be drawn before the next clears it.
    for (const bool onTop : {false, true}) {
        m_WorldTexts.Clear();
        Painter painter(m_WorldTexts, PixelsPerWorldUnit(camera));
        for (WorldText* text : WorldText::All()) {
            const bool seen = (camera.m_CullingMask & Layers::MaskOf(text->GetObject().Layer())) != 0;
            if (seen && text->m_bOnTop == onTop && painter.Enter(text->GetObject()))
                text->Paint(painter);
        }
        GlSwitch(GL_DEPTH_TEST, !onTop);
        Draw(m_WorldTexts, camera);
    }
}

void UiPass::DrawCanvases() {
    for (const PaintedCanvas& painted : m_Painted)
        if (!painted.list.batches.empty())
            Draw(painted.list, *painted.camera);
}

float UiPass::PixelsPerWorldUnit(const Camera& camera) const {
    // The picture is twice m_OrthoSize high in world units: 1080 pixels and a size of 5 give 108
    // pixels for a unit.
    return static_cast<float>(m_Pixels.y) / (2 * camera.m_OrthoSize);
}

void UiPass::Rehearse() {
    const FrameStats counted = m_Stats;
    // The three corners are the same default vertex, so the triangle has no area and fills no
    // pixel, though the draw call is a real one.
    const std::vector<Vertex> nothing(3);
    const std::vector<std::uint32_t> corners{0, 1, 2};
    glBindVertexArray(m_Layout);
    GlUpload(GL_ARRAY_BUFFER, m_Vertices, nothing, GL_STREAM_DRAW);
    GlUpload(GL_ELEMENT_ARRAY_BUFFER, m_Indices, corners, GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Kind kind : {DrawList::Kind::SHAPES, DrawList::Kind::FIELDS, DrawList::Kind::PICTURE}) {
        const GLuint texture = kind == DrawList::Kind::FIELDS ? m_RehearsalField : m_RehearsalPicture;
        DrawTriangles({.kind = kind, .count = corners.size()}, texture, Mat4(1));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // The rehearsal's draws are taken out of the frame's counts again.
    m_Stats = counted;
}

void UiPass::CopyAtlas() {
    // The areasCopied counts belong to the pages of one atlas, so the copies go whenever the atlas
    // is fetched anew.
    if (!m_Atlas) {
        m_Atlas = Service::Get<FieldAtlas>();
        m_AtlasPages.clear();
    }
    constexpr int SIDE = FieldAtlas::SIDE;
    // Rows of the source lie a whole page apart, however narrow the area is. The setting is global
    // to GL, so it goes back to 0 below.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, SIDE);
    for (size_t index = 0; const FieldAtlas::Page& page : m_Atlas->Pages()) {
        if (index == m_AtlasPages.size())
            MakeFieldTexture(m_AtlasPages.emplace_back().texture, SIDE);
        // Only areas written since the last copy are uploaded: with 5 written and 3 copied, the
        // last 2 go. This relies on the list of areas growing at its end.
        for (AtlasPage& copy = m_AtlasPages[index++]; copy.areasCopied < page.written.size(); ++copy.areasCopied) {
            const glm::ivec4& area = page.written[copy.areasCopied];
            glBindTexture(GL_TEXTURE_2D, copy.texture);
            glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.z, area.w, GL_RED, GL_UNSIGNED_BYTE,
                            &page.texels[static_cast<size_t>(area.y) * SIDE + static_cast<size_t>(area.x)]);
        }
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void UiPass::Draw(const DrawList& list, const Camera& camera) {
    if (list.batches.empty())
        return;
    CopyAtlas();
    // The index buffer's binding is part of the vertex array, so the layout must be bound before
    // the indices are uploaded.
    glBindVertexArray(m_Layout);
    GlUpload(GL_ARRAY_BUFFER, m_Vertices, list.vertices, GL_STREAM_DRAW);
    GlUpload(GL_ELEMENT_ARRAY_BUFFER, m_Indices, list.indices, GL_STREAM_DRAW);

    const Vec2 toPixels = Vec2(m_Pixels) / Screen::Size();
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.batches) {
        // Both edges are rounded, not the size, so clips that share an edge still meet exactly. At
        // 2 pixels to a screen unit, an edge at 10.3 becomes 20.6 and then 21.
        const glm::ivec2 min = glm::round(batch.clip.min * toPixels);
        const glm::ivec2 max = glm::round(batch.clip.max * toPixels);
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        // For models, first and count refer to the list's objects and not to its indices.
        if (batch.kind == DrawList::Kind::MODELS)
            m_Scene.DrawInCanvas(std::span(list.objects).subspan(batch.first, batch.count), camera);
        else
            DrawTriangles(batch, TextureOf(batch), camera.ViewProjection());
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

GLuint UiPass::TextureOf(const DrawList::Batch& batch) {
    switch (batch.kind) {
    case DrawList::Kind::FIELDS:
        return m_AtlasPages.at(static_cast<size_t>(batch.page)).texture;
    case DrawList::Kind::PICTURE:
        return m_Textures.Name(batch.picture);
    default:
        return 0;
    }
}

void UiPass::DrawTriangles(const DrawList::Batch& batch, GLuint texture, const Mat4& viewProjection) {
    // The kind is the index, so the constructor must list the programs in the order of the enum;
    // an index past the last throws.
    const GlProgram& program = m_Programs.at(static_cast<size_t>(batch.kind));
    program.Use();
    program.Set("u_ViewProjection", viewProjection);
    if (texture)
        glBindTexture(GL_TEXTURE_2D, texture);

    glEnable(GL_BLEND);
    // Colour is mixed by the source's alpha, while the framebuffer keeps the alpha it had.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(m_Layout);
    // GL wants the start in bytes: a batch that begins at index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                   GlOffset(batch.first * sizeof(std::uint32_t)));
    m_Stats.CountDraw(batch.count);
}

} // namespace engine
