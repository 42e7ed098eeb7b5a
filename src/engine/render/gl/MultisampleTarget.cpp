/*
 * Lets a frame be drawn into multisampled buffers, then copies the averaged result to the
 * framebuffer that was bound before. `Begin` notes that framebuffer and allocates storage when the
 * size changes, and `Resolve` relies on the size and destination noted there. `Release` sets the
 * sizes to zero, so that the next `Begin` finds a difference and allocates again.
 */
#include "engine/render/gl/MultisampleTarget.h"

namespace engine {
namespace {

/// Every OpenGL ES 3.0 has this many.
constexpr int SAMPLES = 4;

} // namespace

void MultisampleTarget::Begin(glm::ivec2 size) {
    const auto destination = static_cast<GLuint>(GlInteger(GL_DRAW_FRAMEBUFFER_BINDING));
    // The destination's format is asked again only when it may have changed, since asking can wait on the driver.
    if (size != m_Size || destination != m_Destination) {
        m_Destination = destination;
        // These queries describe the bound draw framebuffer, so they have to come before the calls
        // below that bind another.
        const GLenum format = GlInteger(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;
        // This is colour depth, not the depth buffer.
        const bool sameDepth = GlInteger(GL_RED_BITS) == 8;
        if (size != m_Size) {
            m_Size = size;
            m_Format = format;
            glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
            Allocate(m_Color, m_Format, GL_COLOR_ATTACHMENT0, SAMPLES, m_Size);
            Allocate(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, SAMPLES, m_Size);
        }
        // `m_Format` stays as it was when only the destination changes. With GL_RGB8 samples and a
        // new GL_RGBA8 destination of equal size, the samples are kept and the frame goes through
        // the converter.
        m_Converts = !sameDepth || format != m_Format;
        // A screenshot's framebuffer is the usual reason for converting, and it is seldom drawn into.
        const glm::ivec2 converterSize = m_Converts ? m_Size : glm::ivec2(0);
        if (converterSize != m_ConverterSize) {
            m_ConverterSize = converterSize;
            glBindFramebuffer(GL_FRAMEBUFFER, m_Converter);
            Allocate(m_ConverterColor, m_Format, GL_COLOR_ATTACHMENT0, 0, m_ConverterSize);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
}

// Attaches to whatever the caller has bound to GL_FRAMEBUFFER. Zero samples makes an ordinary
// buffer, as the converter needs.
void MultisampleTarget::Allocate(GLuint buffer, GLenum format, GLenum attachment, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void MultisampleTarget::Resolve() {
    // The scissor clips blits as well, and would leave part of the destination without the new
    // frame.
    glDisable(GL_SCISSOR_TEST);
    if (m_Converts)
        Blit(m_Framebuffer, m_Converter);
    Blit(m_Converts ? m_Converter : m_Framebuffer, m_Destination);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Destination);
}

void MultisampleTarget::Release() {
    if (m_Size == glm::ivec2(0) && m_ConverterSize == glm::ivec2(0))
        return;
    // Storage of no size frees the memory, while the buffers keep their names.
    for (const GLuint buffer : {GLuint{m_Color}, GLuint{m_Depth}, GLuint{m_ConverterColor}}) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 0, 0);
    }
    m_Size = m_ConverterSize = glm::ivec2(0);
}

void MultisampleTarget::Blit(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // OpenGL ES wants equal rectangles when a blit resolves samples. Depth is not copied.
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine
