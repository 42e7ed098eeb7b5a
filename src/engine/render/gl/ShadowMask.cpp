#include "engine/render/gl/ShadowMask.h"

#include "engine/render/Quality.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

struct Detail {
    int rows;
    /// In texels; 0 is no blurring.
    float blur;
};

/// By quality level.
constexpr Detail DETAILS[] = {{320, 0}, {384, 0.75f}, {640, 1}};
/// The mask reaches this much further than the screen, for ground that lies a little higher or lower.
constexpr float MARGIN = 1.1f;

const Detail& CurrentDetail() {
    return DETAILS[static_cast<int>(Quality::Current())];
}

/// Slides points along the sun's rays onto level ground.
Mat4 AlongLight(Vec3 toLight, float groundHeight) {
    const Vec3 slant = toLight / toLight.y;
    Mat4 slide(1);
    slide[1] = Vec4(UP - slant, 0);
    slide[3] = Vec4(slant * groundHeight, 1);
    return slide;
}

} // namespace

ShadowMask::ShadowMask(FrameStats& stats) : m_Stats(stats), m_BlurProgram("blur.vert", "blur.frag") {}

Mat4 ShadowMask::Fit(const View& view, float groundHeight) {
    const auto rows = static_cast<float>(CurrentDetail().rows);
    m_Size = glm::max(glm::round(rows * view.halfSize / view.halfSize.y), 1.0f);

    Mat4 toMask = glm::scale(Mat4(1), Vec3(1 / MARGIN, 1 / MARGIN, 0)) * view.viewProjection *
                  AlongLight(view.toLight, Round(groundHeight));
    // Moving by whole texels keeps the edges of still shadows from crawling as the camera travels.
    const Vec2 texel = 2.0f / Vec2(m_Size);
    toMask[3] = Vec4(glm::round(Vec2(toMask[3]) / texel) * texel, 0, 1);
    return toMask;
}

void ShadowMask::Begin() {
    m_Destination = GlInteger(GL_DRAW_FRAMEBUFFER_BINDING);
    glGetIntegerv(GL_VIEWPORT, &m_Viewport.x);
    if (m_Allocated != m_Size) {
        m_Allocated = m_Size;
        for (const Layer* layer : {&m_Sharp, &m_Blurred}) {
            GlFillTexture(layer->texture, m_Size.x, m_Size.y, nullptr);
            glBindFramebuffer(GL_FRAMEBUFFER, layer->framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer->texture, 0);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Sharp.framebuffer);
    glViewport(0, 0, m_Size.x, m_Size.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    // Ground beyond the mask repeats its rim, which therefore stays clear.
    constexpr int RIM = 2;
    glEnable(GL_SCISSOR_TEST);
    glScissor(RIM, RIM, std::max(m_Size.x - 2 * RIM, 0), m_Size.y - 2 * RIM);
}

void ShadowMask::End() {
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Sharp.texture);
    if (CurrentDetail().blur > 0)
        Blur();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Destination);
    glViewport(m_Viewport[0], m_Viewport[1], m_Viewport[2], m_Viewport[3]);
}

void ShadowMask::Blur() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Blurred.framebuffer);
    glDisable(GL_CULL_FACE);
    m_BlurProgram.Use();
    m_BlurProgram.Set("u_Reach", CurrentDetail().blur / Vec2(m_Size));
    glBindVertexArray(m_NoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    m_Stats.CountDraw(3);
    glBindTexture(GL_TEXTURE_2D, m_Blurred.texture);
}

} // namespace engine
