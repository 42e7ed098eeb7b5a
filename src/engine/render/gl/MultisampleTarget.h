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
    /// Gives back the memory of the samples until the next `Begin`.
    void Release();

private:
    static void Allocate(GLuint buffer, GLenum format, GLenum attachment, int samples, glm::ivec2 size);
    void Blit(GLuint from, GLuint to) const;

    GlFramebuffer m_Framebuffer;
    GlRenderbuffer m_Color;
    GlRenderbuffer m_Depth;
    GLenum m_Format = 0;
    /// Samples can only be resolved into their own format, so a destination of any other gets them by way of this.
    /// A frame may be drawn into another framebuffer than the window's, as a screenshot is.
    GlFramebuffer m_Converter;
    GlRenderbuffer m_ConverterColor;
    glm::ivec2 m_ConverterSize{0};
    bool m_Converts = false;
    glm::ivec2 m_Size{0};
    GLuint m_Destination = 0;
};

} // namespace engine
