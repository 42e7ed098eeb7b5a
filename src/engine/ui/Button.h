#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// A control that is clicked. It has no look of its own.
class Button final : public Control {
public:
    bool IsHeld() const { return m_bHeld; }

    /// Once a frame. Of the buttons that answer the Enter key and that a touch could press now, the one that became
    /// active last is clicked by it, and by space while it takes space. Where a page in front takes touches and has
    /// no such button, space does nothing; elsewhere it is the game's. Enter goes first to `KeyFocus`.
    static void AnswerEnterKey();
    /// A touch at its centre, on the screen, would press it now: it is drawn, and not still popping in from nothing,
    /// sliding in from beyond an edge or leaving. For one that answers keys alone, a touch at its place would reach
    /// its own page, and what it is placed in is drawn. Keys reach only such a button.
    bool IsInReachOfKeys() const;

    /// The finger came down on the button and was lifted on it.
    Event<> m_OnClick;
    Event<> m_OnPointerDown;
    /// Follows every pointer-down, before the click if there is one.
    Event<> m_OnPointerUp;
    /// The main button of its page, which the Enter key clicks.
    bool m_bAnswersEnter = false;
    /// Space clicks it too, as space then steers nothing. Not for a button that spends.
    bool m_bAnswersSpace = true;
    /// It has no area and answers the keys alone, for what waits for a tap and has no button of its own.
    bool m_bKeysOnly = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(Vec2 point) override;
    void OnRelease(bool clicked) override;

    bool m_bHeld = false;
};

} // namespace engine
