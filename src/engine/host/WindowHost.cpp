/*
 * Turns SDL's events into engine input and runs the engine frame by frame, drawing the result and
 * sleeping until the next frame is due. While the application is paused, the loop blocks on events
 * instead and gives the engine a background tick at least about once a second. Drawing and touch
 * positions both depend on the widths that `FitScreen` last measured. Pausing and resuming go
 * through `SetPaused`, which also restarts the frame clock.
 */
#include "engine/host/WindowHost.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "engine/render/Screenshots.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Touch screens number their fingers from 0.
constexpr int MOUSE_FINGER = -1;
constexpr int BACKGROUND_TICK_MILLISECONDS = 1000;
/// A press this soon after the focus came back is the one that brought it back.
constexpr auto SWALLOW_PRESSES_FOR = 150ms;
/// After a longer stall, such as the machine's sleep, even unscaled time does not jump.
constexpr float LONGEST_STEP = 0.25f;

} // namespace

// `m_Window` is declared before the target and the renderer, so the GL context exists when they
// are built and outlives them.
WindowHost::WindowHost(Engine& engine, const std::string& title, int width, int height)
    : m_Engine(engine), m_Window(title, width, height), m_Audio(AudioDevice::OpenSpeakers()) {
    SDL_StopTextInput();
    FitScreen();
    Application::CopyToClipboard().Add(this, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    // The picture is drawn afresh at the size of the screen, so it holds no bars. The callback
    // captures `this`, which is why the destructor has to clear it.
    Screenshots::SetSource([this] {
        m_Target.Bind(Screen::PixelWidth(), Screen::PixelHeight());
        m_Renderer.Draw(Screen::PixelWidth(), Screen::PixelHeight());
        Texture picture = m_Renderer.ReadBack();
        // Without bars only a screenshot draws into the target, and shares are seldom.
        if (m_BarWidth == 0)
            m_Target.Release();
        return picture;
    });
}

WindowHost::~WindowHost() {
    Screenshots::SetSource(nullptr);
}

void WindowHost::Run() {
    // Set here and not in the constructor, so that time spent between the two does not count as
    // part of the first step.
    m_LastFrame = m_NextFrame = SteadyClock::now();
    while (!Application::IsQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        // A quit among the events just handled ends the loop before another frame runs.
        if (Application::IsQuitting())
            break;
        if (Application::IsPaused())
            WaitInBackground();
        else
            RunFrame();
    }
}

void WindowHost::RunFrame() {
    const auto now = SteadyClock::now();
    // The step runs from the start of one frame to the start of the next, so it includes the
    // sleep. A stall of 2 seconds reaches the engine as 0.25.
    m_Engine.RunFrame(
        std::min(std::chrono::duration<float>(now - std::exchange(m_LastFrame, now)).count(), LONGEST_STEP));
    if (m_Audio)
        m_Audio->Update();
    Draw();

    // The floor of 1 keeps a target rate of 0 from dividing by zero.
    const auto period = std::chrono::nanoseconds(1s) / std::max(Time::TargetFrameRate(), 1);
    // Deadlines advance by whole periods, so a slightly late frame is made up by the next. The
    // second bound limits the debt to one period: at 50 frames a second, a frame of 200 ms leaves
    // 20 ms to catch up instead of 180, and no burst of rushed frames follows.
    m_NextFrame = std::max(m_NextFrame + period, SteadyClock::now() - period);
    std::this_thread::sleep_until(m_NextFrame);
}

void WindowHost::WaitInBackground() {
    // An event ends the wait early, so a returning focus is answered at once. That event may have
    // resumed the application, hence the second look at the pause before ticking.
    if (SDL_Event event; SDL_WaitEventTimeout(&event, BACKGROUND_TICK_MILLISECONDS))
        Handle(event);
    if (Application::IsPaused())
        m_Engine.TickInBackground();
}

void WindowHost::Draw() {
    if (m_BarWidth > 0)
        m_Target.Bind(Screen::PixelWidth(), Screen::PixelHeight());
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_Renderer.Draw(Screen::PixelWidth(), Screen::PixelHeight());
    if (m_BarWidth > 0)
        m_Target.ShowInWindow(m_BarWidth);
    SDL_GL_SwapWindow(m_Window.Handle());
}

void WindowHost::FitScreen() {
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window.Handle(), &m_WindowWidth, &height);
    // In a window of 1920 by 1080 pixels, 1080 * 9 / 16 gives 607. The 1313 pixels left over halve
    // to bars of 656, and the screen takes the remaining 608. A window narrower than 9:16 gets no
    // bars and the screen fills it.
    m_BarWidth = std::max(m_WindowWidth - height * 9 / 16, 0) / 2;
    Screen::Resize(m_WindowWidth - 2 * m_BarWidth, height);
}

void WindowHost::SetPaused(bool paused) {
    // Losing the focus and being minimized can both be reported for one event on the desktop; the
    // second changes nothing.
    if (paused == Application::IsPaused())
        return;
    m_Engine.SetPaused(paused);
    if (m_Audio) {
        // `RunFrame` does not run during a pause, so this is the last update the audio gets before
        // it is suspended.
        m_Audio->Update();
        m_Audio->SetSuspended(paused);
    }
    // Without this the first step after a pause would count the time away. It also starts the span
    // in which `Handle` drops presses.
    m_Resumed = m_LastFrame = m_NextFrame = SteadyClock::now();
}

// Quit and window events pass even during a pause, since they are what can end it; other input is
// then dropped. Just after a resume, mouse, wheel and finger events are swallowed but keys are
// not. A repeated key press falls through to `HandleTouch`, which ignores it.
void WindowHost::Handle(const SDL_Event& event) {
    TakeKeyboardOnClick(event);
    if (event.type == SDL_QUIT)
        Application::Quit();
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindow(event.window.event);
    else if (Application::IsPaused())
        return;
    else if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && !event.key.repeat)
        HandleKey(event.key.keysym.sym, (event.key.keysym.mod & KMOD_SHIFT) != 0, event.type == SDL_KEYDOWN);
    else if (SteadyClock::now() - m_Resumed > SWALLOW_PRESSES_FOR)
        HandleTouch(event);
}

void WindowHost::HandleWindow(int what) {
    switch (what) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        SetPaused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        // With the focus this resumes. Without it the state stays as it was, so a window restored
        // in the background does not start playing.
        SetPaused(!(SDL_GetWindowFlags(m_Window.Handle()) & SDL_WINDOW_INPUT_FOCUS) && Application::IsPaused());
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        FitScreen();
        // The frame loop stands still during a pause, so a resized or uncovered window has to be
        // redrawn from here.
        if (Application::IsPaused())
            Draw();
        break;
    default:
        break;
    }
}

void WindowHost::TakeKeyboardOnClick(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN && !(SDL_GetWindowFlags(m_Window.Handle()) & SDL_WINDOW_INPUT_FOCUS))
        SDL_SetWindowInputFocus(m_Window.Handle());
}

void WindowHost::HandleTouch(const SDL_Event& event) {
    // SDL's finger ids are 64 bits wide. The low 31 bits give a number from 0 up, which cannot
    // meet the mouse's -1.
    const auto finger = [&event] { return static_cast<int>(event.tfinger.fingerId & INT32_MAX); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // A press on a bar is ignored. Moves and releases are not tested this way, so a drag that
        // strays onto a bar still goes on and ends.
        if (const Vec2 point = MouseToScreen(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && point.x >= 0 && point.x < Screen::WIDTH)
            Input::Press(point, MOUSE_FINGER);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Release(MouseToScreen(event.button.x, event.button.y), MOUSE_FINGER);
        break;
    case SDL_MOUSEMOTION:
        Input::Move(MouseToScreen(event.motion.x, event.motion.y), MOUSE_FINGER);
        break;
    case SDL_MOUSEWHEEL:
        Input::TurnWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
        Input::Press(ToScreen({event.tfinger.x, event.tfinger.y}), finger());
        break;
    case SDL_FINGERMOTION:
        Input::Move(ToScreen({event.tfinger.x, event.tfinger.y}), finger());
        break;
    case SDL_FINGERUP:
        Input::Release(ToScreen({event.tfinger.x, event.tfinger.y}), finger());
        break;
    default:
        break;
    }
}

void WindowHost::HandleKey(int key, bool shift, bool down) {
    static const std::map<int, Key> KEYS{
        {SDLK_RETURN, Key::ENTER},  {SDLK_KP_ENTER, Key::ENTER}, {SDLK_SPACE, Key::SPACE},
        {SDLK_ESCAPE, Key::ESCAPE}, {SDLK_UP, Key::UP},          {SDLK_DOWN, Key::DOWN},
        {SDLK_LEFT, Key::LEFT},     {SDLK_RIGHT, Key::RIGHT},    {SDLK_TAB, Key::TAB}};

    const auto found = KEYS.find(key);
    if (found == KEYS.end())
        return;
    // Shift may be let go before tab, so the release can name another key than the press did.
    // `ReleaseKey` acts on space alone, so this does no harm.
    const Key pressed = found->second == Key::TAB && shift ? Key::SHIFT_TAB : found->second;
    if (down)
        PressKey(pressed);
    else
        ReleaseKey(pressed);
}

Vec2 WindowHost::ToScreen(Vec2 fraction) const {
    // With a window of 1920, a bar of 656 and a screen of 608, the fraction 0.5 gives (960 - 656)
    // / 608, again 0.5. Points on the bars fall below 0 or above 1. Height is flipped, as SDL
    // counts down from the top and `Screen` up from the bottom.
    const float across = (fraction.x * static_cast<float>(m_WindowWidth) - static_cast<float>(m_BarWidth)) /
                         static_cast<float>(Screen::PixelWidth());
    return Vec2(across, 1 - fraction.y) * Screen::Size();
}

Vec2 WindowHost::MouseToScreen(int x, int y) const {
    glm::ivec2 size{1};
    // Mouse positions come in window units, which differ from pixels on a high-density display, so
    // they are divided by the size in those same units.
    SDL_GetWindowSize(m_Window.Handle(), &size.x, &size.y);
    return ToScreen(Vec2(x, y) / Vec2(size));
}

} // namespace engine
