#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// A control that is clicked. It has no look of its own.
class Button final : public Control {
public:
    bool IsHeld() const { return m_bHeld; }

    /// The finger came down on the button and was lifted on it.
    Event<> m_OnClick;
    Event<> m_OnPointerDown;
    /// Follows every pointer-down, before the click if there is one.
    Event<> m_OnPointerUp;

private:
    void OnPress(Vec2 point) override;
    void OnRelease(bool clicked) override;

    bool m_bHeld = false;
};

} // namespace engine
