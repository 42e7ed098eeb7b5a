/*
 * Paints a panel from back to front as shadow, border, lip and face, all derived from a face
 * already cut to m_Fill, so that an empty face leaves nothing at all.
 */
#include "engine/ui/Panel.h"

#include "engine/ui/Painter.h"

namespace engine {
namespace {

/// How far a shadow falls, as a part of its spread.
constexpr float SHADOW_DROP = 0.45f;

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

} // namespace

void Panel::Paint(Painter& painter) {
    Rect face = LocalRect();
    face.max.x = Lerp(face.min.x, face.max.x, m_Fill);
    if (face.IsEmpty())
        return;
    // This tames ROUND: 200 by 40 gets a radius of 20.
    const float radius = std::min(m_Radius, std::min(face.Width(), face.Height()) / 2);
    const Rect body{face.min - Vec2(0, m_Lip), face.max};
    const auto faded = [this](Color color) { return color.WithAlpha(color.a * m_Color.a); };
    // The lower layers may be hollow if the face hides the hole. In the lip and border it starts a
    // radius above the body's bottom, and the face starts m_Lip above it: a lip of 4 and a radius
    // of 10 leave 6 to spare.
    const bool covered = m_Color.a >= 1 && m_Lip <= radius;

    if (m_Shadow > 0) {
        const Vec2 drop(0, m_Shadow * SHADOW_DROP);
        // The fade is centred on the border's dropped outline: a shadow of 10 falls 4.5 and fades
        // from 10 outside to 10 inside.
        const Rect shadow = Grown({body.min - drop, body.max - drop}, m_Border + m_Shadow);
        painter.RoundedRect(shadow, radius + m_Border + m_Shadow, faded(m_ShadowColor), 2 * m_Shadow, covered);
    }
    if (m_Border > 0)
        painter.RoundedRect(Grown(body, m_Border), radius + m_Border, faded(m_BorderColor), 0, covered);
    if (m_Lip > 0)
        painter.RoundedRect(body, radius, faded(m_LipColor), 0, covered);
    painter.RoundedRect(face, radius, {m_Color, m_BottomColor ? faded(*m_BottomColor) : m_Color}, m_Softness);
}

bool Panel::SetAnimated(std::string_view property, const Vec4& value) {
    if (property == "fill")
        m_Fill = value.x;
    return property == "fill" || Graphic::SetAnimated(property, value);
}

} // namespace engine
