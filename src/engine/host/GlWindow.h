#pragma once

#include <string>

struct SDL_Window;

namespace engine {

/// An SDL window with a current OpenGL ES 3.0 context. Both ways of making one throw, with one clear line.
class GlWindow {
public:
    /// Upright and as tall as suits the desktop, unless a size is given.
    GlWindow(const std::string& title, int width, int height);
    /// Needs no display and is never seen.
    GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return m_Window; }

private:
    void Open(const char* title, int width, int height, unsigned flags);
    [[noreturn]] void Fail(const std::string& what);
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

} // namespace engine
