/*
 * Turns taps and swipes into input and keeps the finger busy for a few frames after each. The dice
 * choose the swipes and the timing errors, so a seed repeats them in the same order of calls.
 */
#include "AutopilotFinger.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

constexpr int TAP_FRAMES = 2;
constexpr int SWIPE_FRAMES = 3;
constexpr Vec2 SWIPES[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

} // namespace

void AutopilotFinger::Tap() {
    Tap(Screen::Size() / 2.0f);
}

void AutopilotFinger::Tap(Vec2 position) {
    Input::Press(position);
    Input::Release(position);
    // The finger is free again at the second `Tick` from here.
    m_BusyFrames = TAP_FRAMES;
}

void AutopilotFinger::Swipe() {
    Input::Swipe(SWIPES[m_Dice.Range(0, static_cast<int>(std::size(SWIPES)))]);
    m_BusyFrames = SWIPE_FRAMES;
}

float AutopilotFinger::DrawError(float deviation) {
    // The sum of three even draws from -1 to 1 is bell-shaped, with a deviation of 1.
    float sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += m_Dice.Range(-1.0f, 1.0f);
    // Each draw has a variance of 1/3, so three add up to 1. The result is never more than three
    // deviations either way.
    return sum * deviation;
}
