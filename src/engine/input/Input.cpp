/*
 * Queues what the host reports and plays it out over frames, at most one touch event and one
 * keystroke in each, so a press and release reported together are still seen apart. Keys have
 * their own queue, but space as a touch and an arrow as a swipe go into the touch queue. `OnFrame`
 * first answers a key, then advances the touch, and last decides what the game may see of it.
 */
#include "engine/input/Input.h"

#include "engine/core/Screen.h"

#include <utility>

namespace engine {
namespace {

constexpr float SWIPE_LENGTH = 400;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELLED;
}

} // namespace

void Input::Press(Vec2 position, int finger, bool reachesUi) {
    auto& input = Get<Input>();
    if (input.m_FingerDown && !input.m_MultiTouch)
        return;
    // Has to come before the new finger is stored, because `Release` matches against the old one
    // and queues its end with the old `m_FingerReachesUi`.
    if (input.m_FingerDown)
        Release(input.m_FingerPosition, *input.m_FingerDown);
    input.m_FingerDown = finger;
    input.m_FingerReachesUi = reachesUi;
    input.m_FingerPosition = position;
    input.m_Waiting.push_back({TouchPhase::BEGAN, position, reachesUi});
}

void Input::Move(Vec2 position, int finger) {
    auto& input = Get<Input>();
    // Set even with no finger down, so that a hovering mouse is followed.
    input.m_Pointer = position;
    if (input.m_FingerDown != finger)
        return;
    input.m_FingerPosition = position;
    // Moves in a row merge into the latest: began, moved to A, moved to B waits as began, moved to
    // B. Otherwise a mouse that reports faster than frames run would leave the touch lagging ever
    // further behind.
    if (!input.m_Waiting.empty() && input.m_Waiting.back().phase == TouchPhase::MOVED)
        input.m_Waiting.pop_back();
    input.m_Waiting.push_back({TouchPhase::MOVED, position, input.m_FingerReachesUi});
}

void Input::Release(Vec2 position, int finger) {
    auto& input = Get<Input>();
    if (input.m_FingerDown != finger)
        return;
    input.m_FingerDown.reset();
    input.m_Waiting.push_back({TouchPhase::ENDED, position, input.m_FingerReachesUi});
}

void Input::SetMultiTouch(bool enabled) {
    Input& input = Get<Input>();
    input.m_MultiTouch = enabled;
    if (!enabled && input.m_FingerDown && !input.m_FingerReachesUi)
        Release(input.m_FingerPosition, *input.m_FingerDown);
}

// When space touches nothing, the later `ReleaseSpace` finds no matching finger and is ignored.
void Input::PressSpace(int finger) {
    if (Get<Input>().m_Space == Space::ENTER)
        Get<Input>().m_KeysWaiting.push_back({.enter = true, .space = true});
    else if (Get<Input>().m_Space == Space::TOUCH)
        Press(KeyPoint(), finger, false);
}

void Input::PressArrow(Vec2 direction, int finger) {
    Input& input = Get<Input>();
    // Behind a tab that frames a slider, or an Enter that opens a page, the arrow is not yet what it will be.
    if (!input.m_KeysWaiting.empty())
        input.m_KeysWaiting.push_back({.arrow = direction, .unread = true, .finger = finger});
    else if (const std::optional<Keystroke> key = input.ReadArrow(direction, finger))
        input.m_KeysWaiting.push_back(*key);
}

std::optional<Input::Keystroke> Input::ReadArrow(Vec2 direction, int finger) const {
    if (m_ArrowsTaken)
        return Keystroke{.arrow = direction};
    if (direction.y != 0 && m_Space != Space::TOUCH)
        // A swipe that no button sees does nothing on a page, where a list may want scrolling instead.
        return Keystroke{.scroll = direction.y};
    Swipe(direction, finger);
    return std::nullopt;
}

Vec2 Input::KeyPoint() {
    return Screen::Size() / 2.0f;
}

// The three events play out over three frames. If another finger is down without multi-touch,
// `Press` does nothing and `Release` then matches no finger, so no stroke is queued.
void Input::Swipe(Vec2 direction, int finger) {
    const Vec2 start = KeyPoint();
    Press(start, finger, false);
    Move(start + direction * SWIPE_LENGTH, finger);
    Release(start + direction * SWIPE_LENGTH, finger);
}

bool Input::IsIdle() {
    return !GetTouch() && !HasWaiting();
}

void Input::OnFrame() {
    m_Wheel = std::exchange(m_WheelWaiting, 0.0f);
    // Comes before the touch queue is read, since a deferred arrow may become a swipe here, whose
    // beginning can then be played in this same frame.
    AnswerKey();

    if (!m_Waiting.empty()) {
        m_Touch = m_Waiting.front();
        m_Waiting.erase(m_Waiting.begin());
        if (m_Touch->reachesUi)
            m_Pointer = m_Touch->position;
    } else if (m_Touch && IsOver(*m_Touch)) {
        // An ended touch stays visible for one frame and is gone on the next.
        m_Touch.reset();
    } else if (m_Touch) {
        m_Touch->phase = TouchPhase::STATIONARY;
    }
    PassOnToGame();
}

void Input::AnswerKey() {
    if (m_KeysRefused)
        m_KeysWaiting.clear();
    Keystroke key = m_KeysWaiting.empty() ? Keystroke{} : m_KeysWaiting.front();
    if (!m_KeysWaiting.empty())
        m_KeysWaiting.erase(m_KeysWaiting.begin());
    // The arrow is judged now that the keys ahead of it have been answered. If it becomes a swipe,
    // this frame answers a blank keystroke.
    if (key.unread)
        key = ReadArrow(key.arrow, key.finger).value_or(Keystroke{});
    // Overwritten on each frame, with blanks when no key waits, which is what makes a key last one
    // frame.
    m_Back = key.back;
    m_Enter = key.enter;
    m_EnterWasSpace = key.space;
    m_Tab = key.tab;
    m_Arrow = key.arrow;
    m_KeyWheel = key.scroll;
}

void Input::PassOnToGame() {
    // Fixed for the whole frame, so a change of capture halfway through cannot show one back press
    // to both the game and the interface.
    m_BackCaptured = m_Captured;
    // A capture during a touch gives the game one cancelled frame, then nothing. If the capture
    // ends with the finger still down, the game gets nothing until a new touch begins, so it never
    // meets a touch halfway.
    const bool gameHoldsTouch = m_GameTouch && !IsOver(*m_GameTouch);
    if (m_Captured && gameHoldsTouch)
        m_GameTouch->phase = TouchPhase::CANCELLED;
    else if (!m_Captured && m_Touch && (gameHoldsTouch || m_Touch->phase == TouchPhase::BEGAN))
        m_GameTouch = m_Touch;
    else
        m_GameTouch.reset();
}

void Input::OnPause(bool paused) {
    if (!paused)
        return;
    // Drops what was queued, even the end of a held touch, so the cancellation below is what
    // closes that touch on the next frame.
    m_Waiting.clear();
    m_FingerDown.reset();
    m_KeysWaiting.clear();
    if (m_Touch && !IsOver(*m_Touch))
        m_Waiting.push_back({TouchPhase::CANCELLED, m_Touch->position, m_Touch->reachesUi});
}

} // namespace engine
