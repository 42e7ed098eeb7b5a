#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class cUIManager;

namespace engine {
class RectTransform;
}

/// Keeps the rectangle beside it clear of the screen's unsafe edges, and follows them when they change. When
/// something else moves the rectangle, that becomes the place which the insets are added to.
class cSafeRegionHelper final : public engine::Component {
public:
    /// The first three shrink the rectangle; the others only move it.
    enum class eHelperType { ALL, TOP_AND_BOTTOM, LEFT_AND_RIGHT, TOP, BOTTOM, LEFT, RIGHT };

    /// Set in the scene.
    eHelperType m_HelperType = eHelperType::ALL;

private:
    /// In canvas units.
    struct sEdges {
        float top = 0, bottom = 0, left = 0, right = 0;

        sEdges operator-(const sEdges& other) const {
            return {top - other.top, bottom - other.bottom, left - other.left, right - other.right};
        }
        bool operator==(const sEdges&) const = default;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    sEdges Insets() const;
    bool FollowsTopAndBottom() const;
    bool FollowsLeftAndRight() const;
    void Resize(const sEdges& insets);
    void Reposition(const sEdges& insets);
    engine::Vec2 Shift(const sEdges& insets) const;

    /// As the rectangle was created, so that changes of the insets never add up.
    sEdges m_OrigBorders;
    sEdges m_Borders;
    sEdges m_CurrSafe;
    engine::Vec2 m_SizeDelta{0};
    engine::Vec2 m_AnchorPos{0};
    engine::Vec2 m_AppliedPosDelta{0};
    engine::Ref<engine::RectTransform> m_FrameRect;
    engine::Ref<cUIManager> m_UIManager;
};
