#pragma once

#include "drive/Driver.h"
#include "drive/Status.h"
#include "engine/core/Random.h"
#include "engine/core/TemporaryFolder.h"

namespace balance {

/// Somebody with a new copy of the game, who plays one run after another by touches. The autopilot rides; on the other
/// pages the player opens every gift, claims every board, buys a premium rider when the gems allow, and never
/// continues, shares or watches a video. The same seed plays the same game.
class Player {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    explicit Player(std::uint64_t seed);

    void SetAutopilot(std::string_view mode);
    /// Plays one frame, or the few that a touch on a page takes. Throws after a fault, or when the game is stuck.
    void Play();
    drive::Driver& GetDriver() { return m_Driver; }

private:
    void UsePages();
    /// The first button whose name starts so, if there is one.
    bool Press(std::string_view prefix);
    bool GoForBoard();
    bool PressUsualButton();
    void FeelAround();

    std::uint64_t m_Seed;
    engine::TemporaryFolder m_Folder;
    engine::Engine m_Engine;
    drive::Driver m_Driver{m_Engine, {.framesPerSecond = FRAMES_PER_SECOND}};
    engine::RandomStream m_Dice{m_Seed};
    std::vector<drive::PressableButton> m_Buttons;
    /// Since the rider last rode.
    int m_nFramesOnPages = 0;
};

} // namespace balance
