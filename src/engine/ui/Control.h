#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class RectTransform;

/// Something on a canvas that answers touches inside its object's rectangle. Points are in `Screen` space.
class Control : public Component {
public:
    bool IsInteractable() const { return m_bInteractable; }
    void SetInteractable(bool interactable) { m_bInteractable = interactable; }
    /// Running and interactable, with no canvas group above it that forbids touches.
    bool IsLive() const;
    RectTransform& GetRectTransform() const;

protected:
    friend class EventSystem;
    friend class KeyFocus;

    virtual void OnPress(Vec2 /*point*/) {}
    /// Follows every press, whatever has become of the control. `clicked`: the finger was lifted on it.
    virtual void OnRelease(bool /*clicked*/) {}

    /// A drag that the pressed control does not take goes to the nearest one above it that does.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(Vec2 /*point*/) {}
    /// Every frame of a drag, moving or not.
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnEndDrag() {}
    /// False passes the turn on to the control above.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    bool m_bInteractable = true;
};

} // namespace engine
