#pragma once

#include <array>

namespace engine {

/// A framebuffer with colour and depth that the renderer can draw into instead of the window.
class FrameTarget {
public:
    FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;
    ~FrameTarget();

    /// Makes it the one drawn into and read from, at this size.
    void Bind(int width, int height);
    /// Gives back its memory until the next `Bind`.
    void Release();
    /// Copies it into the window, `left` pixels from its left edge, and blacks out the rest.
    void ShowInWindow(int left) const;

private:
    unsigned m_Framebuffer = 0;
    /// Colour, then depth.
    std::array<unsigned, 2> m_Buffers{};
    int m_Width = 0;
    int m_Height = 0;
};

} // namespace engine
