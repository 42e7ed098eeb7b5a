#pragma once

#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace engine {
class Engine;
}

namespace drive {

/// Does at random what a careless person with a phone could do. The engine's seed decides it all.
class Monkey {
public:
    explicit Monkey(engine::Engine& engine);

    /// Before each frame; most of the time it does nothing. While another is `steering` it seldom interferes, so that it
    /// also gets to be careless late in a run.
    void Act(float step, bool steering);

private:
    engine::Vec2 AnyPoint();
    void Tap();
    void PressButton();
    void Swipe();
    void Drag();
    void Back();
    void Leave();
    void SkipClock();

    engine::Engine& m_Engine;
    engine::RandomStream m_Random;
    float m_Rest = 0;
};

} // namespace drive
