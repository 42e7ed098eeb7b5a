/*
 * Draws a frame off screen and copies it to the window. The constructor only makes names; Bind
 * gives them storage when the size changes, and ShowInWindow copies at that size. All of it needs
 * the GL context to be current.
 */
#include "engine/host/FrameTarget.h"

#include <GLES3/gl3.h>

namespace engine {

FrameTarget::FrameTarget() {
    glGenFramebuffers(1, &m_Framebuffer);
    glGenRenderbuffers(2, m_Buffers.data());
}

FrameTarget::~FrameTarget() {
    glDeleteRenderbuffers(2, m_Buffers.data());
    glDeleteFramebuffers(1, &m_Framebuffer);
}

void FrameTarget::Bind(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    if (width == m_Width && height == m_Height)
        return;
    m_Width = width;
    m_Height = height;
    // Attaches to the framebuffer bound above, so that binding must come first.
    const auto attach = [&](unsigned buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_Buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_Buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void FrameTarget::Release() {
    for (const unsigned buffer : m_Buffers) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Storage of size 0 gives up the memory but keeps the names. Zeroing the size below makes
        // the next Bind allocate again.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 0, 0);
    }
    m_Width = m_Height = 0;
}

void FrameTarget::ShowInWindow(int left) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Scissoring would limit both the clear and the blit. It stays off afterwards, and the window
    // stays bound for drawing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, m_Width, m_Height, left, 0, left + m_Width, m_Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine
