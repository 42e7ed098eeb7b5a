/*
 * Moves the content's anchored position between two ends, where its edges meet those of the
 * window. A drag places the content from the finger's total travel and tracks a speed; once it is
 * over, the late update lets the content slide on at that speed, or springs it back if it lies
 * past an end. `Reveal`, `SetPosition` and the wheel place it at once and clear the speed, so that
 * no old momentum carries it off again.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float SPRING_BACK_TIME = 0.1f;
/// In canvas units a second, and in canvas units.
constexpr float RESTING_SPEED = 1;
constexpr float RESTING_DISTANCE = 0.05f;
/// How quickly the speed of a drag follows the finger, per second.
constexpr float SPEED_TRACKING = 20;
/// How far the content can be pulled past an end, in canvas units.
constexpr float MOST_STRETCH = 220;

float Stretch(float overshoot) {
    // Follows at half the finger's pace at first and never quite reaches the limit: an overshoot
    // of 440 gives 110. The sign is kept.
    return overshoot * MOST_STRETCH / (std::abs(overshoot) + 2 * MOST_STRETCH);
}

} // namespace

// Compares both rectangles in the window's own space, so the content has to be a direct child,
// neither scaled nor rotated. For a window of -100..100 and content of -250..250 anchored at the
// middle, the ends are 150 and -150.
Vec2 ScrollView::Ends(int axis) const {
    const Rect window = GetRectTransform().LocalRect();
    const Rect content = m_Content->LocalRect();
    // The anchor point in the window's space, which turns local coordinates into anchored ones.
    const float anchor = m_Content->GetObject().LocalPosition()[axis] - m_Content->AnchoredPosition()[axis];
    const float startsMeet = window.min[axis] - content.min[axis] - anchor;
    const float endsMeet = window.max[axis] - content.max[axis] - anchor;
    if (endsMeet <= startsMeet)
        return {startsMeet, endsMeet};
    // Content that is smaller than the window rests at the left, or at the top.
    return Vec2(axis == 0 ? startsMeet : endsMeet);
}

float ScrollView::Confine(int axis, float coordinate) const {
    const Vec2 ends = Ends(axis);
    // `Ends` never puts the first end below the second, so the second is the lower bound.
    return Clamp(coordinate, ends[1], ends[0]);
}

float ScrollView::Position(int axis) const {
    const Vec2 ends = Ends(axis);
    // Nothing to scroll: this avoids dividing by zero and reports the left or the top, where such
    // content rests.
    if (ends[0] == ends[1])
        return axis == 0 ? 0 : 1;
    return (m_Content->AnchoredPosition()[axis] - ends[0]) / (ends[1] - ends[0]);
}

void ScrollView::Reveal(const RectTransform& part) {
    const RectTransform& window = GetRectTransform();
    const Rect shown = window.LocalRect();
    const Rect screen = part.ScreenRect();
    const Vec2 one = window.ScreenToLocal(screen.min);
    const Vec2 other = window.ScreenToLocal(screen.max);
    // Sorts the corners again, since the way through the screen may swap them.
    const Rect wanted{glm::min(one, other), glm::max(one, other)};
    Vec2 place = m_Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis))
            continue;
        float shift = 0;
        if (wanted.min[axis] < shown.min[axis])
            shift = shown.min[axis] - wanted.min[axis];
        // A part larger than the window shows its top.
        if (wanted.max[axis] + shift > shown.max[axis])
            shift = shown.max[axis] - wanted.max[axis];
        place[axis] = Confine(axis, place[axis] + shift);
        m_Velocity[axis] = 0;
    }
    m_Content->SetAnchoredPosition(place);
}

void ScrollView::SetPosition(int axis, float position) {
    const Vec2 ends = Ends(axis);
    Vec2 place = m_Content->AnchoredPosition();
    // Not confined: a position of 1.2 puts the content past its end, and `Coast` springs it back
    // on an axis that scrolls.
    place[axis] = LerpUnclamped(ends[0], ends[1], position);
    m_Content->SetAnchoredPosition(place);
    m_Velocity[axis] = 0;
}

void ScrollView::OnLateUpdate() {
    for (int axis = 0; axis < 2 && !m_bDragging; ++axis)
        if (Scrolls(axis))
            Coast(axis, Time::UnscaledDelta());
}

void ScrollView::Coast(int axis, float step) {
    Vec2 place = m_Content->AnchoredPosition();
    float& speed = m_Velocity[axis];
    const float confined = Confine(axis, place[axis]);
    if (std::abs(confined - place[axis]) > RESTING_DISTANCE) {
        // Takes the speed by reference, so a slide that runs past an end hands its momentum to the
        // spring.
        place[axis] = SmoothDamp(place[axis], confined, speed, SPRING_BACK_TIME, step);
    } else if (m_bInertia && std::abs(speed) > RESTING_SPEED) {
        // The power makes the slowing independent of the frame rate: at a rate of 0.1, half a
        // second keeps about 0.32 of the speed, in however many steps.
        speed *= std::pow(m_DecelerationRate, step);
        place[axis] += speed * step;
    } else {
        speed = 0;
        place[axis] = confined;
    }
    m_Content->SetAnchoredPosition(place);
}

void ScrollView::OnDisable() {
    m_Velocity = {};
}

void ScrollView::OnPress(Vec2 /*point*/) {
    // A touch stops content that is still sliding.
    m_Velocity = {};
}

void ScrollView::OnBeginDrag(Vec2 point) {
    m_bDragging = true;
    m_DragStart = GetRectTransform().ScreenToLocal(point);
    m_ContentAtDragStart = m_Content->AnchoredPosition();
    m_OnBeginDrag.Raise();
}

void ScrollView::OnDrag(Vec2 point) {
    // Measured from the start of the drag and not from the last place, so the stretch is worked
    // out from the full overshoot and never applied twice.
    const Vec2 wanted = m_ContentAtDragStart + GetRectTransform().ScreenToLocal(point) - m_DragStart;
    const Vec2 before = m_Content->AnchoredPosition();
    Vec2 place = before;
    for (int axis = 0; axis < 2; ++axis)
        if (const float confined = Confine(axis, wanted[axis]); Scrolls(axis))
            place[axis] = confined + Stretch(wanted[axis] - confined);
    m_Content->SetAnchoredPosition(place);
    // A step of zero would divide by zero. At 60 frames a second each drag moves the speed a third
    // of the way to the newest one, which smooths out jitter.
    if (const float step = Time::UnscaledDelta(); step > 0)
        m_Velocity = Lerp(m_Velocity, (place - before) / step, step * SPEED_TRACKING);
    m_OnDrag.Raise();
}

void ScrollView::OnEndDrag() {
    m_bDragging = false;
    m_OnEndDrag.Raise();
}

bool ScrollView::OnWheel(float notches) {
    // The finger has precedence; the wheel is taken without effect.
    if (m_bDragging)
        return true;
    // The first two events come before the content moves and the last one after, so a listener
    // finds the new place only at the end.
    m_OnBeginDrag.Raise();
    m_OnDrag.Raise();
    // With both directions on, the wheel moves the vertical one.
    const int axis = m_bVertical ? 1 : 0;
    const float shift = notches * m_WheelStep * (m_bVertical ? -1.0f : 1.0f);
    Vec2 place = m_Content->AnchoredPosition();
    place[axis] = Confine(axis, place[axis] + shift);
    m_Content->SetAnchoredPosition(place);
    m_Velocity = {};
    m_OnEndDrag.Raise();
    return true;
}

} // namespace engine
