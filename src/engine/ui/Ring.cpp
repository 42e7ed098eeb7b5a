/*
 * Strokes an arc from the start angle over the filled part of the way to the end angle, and can
 * cap both ends.
 */
#include "engine/ui/Ring.h"

#include "engine/ui/Painter.h"

namespace engine {

void Ring::Paint(Painter& painter) {
    const Rect rect = LocalRect();
    // The radius runs along the middle of the stroke: a side of 100 and a thickness of 10 give 45,
    // so the outer edge reaches 50.
    const float radius = (std::min(rect.Width(), rect.Height()) - m_Thickness) / 2;
    const float to = Lerp(m_From, m_To, m_Fill);
    painter.Arc(rect.Centre(), radius, m_Thickness, m_From, to, m_Color);
    if (!m_bRoundEnds || to == m_From)
        return;
    for (const float angle : {glm::radians(m_From), glm::radians(to)}) {
        const Vec2 end = rect.Centre() + radius * Vec2(std::sin(angle), std::cos(angle));
        painter.RoundedRect({end - m_Thickness / 2, end + m_Thickness / 2}, m_Thickness, m_Color);
    }
}

bool Ring::SetAnimated(std::string_view property, const Vec4& value) {
    if (property == "fill")
        m_Fill = value.x;
    return property == "fill" || Graphic::SetAnimated(property, value);
}

} // namespace engine
