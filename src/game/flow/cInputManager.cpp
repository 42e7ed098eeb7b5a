/*
 * Reduces the touch read in late update to a press, its two end points and a flag that marks it as
 * finished. Taps and swipes are not stored but worked out from that state when asked for. A
 * separate set of blocker bits decides whether touches are processed and whether the event system
 * is on.
 */
#include "game/flow/cInputManager.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/ads/AdFrameworkInterface.h"
#include "game/flow/cMasterManager.h"

using namespace engine;

void cInputManager::OnCreate() {
    Hub()->m_InputManager = this;
}

void cInputManager::OnEnable() {
    ResetInput();
}

void cInputManager::OnLateUpdate() {
    if ((m_InputBlockers & msc_TouchInputMask) == 0 && m_InputReceiver)
        ProcessTouch();
    // Blockers are released only after the touch step, so a TouchInputNextFrame set during the
    // updates still holds back this frame's touch.
    if (IsInputBlocked())
        ReleaseExpiredBlockers();
}

void cInputManager::ProcessTouch() {
    const std::optional<Touch>& touch = Input::GetTouch();
    if (!touch) {
        // A finished touch is cleared in the first processed frame without a finger, which leaves
        // its result readable until then.
        if (m_bResetNextFrame)
            ResetInput();
    } else if (touch->phase == TouchPhase::BEGAN) {
        m_StartPosition = m_EndPosition = touch->position;
        m_bPressed = true;
        m_InputReceiver->ProcessTap();
    } else if (m_bPressed) {
        m_EndPosition = touch->position;
        if (touch->phase == TouchPhase::ENDED || touch->phase == TouchPhase::CANCELLED) {
            m_bResetNextFrame = true;
            m_bPressed = false;
        }
    }
}

void cInputManager::ReleaseExpiredBlockers() {
    const bool waitsForAdvert = (m_InputBlockers & static_cast<int>(InputBlocker::AdFramework)) != 0;
    if (waitsForAdvert && !AdFrameworkInterface::ms_Instance->IsActive())
        SetInputBlockerActive(InputBlocker::AdFramework, false);
    SetInputBlockerActive(InputBlocker::TouchInputNextFrame, false);
}

void cInputManager::RegisterInputReceiver(Ref<IReceiveInput> receiver, bool bReceive) {
    if (bReceive)
        m_InputReceiver = receiver;
    else if (m_InputReceiver == receiver)
        m_InputReceiver = nullptr;
}

void cInputManager::SetInputBlockerActive(InputBlocker blocker, bool active) {
    if (active)
        m_InputBlockers |= static_cast<int>(blocker);
    else
        m_InputBlockers &= ~static_cast<int>(blocker);
    // Worked out from all the bits, so clearing one blocker does not turn buttons on while another
    // still holds them. TouchInputNextFrame, 512, lies outside 0xff00ff and leaves buttons alone.
    SetEventSystemEnabled((m_InputBlockers & msc_EventSystemMask) == 0);
}

void cInputManager::SetEventSystemEnabled(bool bEnabled) {
    EventSystem::SetOn(bEnabled);
}

void cInputManager::ResetInput() {
    m_bPressed = false;
    m_bResetNextFrame = false;
    m_StartPosition = m_EndPosition = {};
}

bool cInputManager::IsPressed(Vec2& position) const {
    const std::optional<Touch>& touch = Input::GetTouch();
    if (!touch || touch->phase != TouchPhase::ENDED)
        return false;
    position = touch->position;
    return true;
}

bool cInputManager::IsSwipe() const {
    const Vec2 stroke = m_EndPosition - m_StartPosition;
    // Compares squares, which saves a root. With the minimum of 100, a stroke of (60, 80) gives
    // 10,000 against 10,000, which is not greater, so it counts as a tap.
    return !m_bPressed && m_bResetNextFrame && glm::dot(stroke, stroke) > m_fSwipeMinimumLength * m_fSwipeMinimumLength;
}

bool cInputManager::IsTap() const {
    return m_bResetNextFrame && !IsSwipe();
}

bool cInputManager::GetSwipe(Vec2& start, Vec2& end) const {
    if (!IsSwipe())
        return false;
    start = m_StartPosition;
    end = m_EndPosition;
    return true;
}
