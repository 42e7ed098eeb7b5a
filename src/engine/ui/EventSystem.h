#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <vector>

namespace engine {

class Control;

/// Carries the finger and the wheel to the controls of every canvas, in its update. A scene has one.
/// Points are in `Screen` space.
class EventSystem final : public Component {
public:
    struct LiveControl {
        Ref<Control> control;
        Vec2 centre;
    };

    /// While it is off, only a modal canvas gets touches. It stays as set from scene to scene.
    static void SetOn(bool on);
    static bool IsOn();

    /// The control that a touch at this point would press now, if any.
    static Ref<Control> ControlAt(Vec2 point);
    /// The topmost thing that takes a touch at this point now, if any: a control, live or not, or a graphic that
    /// blocks touches.
    static Object* TouchedAt(Vec2 point);
    /// Every button and slider that a touch on its centre would press now, in drawing order.
    static std::vector<LiveControl> LiveControls();

private:
    void OnUpdate() override;
    void OnDisable() override { Release(false); }

    void Begin(Vec2 point);
    void Continue(Vec2 point);
    void BeginDrag(Vec2 point);
    void Release(bool clicked);
    static void TurnWheel(Vec2 point, float notches);

    /// Where the finger came down, even on a locked control, until a drag has been offered from there.
    Ref<Control> m_Touched;
    Ref<Control> m_Pressed;
    Ref<Control> m_Dragged;
    Vec2 m_PressPoint{0};
};

} // namespace engine
