#pragma once

#include "engine/core/Object.h"

/// The two far walls of a hole, which are taken away where it opens into another.
class cHoleSideHolder final : public engine::Component {
public:
    void EnableLeftSide(bool enable) { m_Leftside->SetActive(enable); }
    void EnableRightSide(bool enable) { m_Rightside->SetActive(enable); }
    void EnableBothSides(bool left, bool right) {
        EnableLeftSide(left);
        EnableRightSide(right);
    }

    engine::Ref<engine::Object> m_Leftside;  ///< Along the cell's -z edge.
    engine::Ref<engine::Object> m_Rightside; ///< Along its -x edge.
};
