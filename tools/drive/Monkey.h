#pragma once

#include "engine/core/Random.h"
#include "engine/math/Math.h"

#include <optional>

namespace engine {
class Engine;
}

namespace drive {

/// Does at random what a careless person with a phone could do. The engine's seed decides it all.
class Monkey {
public:
    explicit Monkey(engine::Engine& engine);

    /// Before each frame; most of the time it does nothing. While another is `steering` it seldom interferes, so that
    /// it also gets to be careless late in a run.
    void Act(float step, bool steering);
    /// Lifts a finger that it has left on the screen.
    void LetGo();

private:
    void ChangeMood();
    /// It is browsing, and a touch beside the buttons would start a run.
    bool KeepsOffThePiste() const;
    engine::Vec2 AnyPoint();
    void Tap();
    void PressButton();
    void Swipe();
    void Drag();
    void Hold();
    void TurnWheel();
    void Back();
    void TapKey();
    void Leave();
    void SkipClock();

    engine::Engine& m_Engine;
    engine::RandomStream m_Random;
    float m_Rest = 0;
    std::optional<engine::Vec2> m_Held;
    float m_MoodLeft = 0;
    bool m_Frantic = false;
    /// It would rather look through the menus than start a run.
    bool m_Browsing = false;
};

} // namespace drive
