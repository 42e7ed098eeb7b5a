#pragma once

#include "engine/host/FrameTarget.h"
#include "engine/host/GlWindow.h"

namespace engine {

/// A current GL context with a bound framebuffer, and no display. Make it before a `Renderer`, and let it go after.
class OffscreenContext {
public:
    OffscreenContext(int width, int height) { Resize(width, height); }

    void Resize(int width, int height) { m_Target.Bind(width, height); }

private:
    GlWindow m_Window;
    FrameTarget m_Target;
};

} // namespace engine
