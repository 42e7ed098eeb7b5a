#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Control;
class RectTransform;

/// The keyboard's focus. Tab moves it along the controls that a touch could press now, in reading order, shift and
/// tab back, both round from the end; Enter presses the control that it is on, as a click would, but steps a slider
/// up, and left and right step a slider down and up. It starts nowhere, and goes with a touch, or once its control
/// can no longer be pressed, so it never outlives the page in front.
class KeyFocus {
public:
    /// Once a frame, before the Enter key goes to a page's main button: true when Enter pressed the focused control.
    /// Space never does, as it keeps its own rules.
    static bool Answer();
    static Ref<Control> Focused();
    /// The focus goes, and its frame with it, at once.
    static void Clear();
    /// What tab goes through now: top to bottom, and along each row from left to right.
    static std::vector<Ref<Control>> InReadingOrder();
    /// Laid over the focused control, as the last of its canvas so that it is drawn above the control's page, and
    /// hidden while there is none. It must take no touches.
    static void SetFrame(RectTransform& frame);

private:
    static void Press(Control& control);
};

} // namespace engine
