#pragma once

#include "engine/core/Random.h"

class Autopilot;

namespace drive {

/// Brings the game back to the title from anywhere, by the touches of a player who wants to get there: the button that
/// leaves where there is one, and otherwise whatever can be pressed, tapped or swiped. A game that it cannot bring back
/// has a dead end.
class WayHome {
public:
    /// It sets the autopilot's mode as it goes, and leaves it off.
    explicit WayHome(Autopilot& autopilot);
    ~WayHome();

    /// Before each frame.
    void Act(float step);
    /// The title has been the only page for a while, with time running and its play button ready.
    bool HasArrived() const;

private:
    void Touch();

    Autopilot& m_Autopilot;
    engine::RandomStream m_Random;
    float m_Elapsed = 0;
    float m_TimeAtTitle = 0;
    float m_Rest = 0;
};

} // namespace drive
