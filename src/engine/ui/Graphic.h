#pragma once

#include "engine/animation/Animatable.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Painter;
class RectTransform;

/// Something flat that a canvas draws in its object's rectangle. Clips can drive "color" and "alpha".
class Graphic : public Component, public Animatable {
public:
    /// Paints in the object's own space.
    virtual void Paint(Painter& painter) = 0;
    /// It paints every pixel of its rectangle, and nothing shows through.
    virtual bool IsOpaque() const { return false; }

    /// The rectangle beside this graphic, if there is one.
    Ref<RectTransform> GetRectTransform() const;
    bool SetAnimated(std::string_view property, const Vec4& value) override;

    Color m_Color;
    /// Touches inside the rectangle reach no control that lies beneath.
    bool m_bBlocksTouches = false;

protected:
    /// A point at the origin when there is no rectangle.
    Rect LocalRect() const;

private:
    mutable Ref<RectTransform> m_Rect;
};

} // namespace engine
