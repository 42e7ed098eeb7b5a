#include "drive/Monkey.h"

#include "drive/Status.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

using namespace engine;

namespace drive {
namespace {

/// Keeps the monkey's numbers apart from the game's.
constexpr std::uint64_t OWN_SEED = 0x6d6f6e6b6579;
constexpr float LONGEST_REST = 1.2f;
constexpr float SHARE_OF_ACTS_WHILE_STEERING = 0.01f;

} // namespace

Monkey::Monkey(Engine& engine) : m_Engine(engine), m_Random(Random::Mix(OWN_SEED)) {}

void Monkey::Act(float step, bool steering) {
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    static constexpr Habit HABITS[]{{38, &Monkey::Tap},     {34, &Monkey::PressButton}, {10, &Monkey::Swipe},
                                    {6, &Monkey::Drag},     {6, &Monkey::Back},         {4, &Monkey::Leave},
                                    {2, &Monkey::SkipClock}};

    m_Rest -= step;
    if (m_Rest > 0)
        return;
    // Short rests are the likeliest: it is bursts that find races.
    m_Rest = LONGEST_REST * m_Random.Value() * m_Random.Value();
    if (Application::IsPaused()) {
        m_Engine.SetPaused(false);
        return;
    }
    if (steering && m_Random.Value() > SHARE_OF_ACTS_WHILE_STEERING)
        return;
    int roll = m_Random.Range(0, 100);
    for (const auto& [percent, act] : HABITS) {
        if ((roll -= percent) < 0) {
            (this->*act)();
            return;
        }
    }
}

Vec2 Monkey::AnyPoint() {
    const float x = m_Random.Value();
    return Vec2(x, m_Random.Value()) * Screen::Size();
}

void Monkey::Tap() {
    const Vec2 point = AnyPoint();
    Input::Press(point);
    Input::Release(point);
}

void Monkey::PressButton() {
    const std::vector<PressableButton> buttons = PressableButtons();
    if (buttons.empty())
        return;
    const Vec2 point = buttons[m_Random.Range(0, static_cast<int>(buttons.size()))].centre;
    const bool doubleClick = m_Random.Range(0, 4) == 0;
    for (int click = 0; click < (doubleClick ? 2 : 1); ++click) {
        Input::Press(point);
        Input::Release(point);
    }
}

void Monkey::Swipe() {
    const float angle = m_Random.Range(0.0f, 2 * PI);
    Input::Swipe({std::cos(angle), std::sin(angle)});
}

void Monkey::Drag() {
    Input::Press(AnyPoint());
    const Vec2 end = AnyPoint();
    Input::Move(end);
    Input::Release(end);
}

void Monkey::Back() {
    Input::PressBack();
}

void Monkey::Leave() {
    m_Engine.SetPaused(true);
}

void Monkey::SkipClock() {
    constexpr float HOUR = 3600;
    Clock::Skip(m_Random.Range(-2 * HOUR, 30 * HOUR));
}

} // namespace drive
