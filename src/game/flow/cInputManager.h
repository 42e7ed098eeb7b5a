#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "game/flow/IReceiveInput.h"

/// Turns the first finger into the game's input, after all of a frame's updates. Its touch-down goes straight to
/// the receiver; once lifted, it reads as a tap or a swipe until the next frame without a touch.
/// Positions are screen pixels, y upward.
class cInputManager final : public engine::Component {
public:
    /// Bits 0 to 7 block both touches and buttons, 8 to 15 touches only, and 16 to 23 buttons only.
    enum class InputBlocker {
        None = 0,
        AdFramework = 1,
        Tutorial = 2,
        GameTouchInput = 256,
        TouchInputNextFrame = 512,
        GameEventSystem = 65536,
    };

    /// Makes this component the one receiver, or takes it off if it is. With no receiver no touch is processed.
    void RegisterInputReceiver(engine::Ref<IReceiveInput> receiver, bool bReceive);

    void SetInputBlockerActive(InputBlocker blocker, bool active);
    bool IsInputBlocked() const { return m_InputBlockers != 0; }
    void SetEventSystemEnabled(bool bEnabled);
    /// Forgets the present press, tap or swipe.
    void ResetInput();

    bool IsPressed() const { return m_bPressed; }
    /// True in the frame in which the finger lifts, whatever blocks the input.
    bool IsPressed(engine::Vec2& position) const;
    bool IsSwipe() const;
    bool IsTap() const;
    bool GetSwipe(engine::Vec2& start, engine::Vec2& end) const;

    /// A finger is down.
    bool m_bPressed = false;
    float m_fSwipeMinimumLength = 100.0f;

private:
    static constexpr int msc_TouchInputMask = 0x00ffff;
    static constexpr int msc_EventSystemMask = 0xff00ff;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void ProcessTouch();
    void ReleaseExpiredBlockers();

    engine::Vec2 m_EndPosition{};
    engine::Vec2 m_StartPosition{};
    engine::Ref<IReceiveInput> m_InputReceiver;
    /// The finger was lifted, and the touch can be read as a tap or a swipe.
    bool m_bResetNextFrame = false;
    int m_InputBlockers = 0;
};
