/*
 * Starts SDL's offscreen video driver, then makes a hidden window, then an OpenGL ES 3.0 context
 * in it, each step needing the one before. The destructor undoes them in reverse.
 */
#include "engine/host/OffscreenContext.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

OffscreenContext::OffscreenContext(int width, int height) {
    if (SDL_VideoInit("offscreen") == 0) {
        // SDL reads these when it creates the window and the context, so they must be set first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        m_Window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context) {
        // Copied before the shutdown below, which may replace SDL's last error.
        const std::string reason = SDL_GetError();
        SDL_VideoQuit();
        throw std::runtime_error("cannot draw with OpenGL ES 3.0: " + reason);
    }
}

OffscreenContext::~OffscreenContext() {
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_VideoQuit();
}

} // namespace engine
