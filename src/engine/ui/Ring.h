#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// A ring, or an arc of one, just inside its rectangle: dials, timers, spinners. Clips can also drive "fill".
class Ring final : public Graphic {
public:
    void Paint(Painter& painter) override;
    bool SetAnimated(std::string_view property, const Vec4& value) override;

    float m_Thickness = 10;
    /// Degrees clockwise from straight up.
    float m_From = 0, m_To = 360;
    /// How much of the way from `m_From` to `m_To` is drawn.
    float m_Fill = 1;
    bool m_bRoundEnds = false;
};

} // namespace engine
