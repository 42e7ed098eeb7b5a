#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/gl/MultisampleTarget.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/UiPass.h"

#include <malloc.h>

namespace engine {
namespace {

/// Shows where no camera draws the world.
constexpr Color BACKDROP = Color::FromHex(0x1b2450);
constexpr int HEAP_KEPT = 64 << 20;
constexpr int HEAP_STEP = 8 << 20;

} // namespace

struct Renderer::Passes {
    void DrawWorlds() {
        bool covered = false;
        for (const Camera* camera : Camera::All()) {
            if (camera->m_bDrawsCanvas || ui.CoversScreen())
                continue;
            scene.DrawWorld(*camera);
            ui.DrawWorldTexts(*camera);
            covered = true;
        }
        if (!covered) {
            glClearColor(BACKDROP.r, BACKDROP.g, BACKDROP.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }

    FrameStats stats;
    GlTextures textures;
    MultisampleTarget multisampled;
    ScenePass scene{stats};
    UiPass ui{scene, textures, stats};
};

Renderer::Renderer() : m_Passes(std::make_unique<Passes>()) {
    // Mesa's software renderer takes and frees megabytes in every frame. Were they handed back to the system each
    // time, faulting them in again would double the cost of a triangle.
    mallopt(M_TRIM_THRESHOLD, HEAP_KEPT);
    mallopt(M_TOP_PAD, HEAP_STEP);
}

Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height) {
    m_Width = width;
    m_Height = height;
    m_Passes->stats = {};
    m_Passes->textures.DropUnused();

    const bool multisampled = Quality::Current() != Quality::Level::LOW;
    if (multisampled)
        m_Passes->multisampled.Begin({width, height});
    else
        m_Passes->multisampled.Release();
    glViewport(0, 0, width, height);
    if (m_Passes->scene.BeginFrame()) {
        m_Passes->ui.Rehearse();
        // Every program is made by now, and the compiler holds megabytes that the game will not use again.
        glReleaseShaderCompiler();
    }
    m_Passes->ui.BeginFrame({width, height});
    m_Passes->DrawWorlds();
    const bool resolvesLast = m_Passes->ui.ShowsMeshes();
    if (multisampled && !resolvesLast)
        m_Passes->multisampled.Resolve();
    m_Passes->ui.DrawCanvases();
    if (multisampled && resolvesLast)
        m_Passes->multisampled.Resolve();
}

Texture Renderer::ReadBack() const {
    Texture picture(m_Width, m_Height);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < m_Height / 2; ++y)
        std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, m_Height - 1 - y));
    for (size_t alpha = Texture::CHANNELS - 1; alpha < picture.pixels.size(); alpha += Texture::CHANNELS)
        picture.pixels[alpha] = UINT8_MAX;
    return picture;
}

void Renderer::Finish() const {
    glFinish();
}

const FrameStats& Renderer::Stats() const {
    return m_Passes->stats;
}

} // namespace engine
