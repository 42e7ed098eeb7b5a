#include "engine/ui/Button.h"

#include "engine/core/Service.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// The buttons that answer the Enter key, in the order in which they became active.
struct EnterKeyButtons final : Service {
    std::vector<Ref<Button>> m_Buttons;
};

} // namespace

void Button::AnswerEnterKey() {
    const std::vector<Ref<Button>>& buttons = Service::Get<EnterKeyButtons>().m_Buttons;
    const auto front = std::ranges::find_if(buttons.rbegin(), buttons.rend(), &Button::IsLive);
    const Ref<Button> button = front == buttons.rend() ? nullptr : *front;
    const bool pressed = Input::EnterPressed();
    Input::SetSpaceIsEnter(button && button->m_bAnswersSpace);
    if (button && pressed)
        button->m_OnClick.Raise();
}

void Button::OnEnable() {
    if (m_bAnswersEnter)
        Service::Get<EnterKeyButtons>().m_Buttons.emplace_back(this);
}

void Button::OnDisable() {
    std::erase(Service::Get<EnterKeyButtons>().m_Buttons, Ref<Button>(this));
}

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
