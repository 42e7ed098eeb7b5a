/*
 * Turns the wheel and the interface touch of each frame into calls on the controls beneath them.
 * The update picks Begin, Continue or Release by the touch's phase, and these share three
 * references: the control first touched, the one pressed and the one dragged. Targets come from a
 * search of the listening canvases, top first, and the public queries use the same search. Release
 * empties all three references, so every way a touch can end goes through it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <ranges>

namespace engine {
namespace {

/// How far a finger travels before its press becomes a drag.
constexpr float DRAG_DISTANCE = 22;

struct Switch final : Service {
    bool on = true;
};

/// The canvases that take touches now, the top one first.
std::vector<Canvas*> ListeningCanvases() {
    // A modal canvas is returned alone, and before the switch is looked at, so it gets touches
    // even while the system is off.
    std::vector<Canvas*> canvases;
    if (Canvas* modal = Canvas::TopModal())
        return {modal};
    if (EventSystem::IsOn())
        Canvas::Sorted(canvases);
    std::ranges::reverse(canvases);
    return canvases;
}

// Asked again during a hold, since a modal canvas may open or the switch go off after the press.
bool Listens(const Control& control) {
    const Canvas* modal = Canvas::TopModal();
    return control.IsLive() && (modal ? control.GetObject().IsWithin(modal->GetObject()) : EventSystem::IsOn());
}

bool Covers(const Object& object, Vec2 point) {
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    return rect && rect->ContainsScreenPoint(point);
}

/// The topmost object at or below this one that stops a touch.
Object* Hit(Object& object, Vec2 point) {
    // A clipper hides what lies outside it, so its children cannot be hit there. Without one, a
    // child that sticks out of its parent's rectangle still can be.
    if (!object.IsActive() || (object.Get<Clipper>() && !Covers(object, point)))
        return nullptr;
    // Later children lie on top, so they are tried first, and a child wins over the object that
    // holds it.
    for (Object* child : object.Children() | std::views::reverse)
        if (Object* hit = Hit(*child, point))
            return hit;
    const Ref<Graphic> graphic = object.Get<Graphic>();
    const bool solid = object.Get<Control>() || (graphic && graphic->IsRunning() && graphic->m_bBlocksTouches);
    return solid && Covers(object, point) ? &object : nullptr;
}

/// The control that is touched, itself or through something that lies in it; live or not.
Ref<Control> Touched(Vec2 point) {
    // The first canvas with a hit decides. A blocking graphic with no control above it gives null,
    // and lower canvases are not tried.
    for (Canvas* canvas : ListeningCanvases())
        if (const Object* hit = Hit(canvas->GetObject(), point))
            return hit->GetInParents<Control>();
    return nullptr;
}

Ref<Control> Above(const Control& control) {
    const Ref<Object> parent = control.GetObject().Parent();
    return parent ? parent->GetInParents<Control>() : nullptr;
}

} // namespace

void EventSystem::SetOn(bool on) {
    Service::Get<Switch>().on = on;
}

bool EventSystem::IsOn() {
    return Service::Get<Switch>().on;
}

Ref<Control> EventSystem::ControlAt(Vec2 point) {
    const Ref<Control> control = Touched(point);
    return control && control->IsLive() ? control : nullptr;
}

Object* EventSystem::TouchedAt(Vec2 point) {
    for (Canvas* canvas : ListeningCanvases())
        if (Object* hit = Hit(canvas->GetObject(), point))
            return hit;
    return nullptr;
}

std::vector<EventSystem::LiveControl> EventSystem::LiveControls() {
    const Rect screen{{0, 0}, Screen::Size()};
    const std::vector<Canvas*> canvases = ListeningCanvases();
    std::vector<LiveControl> live;
    for (const Canvas* canvas : canvases | std::views::reverse)
        for (const Ref<Control>& control : canvas->GetObject().GetAllInChildren<Control>()) {
            if (!control->IsLive() || control.As<ScrollView>())
                continue;
            // Touching the centre must lead back to the same control, which drops those covered by
            // something else.
            const Vec2 centre = control->GetRectTransform().ScreenRect().Centre();
            if (screen.Contains(centre) && Touched(centre) == control)
                live.push_back({control, centre});
        }
    return live;
}

void EventSystem::OnUpdate() {
    if (Canvas* modal = Canvas::TopModal(); modal && Input::CapturedBackPressed())
        modal->m_OnBack.Raise();
    if (Input::Wheel() != 0)
        TurnWheel(Input::Pointer(), Input::Wheel());
    if (Input::KeyWheel() != 0)
        TurnWheel(Input::KeyPoint(), Input::KeyWheel());

    const std::optional<Touch> touch = Input::GetInterfaceTouch();
    // A missing touch releases too, which does nothing once the references are empty. On ENDED,
    // the test of m_Pressed keeps two nulls from comparing equal and counting as a click.
    if (!touch || !touch->reachesUi || touch->phase == TouchPhase::CANCELLED)
        Release(false);
    else if (touch->phase == TouchPhase::BEGAN)
        Begin(touch->position);
    else if (touch->phase == TouchPhase::ENDED)
        Release(m_Pressed && ControlAt(touch->position) == m_Pressed);
    else
        Continue(touch->position);
}

void EventSystem::Begin(Vec2 point) {
    Release(false);
    m_PressPoint = point;
    // A locked control is remembered as well, so that a drag starting on it can still reach a
    // control above.
    m_Touched = Touched(point);
    if (m_Touched && m_Touched->IsLive()) {
        m_Pressed = m_Touched;
        m_Pressed->OnPress(point);
    }
}

void EventSystem::Continue(Vec2 point) {
    // This also clears m_Touched, so the same finger starts no drag afterwards.
    if (const Ref<Control> held = m_Dragged ? m_Dragged : m_Pressed; held && !Listens(*held))
        Release(false);
    // From a press at (100, 100), a finger at (120, 100) has gone 20 and still presses; at (123,
    // 100) it drags.
    if (m_Touched && !m_Dragged && glm::distance(point, m_PressPoint) > DRAG_DISTANCE)
        BeginDrag(point);
    if (m_Dragged)
        m_Dragged->OnDrag(point);
}

void EventSystem::BeginDrag(Vec2 point) {
    // Emptying m_Touched makes the offer a single one per press. If nobody takes it, the press
    // goes on and can still click.
    Ref<Control> taker = std::exchange(m_Touched, nullptr);
    while (taker && !(taker->TakesDrags() && Listens(*taker)))
        taker = Above(*taker);
    if (!taker)
        return;
    // Another taker ends the press without a click. This must come before m_Dragged is set,
    // because Release clears it.
    if (taker != m_Pressed)
        Release(false);
    m_Dragged = taker;
    taker->OnBeginDrag(point);
}

void EventSystem::Release(bool clicked) {
    // Each reference is emptied before its callback runs, so a callback that leads back here does
    // not notify the same control twice.
    m_Touched = nullptr;
    if (const Ref<Control> dragged = std::exchange(m_Dragged, nullptr))
        dragged->OnEndDrag();
    if (const Ref<Control> pressed = std::exchange(m_Pressed, nullptr))
        pressed->OnRelease(clicked);
}

void EventSystem::TurnWheel(Vec2 point, float notches) {
    Ref<Control> control = Touched(point);
    while (control && !(control->IsLive() && control->OnWheel(notches)))
        control = Above(*control);
}

} // namespace engine
