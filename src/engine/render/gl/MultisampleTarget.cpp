#include "engine/render/gl/MultisampleTarget.h"

namespace engine {
namespace {

/// Every OpenGL ES 3.0 has this many.
constexpr int SAMPLES = 4;

} // namespace

void MultisampleTarget::Begin(glm::ivec2 size) {
    m_Destination = GlInteger(GL_DRAW_FRAMEBUFFER_BINDING);
    if (size != m_Size) {
        m_Size = size;
        m_Converts = GlInteger(GL_RED_BITS) != 8;
        const GLenum format = GlInteger(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;
        if (m_Converts) {
            glBindFramebuffer(GL_FRAMEBUFFER, m_Converter);
            Allocate(m_ConverterColor, format, GL_COLOR_ATTACHMENT0, 0);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        Allocate(m_Color, format, GL_COLOR_ATTACHMENT0, SAMPLES);
        Allocate(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, SAMPLES);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
}

void MultisampleTarget::Allocate(GLuint buffer, GLenum format, GLenum attachment, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_Size.x, m_Size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void MultisampleTarget::Resolve() {
    glDisable(GL_SCISSOR_TEST);
    if (m_Converts)
        Blit(m_Framebuffer, m_Converter);
    Blit(m_Converts ? m_Converter : m_Framebuffer, m_Destination);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Destination);
}

void MultisampleTarget::Blit(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine
