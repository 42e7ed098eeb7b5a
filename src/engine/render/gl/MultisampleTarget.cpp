#include "engine/render/gl/MultisampleTarget.h"

namespace engine {
namespace {

/// Every OpenGL ES 3.0 has this many.
constexpr int SAMPLES = 4;

} // namespace

void MultisampleTarget::Begin(glm::ivec2 size) {
    m_Destination = GlInteger(GL_DRAW_FRAMEBUFFER_BINDING);
    // Samples can only be resolved into the format that they have.
    const GLenum format = GlInteger(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    if (size != m_Size) {
        m_Size = size;
        Allocate(m_Color, format, GL_COLOR_ATTACHMENT0);
        Allocate(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
}

void MultisampleTarget::Allocate(GLuint buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, m_Size.x, m_Size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void MultisampleTarget::Resolve() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Destination);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Destination);
}

} // namespace engine
