#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {

/// Stands in for the bound framebuffer during a frame, with several samples to a pixel.
class MultisampleTarget {
public:
    void Begin(glm::ivec2 size);
    /// Averages the samples into the framebuffer that was bound before, and binds that again.
    void Resolve();

private:
    void Allocate(GLuint buffer, GLenum format, GLenum attachment) const;

    GlFramebuffer m_Framebuffer;
    GlRenderbuffer m_Color;
    GlRenderbuffer m_Depth;
    glm::ivec2 m_Size{0};
    GLuint m_Destination = 0;
};

} // namespace engine
