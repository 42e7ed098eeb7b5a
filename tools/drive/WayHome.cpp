#include "drive/WayHome.h"

#include "drive/Autopilot.h"
#include "drive/Status.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace drive {
namespace {

/// Keeps its numbers apart from the game's.
constexpr std::uint64_t OWN_SEED = 0x686f6d65;
constexpr float REST = 0.5f;
/// Longer than the title takes to open a pop-up.
constexpr float TIME_TO_SETTLE = 1.5f;
/// A ride left alone soon ends, but the first tutorial has to be ridden through, so the two take turns.
constexpr float TURN_LENGTH = 60;

constexpr std::string_view EXIT_ENDINGS[]{"_LEAVE", "_EXIT", "_BACK", "_CLOSE", "_LATER", "_RETURN", "RESULT_CONTINUE"};

bool IsExit(const PressableButton& button) {
    return std::ranges::any_of(EXIT_ENDINGS, [&](std::string_view ending) { return button.name.ends_with(ending); });
}

bool IsPlayButton(const PressableButton& button) {
    return button.name == PLAY_BUTTON;
}

bool IsAtTitle() {
    return ReadField("state") == "TITLE_SCREEN_MENU" && ReadField("pages") == Json{"TITLE_SCREEN"} &&
           Time::Scale() == 1 && std::ranges::any_of(PressableButtons(), IsPlayButton);
}

void Tap(Vec2 point) {
    Input::Press(point);
    Input::Release(point);
}

} // namespace

WayHome::WayHome(Autopilot& autopilot) : m_Autopilot(autopilot), m_Random(Random::Mix(OWN_SEED + Time::Frame())) {}

WayHome::~WayHome() {
    m_Autopilot.SetMode("off");
}

bool WayHome::HasArrived() const {
    return m_TimeAtTitle >= TIME_TO_SETTLE;
}

void WayHome::Act(float step) {
    m_Elapsed += step;
    const bool steering = static_cast<int>(m_Elapsed / TURN_LENGTH) % 2 == 1;
    m_Autopilot.SetMode(steering ? "expert" : "off");

    m_Rest -= step;
    if (m_Rest > 0 || !Input::IsIdle())
        return;
    m_Rest = REST;
    m_TimeAtTitle = IsAtTitle() ? m_TimeAtTitle + REST : 0;
    if (m_TimeAtTitle == 0 && !(steering && IsRiding()))
        Touch();
}

void WayHome::Touch() {
    std::vector<PressableButton> buttons = PressableButtons();
    // It never starts a run from the title: that would clear away whatever is wrong there.
    const bool titleAnswers = std::erase_if(buttons, IsPlayButton) > 0;
    if (ReadField("pages") == Json{"TITLE_SCREEN"} && ReadField("overlay") == "none" && titleAnswers)
        return;
    if (std::ranges::any_of(buttons, IsExit))
        std::erase_if(buttons, std::not_fn(IsExit));
    else if (m_Random.Range(0, 2) == 0)
        buttons.clear();

    if (!buttons.empty()) {
        Tap(buttons[m_Random.Range(0, static_cast<int>(buttons.size()))].centre);
    } else if (m_Random.Range(0, 4) == 0) {
        Input::Swipe({0, 1});
    } else if (!titleAnswers) {
        const float x = m_Random.Value();
        Tap(Vec2(x, m_Random.Value()) * Screen::Size());
    }
}

} // namespace drive
