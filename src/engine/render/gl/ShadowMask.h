#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/View.h"

namespace engine {

/// A small, blurred picture of where the sun is blocked, laid out as the camera sees the ground.
///
/// It holds no depth: ground casts no shadows and nothing else takes them, so whatever lies on a ray of the sun
/// shades the ground on that ray. That costs a software renderer one plain texture look-up for a pixel of ground.
class ShadowMask {
public:
    explicit ShadowMask(FrameStats& stats);

    /// Sizes the mask for the view and answers its `toShadowMask`, for ground that lies at about that height.
    Mat4 Fit(const View& view, float groundHeight);
    /// Between these two, whatever is drawn goes into the mask. Afterwards the mask is the bound texture.
    void Begin();
    void End();

private:
    struct Layer {
        GlTexture texture;
        GlFramebuffer framebuffer;
    };

    void Blur();

    FrameStats& m_Stats;
    GlProgram m_BlurProgram;
    GlVertexArray m_NoVertices;
    Layer m_Sharp;
    Layer m_Blurred;
    glm::ivec2 m_Size{0};
    glm::ivec2 m_Allocated{0};
    GLuint m_Destination = 0;
    glm::ivec4 m_Viewport{0};
};

} // namespace engine
