#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// A window on a larger child rectangle, moved by dragging, by its own momentum and by the wheel, on unscaled time.
/// A `Clipper` beside it hides what lies outside. Disabled or not interactable, it ignores the player.
class ScrollView final : public Control {
public:
    /// 0 at the left end, 1 at the right; beyond them while it is pulled past an end.
    float HorizontalPosition() const { return Position(0); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    /// 0 at the bottom, 1 at the top.
    float VerticalPosition() const { return Position(1); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    /// Of the content, in canvas units a second: negative while it slides to the left, or down.
    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }
    bool IsDragging() const { return m_bDragging; }
    /// Moves the content the least that brings a rectangle of it into the window, as far as the ends allow.
    void Reveal(const RectTransform& part);

    Ref<RectTransform> m_Content;
    bool m_bHorizontal = false;
    bool m_bVertical = true;
    bool m_bInertia = true;
    /// The part of its speed that the content keeps after a second.
    float m_DecelerationRate = 0.1f;
    /// Canvas units to a notch of the wheel.
    float m_WheelStep = 110;

    /// A turn of the wheel is announced as a short drag.
    Event<> m_OnBeginDrag, m_OnDrag, m_OnEndDrag;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPress(Vec2 point) override;
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnEndDrag() override;
    bool OnWheel(float notches) override;

    float Position(int axis) const;
    void SetPosition(int axis, float position);
    bool Scrolls(int axis) const { return axis == 0 ? m_bHorizontal : m_bVertical; }
    /// The content's anchored coordinate at positions 0 and 1.
    Vec2 Ends(int axis) const;
    /// The nearest anchored coordinate that leaves no gap in the window.
    float Confine(int axis, float coordinate) const;
    void Coast(int axis, float step);

    Vec2 m_Velocity{0};
    Vec2 m_DragStart{0};
    Vec2 m_ContentAtDragStart{0};
    bool m_bDragging = false;
};

} // namespace engine
