#include "engine/ui/Button.h"

namespace engine {

void Button::OnPress(Vec2 /*point*/) {
    m_bHeld = true;
    m_OnPointerDown.Raise();
}

void Button::OnRelease(bool clicked) {
    m_bHeld = false;
    m_OnPointerUp.Raise();
    if (clicked)
        m_OnClick.Raise();
}

} // namespace engine
