#include "engine/ui/Button.h"

#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// The buttons that answer the Enter key, in the order in which they became active.
struct EnterKeyButtons final : Service {
    std::vector<Ref<Button>> m_Buttons;
};

/// Of the objects right below a canvas, the one that holds this one.
const Object& PageOf(const Object& object) {
    const Object* page = &object;
    for (Ref<Object> parent = page->Parent(); parent && !parent->Get<Canvas>(); parent = parent->Parent())
        page = parent.Get();
    return *page;
}

} // namespace

bool Button::IsInReachOfKeys() const {
    // A key reaches what a touch would: a page hidden behind another, or below a modal canvas, is out of its reach,
    // and so is a button that is not yet drawn, being scaled to nothing or still beyond the screen's edge.
    const Rect rect = GetRectTransform().ScreenRect();
    if (!Rect{{0, 0}, Screen::Size()}.Contains(rect.Centre()))
        return false;
    if (!m_bKeysOnly)
        return !rect.IsEmpty() && EventSystem::ControlAt(rect.Centre()).Get() == this;
    // One for the keys alone is in front where a touch at its place would reach its own page, once what holds it
    // has grown into sight.
    const Ref<Object> holder = GetObject().Parent();
    const Ref<RectTransform> place = holder ? holder->Get<RectTransform>() : nullptr;
    const Object* touched = EventSystem::TouchedAt(rect.Centre());
    return IsLive() && place && !place->ScreenRect().IsEmpty() && touched && touched->IsWithin(PageOf(GetObject()));
}

void Button::AnswerEnterKey() {
    const std::vector<Ref<Button>>& buttons = Service::Get<EnterKeyButtons>().m_Buttons;
    const auto front = std::ranges::find_if(buttons.rbegin(), buttons.rend(),
                                            [](const Ref<Button>& button) { return button->IsInReachOfKeys(); });
    const Ref<Button> button = front == buttons.rend() ? nullptr : *front;
    // Enter goes to the control that the keys have focused, if any, and else to the main button.
    const bool pressed = !KeyFocus::Answer() && Input::EnterPressed();
    if (button && button->m_bAnswersSpace)
        Input::SetSpace(Input::Space::ENTER);
    else if (button || EventSystem::TouchedAt(Input::KeyPoint()))
        Input::SetSpace(Input::Space::NOTHING);
    else
        Input::SetSpace(Input::Space::TOUCH);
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
