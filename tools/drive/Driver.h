#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/math/Math.h"

#include <memory>
#include <span>

class Autopilot;

namespace engine {
class AudioDevice;
struct Texture;
} // namespace engine

namespace drive {

class Monkey;

/// Plays the real game with no window, on virtual time, by the commands of docs/DRIVER.md.
/// The game is launched with the first frame, so preferences can be set before it reads them.
class Driver {
public:
    struct Options {
        /// 0 follows the game's own target.
        int framesPerSecond = 0;
        int width = 540;
        int height = 960;
        bool recordSound = false;
    };

    /// The engine must have a virtual clock, and outlive the driver.
    Driver(engine::Engine& engine, const Options& options);
    ~Driver();

    /// Carries out one line, and gives what it adds to the status, mostly nothing. Throws what went wrong.
    engine::Json Execute(const std::string& line);

    /// Marks every tutorial done; for before the first frame.
    void SkipTutorials();

    /// While the application is paused, time passes but no frame runs.
    void RunFrame();
    void RunSeconds(double seconds);
    /// Draws the present frame. The first call opens a GL context.
    engine::Texture Draw();
    const engine::Sound& Recording() const { return m_Recording; }

private:
    using Words = std::span<const std::string>;
    struct Command;
    struct Graphics;

    static const Command& FindCommand(const std::string& name);

    float Step() const;
    /// Runs frames until the game has seen all the input reported so far.
    void PlayInput();
    void RunUntilLoaded();

    void Wait(Words words);
    void Until(Words words);
    void Expect(Words words);
    void Tap(Words words);
    void Swipe(Words words);
    void Drag(Words words);
    void Press(Words words);
    void Back(Words words);
    void TapKey(Words words);
    void Pause(Words words);
    void Resume(Words words);
    void Skip(Words words);
    void SetAutopilot(Words words);
    void RunMonkey(Words words);
    void GoHome(Words words);
    void Memory(Words words);
    void Shot(Words words);
    void Pref(Words words);
    void Give(Words words);
    void Equip(Words words);
    void Inset(Words words);

    engine::Engine& m_Engine;
    Options m_Options;
    bool m_Launched = false;
    /// What the command being carried out has read.
    std::optional<int> m_Value;
    std::unique_ptr<Graphics> m_Graphics;
    std::unique_ptr<engine::AudioDevice> m_Audio;
    engine::Sound m_Recording{.channels = 2};
    std::unique_ptr<Autopilot> m_Autopilot;
    std::unique_ptr<Monkey> m_Monkey;
};

} // namespace drive
