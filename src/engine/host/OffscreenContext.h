#pragma once

struct SDL_Window;

namespace engine {

/// A current OpenGL ES 3.0 context with a framebuffer of the given size, and no window. It needs no display.
class OffscreenContext {
public:
    /// Throws when the machine has no OpenGL ES 3.0.
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

} // namespace engine
