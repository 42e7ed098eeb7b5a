#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"

namespace engine {
class ScrollView;
} // namespace engine

/// Beside the board store's scroll view. The list opens at its top, except the first time, when it runs up from the
/// bottom to show that it scrolls.
class cBoardScrollView final : public engine::Component {
public:
    /// The vertical position, from 0 at the bottom to 1, over the share of `m_fTime` that has passed.
    engine::Curve m_FirstTimeScrolling{{0, 0}, {1, 1}};
    float m_fTime = 2;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    engine::Ref<engine::ScrollView> m_ScrollRect;
    float m_fTimer = 0;
    bool m_bShowScrolling = false;
};
