/*
 * Runs the engine frame by frame on virtual time, with Step() as the length of a frame. RunFrame
 * launches the game once, lets the autopilot act before the engine's frame and records sound after
 * it. Rendering is separate: it happens when Draw is called, which is also how Screenshots gets
 * its pictures.
 */
#include "drive/Driver.h"

#include "drive/Autopilot.h"
#include "drive/Monkey.h"
#include "drive/Status.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/host/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshots.h"
#include "platform/Settings.h"
#include "scenes/GameScenes.h"

using namespace engine;

namespace drive {

// The context is declared first, so it exists before the renderer and outlives it.
struct Driver::Graphics {
    OffscreenContext context{Screen::PixelWidth(), Screen::PixelHeight()};
    Renderer renderer;
};

Driver::Driver(Engine& engine, const Options& options)
    : m_Engine(engine), m_Options(options), m_Audio(options.recordSound ? AudioDevice::OpenRecorder() : nullptr),
      m_Autopilot(std::make_unique<Autopilot>(Random::Mix(0))), m_Monkey(std::make_unique<Monkey>(engine)) {
    platform::Settings::Load();
    Screen::Resize(options.width, options.height);
    Screenshots::SetSource([this] { return Draw(); });
}

Driver::~Driver() {
    // The source set in the constructor captures this, so it must not outlive the driver.
    Screenshots::SetSource(nullptr);
}

float Driver::Step() const {
    return 1 / static_cast<float>(m_Options.framesPerSecond > 0 ? m_Options.framesPerSecond : Time::TargetFrameRate());
}

void Driver::RunFrame() {
    if (Application::IsQuitting())
        throw std::runtime_error("the game has quit");
    if (!std::exchange(m_Launched, true))
        LaunchGame();

    const float step = Step();
    if (Application::IsPaused()) {
        Clock::Skip(step);
        m_Engine.TickInBackground();
        return;
    }
    m_Engine.WaitWhileBusy();
    if (HasGameLoaded())
        m_Autopilot->BeforeFrame(step);
    m_Engine.RunFrame(step);
    if (m_Audio) {
        m_Audio->Update();
        m_Audio->Record(step, m_Recording);
    }
}

void Driver::RunSeconds(double seconds) {
    // Rounds to the nearest whole frame: at 60 frames a second, 0.04 s is 2.4 steps and runs 2.
    while (seconds > Step() / 2) {
        seconds -= Step();
        RunFrame();
    }
}

Texture Driver::Draw() {
    if (!m_Graphics)
        m_Graphics = std::make_unique<Graphics>();
    m_Graphics->context.Resize(Screen::PixelWidth(), Screen::PixelHeight());
    m_Graphics->renderer.Draw(Screen::PixelWidth(), Screen::PixelHeight());
    return m_Graphics->renderer.ReadBack();
}

} // namespace drive
