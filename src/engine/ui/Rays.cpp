/*
 * Draws beams at equal angles from the centre of the rectangle, the first straight up, out to the
 * largest circle that fits.
 */
#include "engine/ui/Rays.h"

#include "engine/ui/Painter.h"

namespace engine {

void Rays::Paint(Painter& painter) {
    const Rect rect = LocalRect();
    const float radius = std::min(rect.Width(), rect.Height()) / 2;
    const float spacing = 2 * PI / static_cast<float>(m_Count);
    for (int ray = 0; ray < m_Count; ++ray) {
        const float angle = spacing * static_cast<float>(ray);
        const Vec2 end = rect.Centre() + radius * Vec2(std::sin(angle), std::cos(angle));
        // Twelve rays lie 30 degrees apart, so this width is tan(7.5°), about 0.13 of the radius.
        painter.Beam(rect.Centre(), end, radius * std::tan(spacing / 4), m_Color);
    }
}

} // namespace engine
