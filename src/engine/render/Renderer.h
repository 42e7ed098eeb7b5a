#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace engine {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;

    void CountDraw(size_t indices, size_t instances = 1) {
        ++drawCalls;
        triangles += static_cast<int>(indices / 3 * instances);
    }
};

/// Draws what the running cameras see, with OpenGL ES 3.0. The same context must be current for its whole life.
/// It keeps nothing of the scene, so it may outlive an `Engine`.
class Renderer {
public:
    /// Throws when a shader cannot be read or compiled.
    Renderer();
    ~Renderer();

    /// Into the bottom left of the bound framebuffer, which needs a depth buffer and no multisampling of its own.
    void Draw(int width, int height);
    /// The picture of the last `Draw`.
    Texture ReadBack() const;
    /// Waits until the picture is finished.
    void Finish() const;
    const FrameStats& Stats() const;

private:
    struct Passes;

    std::unique_ptr<Passes> m_Passes;
    int m_Width = 0;
    int m_Height = 0;
};

} // namespace engine
