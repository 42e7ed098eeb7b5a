#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Ref.h"
#include "engine/host/FrameTarget.h"
#include "engine/host/GlWindow.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"

#include <chrono>

union SDL_Event;

namespace engine {

class Engine;

/// Runs an engine in a desktop window that stands in for an upright phone. A window wider than 9:16 gets bars.
/// The mouse or a touch screen is the finger; space is a touch that no button sees, the arrows are swipes and
/// escape is the back key. Losing the focus pauses the application.
class WindowHost final : public Referable {
public:
    /// A size of 0 fits the window to the desktop. Throws when there is no display or no GL.
    WindowHost(Engine& engine, const std::string& title, int width, int height);
    ~WindowHost() override;

    /// Until the window is closed, the process is asked to end, or the game quits.
    void Run();

private:
    using SteadyClock = std::chrono::steady_clock;

    void RunFrame();
    void WaitInBackground();
    void Draw();
    void FitScreen();
    void SetPaused(bool paused);

    void Handle(const SDL_Event& event);
    void HandleWindow(int what);
    /// A click in the window while it lacks the keyboard asks for it. A window manager would hand it over at that
    /// click; with none, nothing ever would, and a window that lost the keyboard would stay paused and deaf to keys.
    void TakeKeyboardOnClick(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void HandleKey(int key, bool shift, bool down);
    /// From fractions of the window, counted from its top left, to `Screen` space.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;

    Engine& m_Engine;
    GlWindow m_Window;
    FrameTarget m_Target;
    Renderer m_Renderer;
    std::unique_ptr<AudioDevice> m_Audio;
    /// The window's width in pixels, and that of the bar on its left.
    int m_WindowWidth = 1;
    int m_BarWidth = 0;
    SteadyClock::time_point m_LastFrame;
    SteadyClock::time_point m_NextFrame;
    SteadyClock::time_point m_Resumed;
};

} // namespace engine
