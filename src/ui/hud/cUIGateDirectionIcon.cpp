/*
 * Turns the direction to the next gate into an icon that is on or off, steady or flashing, and
 * placed along the bottom edge. OnCreate measures the screen, gives the icon to the mountain
 * manager and disables it until Show. OnUpdate settles first whether the gate is far, and only
 * then deals with flashing and bearing. Hide resets both flags, so the next Show starts from a
 * hidden icon.
 */
#include "ui/hud/cUIGateDirectionIcon.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cPlayerController.h"

using namespace engine;

namespace {

/// A gate this near, in tiles squared, needs no arrow.
constexpr float NEAR_SQUARED = 125;
/// The cosine of the angle off the rider's line beyond which the icon flashes.
constexpr float FLASH_BELOW = 0.5f;
constexpr float STEADY_SCALE = 0.8f;
constexpr float EDGE_MARGIN = 100;
// The arrow, in degrees anticlockwise from pointing right.
constexpr float ARROW_DOWN_LEFT = 225;
constexpr float ARROW_DOWN_RIGHT = 315;
// Halfway between 225 and 315 is 270, and halfway along the edge is its middle.
constexpr float STRAIGHT_DOWN = 0.5f;

} // namespace

void cUIGateDirectionIcon::OnCreate() {
    m_MountainManager = Hub()->m_MountainManager;
    m_PlayerController = Hub()->m_GameManager->m_PlayerController;
    if (!m_IconAnimation)
        m_IconAnimation = GetObject().Get<ClipPlayer>();
    // Both sizes must be read before SetBearing first moves the icon away from its built corner.
    m_HalfScreenWidth = m_RectTransform->AnchoredPosition().x;
    m_HalfScreenHeight = std::abs(m_RectTransform->AnchoredPosition().y);
    m_MountainManager->m_UiGateIcon = this;
    SetEnabled(false);
}

void cUIGateDirectionIcon::Hide() {
    m_IconAnimation->Play("Icon_Gate_Off");
    m_bIconDisplaying = m_bIconFlashing = false;
    SetBearing(STRAIGHT_DOWN);
    SetEnabled(false);
}

void cUIGateDirectionIcon::UpdateMultiplierText() {
    m_MultiplierText->SetFormatted("x{0}", Hub()->m_GameManager->m_RunData->m_nScoreMultiplier + 1);
}

void cUIGateDirectionIcon::OnUpdate() {
    const Vec3 toGate = m_MountainManager->GetGateDirection();
    const bool far = glm::dot(toGate, toGate) > NEAR_SQUARED;
    // A change of state takes this frame for its clip; flashing and bearing follow on the next.
    if (far != m_bIconDisplaying)
        return SetDisplaying(far);
    if (!far)
        return;

    const Vec3 direction = Normalized(toGate);
    SetFlashing(glm::dot(m_PlayerController->m_PlayerDirection, direction) < FLASH_BELOW);
    // An x of 1 gives bearing 0, 0.707 about 0.5, and 0 gives 1. The clamp stops rounding from
    // taking x past 1, where acos yields NaN.
    SetBearing(InverseLerp(0, PI / 2, std::acos(Clamp(direction.x, -1.0f, 1.0f))));
}

void cUIGateDirectionIcon::SetDisplaying(bool displaying) {
    m_IconAnimation->Play(displaying ? "Icon_Gate_ScaleOn" : "Icon_Gate_ScaleOff");
    m_bIconDisplaying = displaying;
    m_bIconFlashing = false;
}

void cUIGateDirectionIcon::SetFlashing(bool flashing) {
    // Without this test the flash clip would be started again on each frame.
    if (flashing == std::exchange(m_bIconFlashing, flashing))
        return;
    if (flashing) {
        m_IconAnimation->Play("Icon_Gate_Flash");
    } else {
        m_IconAnimation->Stop();
        // Set outright, so the size doesn't depend on where in the flash the clip stopped.
        m_Icon->SetLocalScale(Vec3(STEADY_SCALE));
    }
}

void cUIGateDirectionIcon::SetBearing(float bearing) {
    m_ArrowRectTransform->SetLocalEuler({0, 0, Lerp(ARROW_DOWN_LEFT, ARROW_DOWN_RIGHT, bearing)});
    // A half width of 960 lets the icon slide from -860 to 860; a half height of 540 puts it at
    // -440.
    const float reach = m_HalfScreenWidth - EDGE_MARGIN;
    m_RectTransform->SetAnchoredPosition({Lerp(-reach, reach, bearing), EDGE_MARGIN - m_HalfScreenHeight});
}
