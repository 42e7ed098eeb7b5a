#pragma once

#include "engine/ui/Graphic.h"

#include <optional>

namespace engine {

/// A rectangle with rounded corners: a plate, a pill, a disc or, when soft, a glow. Clips can also drive "fill".
class Panel final : public Graphic {
public:
    /// A radius that makes any panel a pill, or a disc.
    static constexpr float ROUND = 1e4f;

    void Paint(Painter& painter) override;
    bool IsOpaque() const override { return m_Color.a >= 1 && m_Radius == 0 && m_Softness == 0 && m_Fill >= 1; }
    bool SetAnimated(std::string_view property, const Vec4& value) override;

    float m_Radius = 0;
    /// The width over which the edge fades inward.
    float m_Softness = 0;
    /// Makes the colour a gradient from the top down to this.
    std::optional<Color> m_BottomColor;
    /// How much of the width is drawn, from the left.
    float m_Fill = 1;

    /// A border that lies outside the rectangle.
    float m_Border = 0;
    Color m_BorderColor;
    /// A thickness that shows below the rectangle.
    float m_Lip = 0;
    Color m_LipColor;
    /// How far a soft shadow spreads; it falls a little downward.
    float m_Shadow = 0;
    Color m_ShadowColor{0, 0, 0, 0.3f};
};

} // namespace engine
