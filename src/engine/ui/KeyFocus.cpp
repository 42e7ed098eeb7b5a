#include "engine/ui/KeyFocus.h"

#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {
namespace {

struct Focus final : Service {
    Ref<Control> m_Focused;
    Ref<RectTransform> m_Frame;
    /// The arrows are taken for a focused slider.
    bool m_bSliding = false;
};

/// As `EventSystem::LiveControls` counts it: a touch at its centre, on the screen, would press it now.
bool IsPressable(const Control& control) {
    const Vec2 centre = control.GetRectTransform().ScreenRect().Centre();
    return Rect{{0, 0}, Screen::Size()}.Contains(centre) && EventSystem::ControlAt(centre).Get() == &control;
}

/// The list that holds a control, if any.
Ref<ScrollView> ListOf(const Control& control) {
    const Ref<Object> parent = control.GetObject().Parent();
    return parent ? parent->GetInParents<ScrollView>() : nullptr;
}

void Move(int step) {
    const std::vector<Ref<Control>> order = KeyFocus::InReadingOrder();
    Ref<Control>& focused = Service::Get<Focus>().m_Focused;
    if (order.empty()) {
        focused = nullptr;
        return;
    }
    const auto at = std::ranges::find(order, focused);
    const int count = static_cast<int>(order.size());
    // From nowhere, tab starts at the first and shift and tab at the last.
    const int from = at == order.end() ? (step > 0 ? -1 : count) : static_cast<int>(at - order.begin());
    focused = order[static_cast<size_t>(((from + step) % count + count) % count)];
    // One out of sight in a list is scrolled into view, where a touch could press it.
    if (const Ref<ScrollView> list = ListOf(*focused); list && !IsPressable(*focused))
        list->Reveal(focused->GetRectTransform());
}

/// A tenth of its range, or one whole number, toward `direction`'s sign, and no further than an end.
void Step(Slider& slider, float direction) {
    const float step = slider.m_bWholeNumbers ? 1 : (slider.m_Max - slider.m_Min) / 10;
    slider.SetValue(slider.Value() + (direction > 0 ? step : -step));
}

/// Left and right move a focused slider; elsewhere the arrows are not the focus's to take.
void Slide(Focus& focus) {
    const Ref<Slider> slider = focus.m_Focused ? focus.m_Focused.As<Slider>() : nullptr;
    if (const float across = Input::ArrowPressed().x; slider && focus.m_bSliding && across != 0)
        Step(*slider, across);
    if (const bool sliding = slider != nullptr; sliding != focus.m_bSliding) {
        Input::SetArrowsTaken(sliding);
        focus.m_bSliding = sliding;
    }
}

void PlaceFrame() {
    const Focus& focus = Service::Get<Focus>();
    if (!focus.m_Frame)
        return;
    Object& frame = focus.m_Frame->GetObject();
    const Ref<Canvas> canvas = focus.m_Focused ? focus.m_Focused->GetObject().GetInParents<Canvas>() : nullptr;
    frame.SetActive(canvas != nullptr);
    if (!canvas)
        return;
    Object& holder = canvas->GetObject();
    if (frame.Parent().Get() != &holder)
        frame.SetParent(&holder, Keep::LOCAL);
    frame.SetSiblingIndex(holder.ChildCount());

    const RectTransform& space = *holder.Get<RectTransform>();
    const Rect screen = focus.m_Focused->GetRectTransform().ScreenRect();
    const Vec2 min = space.ScreenToLocal(screen.min);
    const Vec2 max = space.ScreenToLocal(screen.max);
    focus.m_Frame->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    focus.m_Frame->SetAnchoredPosition((min + max) * 0.5f - space.LocalRect().Centre());
    focus.m_Frame->SetSizeDelta(glm::abs(max - min));
}

} // namespace

bool KeyFocus::Answer() {
    Focus& focus = Service::Get<Focus>();
    // The mouse or a finger takes over from the keys.
    if (const std::optional<Touch>& touch = Input::GetInterfaceTouch();
        touch && touch->reachesUi && touch->phase == TouchPhase::BEGAN)
        focus.m_Focused = nullptr;
    if (focus.m_Focused && !IsPressable(*focus.m_Focused))
        focus.m_Focused = nullptr;
    if (const int step = Input::TabPressed())
        Move(step);
    const Ref<Control> pressed = Input::EnterPressed() && !Input::EnterWasSpace() ? focus.m_Focused : nullptr;
    if (pressed)
        Press(*pressed);
    // The press may have closed the control's page.
    if (focus.m_Focused && !IsPressable(*focus.m_Focused))
        focus.m_Focused = nullptr;
    Slide(focus);
    PlaceFrame();
    return pressed != nullptr;
}

/// A click at its centre; a slider, which a click would set to its middle, goes a step up instead, and stays at its
/// top: a player stepping up to the best look must not be thrown back to the plainest.
void KeyFocus::Press(Control& control) {
    if (const Ref<Slider> slider = Ref<Control>(&control).As<Slider>())
        return Step(*slider, 1);
    const Vec2 centre = control.GetRectTransform().ScreenRect().Centre();
    control.OnPress(centre);
    control.OnRelease(true);
}

Ref<Control> KeyFocus::Focused() {
    return Service::Get<Focus>().m_Focused;
}

void KeyFocus::Clear() {
    Service::Get<Focus>().m_Focused = nullptr;
    PlaceFrame();
}

std::vector<Ref<Control>> KeyFocus::InReadingOrder() {
    struct Place {
        Ref<Control> control;
        Rect rect;
    };
    std::vector<Place> places;
    std::vector<Ref<ScrollView>> lists;
    for (const auto& [control, centre] : EventSystem::LiveControls()) {
        places.push_back({control, control->GetRectTransform().ScreenRect()});
        if (const Ref<ScrollView> list = ListOf(*control); list && std::ranges::find(lists, list) == lists.end())
            lists.push_back(list);
    }
    // A list in front offers what is scrolled out of sight too, where it would lie.
    for (const Ref<ScrollView>& list : lists)
        for (const Ref<Control>& control : list->m_Content->GetObject().GetAllInChildren<Control>())
            if (control->IsLive() && !control.As<ScrollView>() && ListOf(*control) == list &&
                std::ranges::find(places, control, &Place::control) == places.end())
                places.push_back({control, control->GetRectTransform().ScreenRect()});
    // Screen space has y upward, so the top comes first.
    std::ranges::stable_sort(places, std::greater{}, [](const Place& place) { return place.rect.Centre().y; });
    std::vector<Ref<Control>> order;
    for (auto row = places.begin(); row != places.end();) {
        // A row holds what is centred within the height of its first, topmost control.
        const auto end = std::find_if(row, places.end(),
                                      [&row](const Place& place) { return place.rect.Centre().y < row->rect.min.y; });
        std::stable_sort(row, end,
                         [](const Place& a, const Place& b) { return a.rect.Centre().x < b.rect.Centre().x; });
        for (auto place = row; place != end; ++place)
            order.push_back(place->control);
        row = end;
    }
    return order;
}

void KeyFocus::SetFrame(RectTransform& frame) {
    Service::Get<Focus>().m_Frame = &frame;
    PlaceFrame();
}

} // namespace engine
