#pragma once

#include "engine/core/Service.h"
#include "engine/math/Math.h"

namespace engine {

/// The screen as the game sees it: always 1080 wide, whatever the window's size, with y growing upward.
/// Touches and screen points are in this space. Only drawing deals in real pixels.
class Screen final : public Service {
public:
    static constexpr int WIDTH = 1080;

    static int Width() { return WIDTH; }
    static int Height() { return RoundToInt(WIDTH / Aspect()); }
    static Vec2 Size() { return {Width(), Height()}; }
    /// Width over height.
    static float Aspect() { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

    static int PixelWidth() { return Get<Screen>().m_Pixels.x; }
    static int PixelHeight() { return Get<Screen>().m_Pixels.y; }
    /// For the host; it may come between any two frames.
    static void Resize(int pixelWidth, int pixelHeight) {
        Get<Screen>().m_Pixels = {std::max(pixelWidth, 1), std::max(pixelHeight, 1)};
    }

private:
    glm::ivec2 m_Pixels{540, 960};
};

} // namespace engine
