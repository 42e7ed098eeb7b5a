#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class cMountainManager;
class cPlayerController;

namespace engine {
class ClipPlayer;
class RectTransform;
class Text;
} // namespace engine

/// The arrow that points to the next gate while it is far off. It slides along the bottom of the screen with the
/// gate's bearing, and flashes while the rider is heading well wide of it.
/// It is anchored at the screen's centre and built at the bottom right corner, which tells it the screen's size.
class cUIGateDirectionIcon final : public engine::Component {
public:
    void Show() { SetEnabled(true); }
    void Hide();
    /// Shows the multiplier that the next gate gives.
    void UpdateMultiplierText();

    engine::Ref<engine::RectTransform> m_RectTransform;
    /// The picture that the clips scale.
    engine::Ref<engine::Object> m_Icon;
    /// Found on the same object when not set.
    engine::Ref<engine::ClipPlayer> m_IconAnimation;
    engine::Ref<engine::Object> m_ArrowRectTransform;
    engine::Ref<engine::Text> m_MultiplierText;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SetDisplaying(bool displaying);
    void SetFlashing(bool flashing);
    /// 0 is straight to the left of the course, 1 straight to its right.
    void SetBearing(float bearing);

    engine::Ref<cMountainManager> m_MountainManager;
    engine::Ref<cPlayerController> m_PlayerController;
    float m_HalfScreenWidth = 0;
    float m_HalfScreenHeight = 0;
    bool m_bIconDisplaying = false;
    bool m_bIconFlashing = false;
};
