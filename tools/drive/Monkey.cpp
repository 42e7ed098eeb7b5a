/*
 * Turns a call before each frame into random touches, keys, wheel turns, pauses and clock jumps.
 * Act counts down a mood and a rest, then resumes a paused game or lifts a held finger, and only
 * after that rolls for one habit. Buttons to aim at come from PressableButtons, other points from
 * AnyPoint. Hold leaves its point in m_Held across calls, so LetGo has to run before the next
 * touch.
 */
#include "drive/Monkey.h"

#include "drive/Status.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace drive {
namespace {

/// Keeps the monkey's numbers apart from the game's.
constexpr std::uint64_t OWN_SEED = 0x6d6f6e6b6579;
constexpr float LONGEST_REST = 1.2f;
constexpr float LONGEST_FRANTIC_REST = 0.25f;
constexpr float LONGEST_MOOD = 30;
constexpr float SHARE_OF_ACTS_WHILE_STEERING = 0.01f;

} // namespace

Monkey::Monkey(Engine& engine) : m_Engine(engine), m_Random(Random::Mix(OWN_SEED)) {}

void Monkey::Act(float step, bool steering) {
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    // The percentages add up to 100, the range of the roll below. If they came to less, some rolls
    // would pick no act; if to more, the last habits would lose their share.
    static constexpr Habit HABITS[]{{27, &Monkey::Tap},     {33, &Monkey::PressButton}, {8, &Monkey::Swipe},
                                    {6, &Monkey::Drag},     {4, &Monkey::Hold},         {3, &Monkey::TurnWheel},
                                    {6, &Monkey::Back},     {6, &Monkey::TapKey},       {5, &Monkey::Leave},
                                    {2, &Monkey::SkipClock}};

    // It starts at 0, so the first call already picks a mood.
    if ((m_MoodLeft -= step) <= 0)
        ChangeMood();
    m_Rest -= step;
    if (m_Rest > 0)
        return;
    // Short rests are the likeliest: it is bursts that find races.
    m_Rest = (m_Frantic && !steering ? LONGEST_FRANTIC_REST : LONGEST_REST) * m_Random.Value() * m_Random.Value();
    // Resuming takes up a whole act. As the rest was redrawn just above, a pause begun by Leave
    // lasts until that rest has run out.
    if (Application::IsPaused()) {
        m_Engine.SetPaused(false);
        return;
    }
    // This comes before the steering check, so that a held finger is lifted even when the act
    // itself is dropped.
    LetGo();
    if (steering && m_Random.Value() > SHARE_OF_ACTS_WHILE_STEERING)
        return;
    // Each share is taken off until the roll turns negative: 30 becomes 3 after Tap's 27, then -30
    // after PressButton's 33, so PressButton acts.
    int roll = m_Random.Range(0, 100);
    for (const auto& [percent, act] : HABITS) {
        if ((roll -= percent) < 0) {
            (this->*act)();
            return;
        }
    }
}

void Monkey::ChangeMood() {
    m_MoodLeft = m_Random.Range(0.0f, LONGEST_MOOD);
    m_Frantic = m_Random.Range(0, 2) == 0;
    m_Browsing = m_Random.Range(0, 2) == 0;
}

bool Monkey::KeepsOffThePiste() const {
    return m_Browsing && ReadField("state") == "TITLE_SCREEN_MENU";
}

Vec2 Monkey::AnyPoint() {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open
    // and the same seed must give the same point.
    const float x = m_Random.Value();
    return Vec2(x, m_Random.Value()) * Screen::Size();
}

void Monkey::Tap() {
    if (KeepsOffThePiste())
        return;
    const Vec2 point = AnyPoint();
    Input::Press(point);
    Input::Release(point);
}

void Monkey::PressButton() {
    std::vector<PressableButton> buttons = PressableButtons();
    if (m_Browsing)
        std::erase_if(buttons, [](const PressableButton& button) { return button.name == PLAY_BUTTON; });
    if (buttons.empty())
        return;
    // The point is copied once, so the second click of a double click lands there even if the
    // first one moved or closed the button.
    const Vec2 point = buttons[m_Random.Range(0, static_cast<int>(buttons.size()))].centre;
    const bool doubleClick = m_Random.Range(0, 4) == 0;
    for (int click = 0; click < (doubleClick ? 2 : 1); ++click) {
        Input::Press(point);
        Input::Release(point);
    }
}

void Monkey::Swipe() {
    if (KeepsOffThePiste())
        return;
    const float angle = m_Random.Range(0.0f, 2 * PI);
    Input::Swipe({std::cos(angle), std::sin(angle)});
}

void Monkey::Drag() {
    if (KeepsOffThePiste())
        return;
    Input::Press(AnyPoint());
    const Vec2 end = AnyPoint();
    Input::Move(end);
    Input::Release(end);
}

/// The finger stays down, on a button if there is one, until it next acts.
void Monkey::Hold() {
    const std::vector<PressableButton> buttons = PressableButtons();
    m_Held = buttons.empty() ? AnyPoint() : buttons[m_Random.Range(0, static_cast<int>(buttons.size()))].centre;
    Input::Press(*m_Held);
}

void Monkey::LetGo() {
    // The exchange empties m_Held as it reads it, so a second call releases nothing.
    if (const std::optional<Vec2> point = std::exchange(m_Held, std::nullopt))
        Input::Release(*point);
}

void Monkey::TurnWheel() {
    Input::TurnWheel(m_Random.Range(-8.0f, 8.0f));
}

void Monkey::Back() {
    Input::PressBack();
}

/// Through the same mapping as the window's keys.
void Monkey::TapKey() {
    static constexpr Key KEYS[]{Key::ENTER, Key::SPACE, Key::ESCAPE, Key::UP,       Key::DOWN,
                                Key::LEFT,  Key::RIGHT, Key::TAB,    Key::SHIFT_TAB};
    // Every key but escape could start a run from the title.
    const Key key = KeepsOffThePiste() ? Key::ESCAPE : KEYS[m_Random.Range(0, static_cast<int>(std::size(KEYS)))];
    PressKey(key);
    ReleaseKey(key);
}

void Monkey::Leave() {
    m_Engine.SetPaused(true);
}

void Monkey::SkipClock() {
    constexpr float HOUR = 3600;
    Clock::Skip(m_Random.Range(-2 * HOUR, 30 * HOUR));
}

} // namespace drive
