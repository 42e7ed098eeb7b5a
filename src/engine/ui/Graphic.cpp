/*
 * Finds the rectangle a graphic is drawn in and lets animation clips set its colour by property
 * name.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Ref<RectTransform> Graphic::GetRectTransform() const {
    // Kept once found; while there is none, each call looks again.
    if (!m_Rect)
        m_Rect = GetObject().Get<RectTransform>();
    return m_Rect;
}

Rect Graphic::LocalRect() const {
    const Ref<RectTransform> rect = GetRectTransform();
    return rect ? rect->LocalRect() : Rect();
}

bool Graphic::SetAnimated(std::string_view property, const Vec4& value) {
    if (property == "color")
        m_Color = {value.x, value.y, value.z, value.w};
    else if (property == "alpha")
        m_Color.a = value.x;
    else
        return false;
    return true;
}

} // namespace engine
