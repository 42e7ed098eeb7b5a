#pragma once

#include "engine/core/Service.h"
#include "engine/math/Math.h"

#include <optional>
#include <vector>

namespace engine {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELLED };

struct Touch {
    TouchPhase phase = TouchPhase::BEGAN;
    /// In `Screen` space.
    Vec2 position{0};
    /// False for a touch made by a key: no button sees it.
    bool reachesUi = true;
};

/// The one finger, the back key and the wheel, as they stand for the whole of a frame.
class Input final : public Service {
public:
    // For the game

    /// Nothing while no finger is down. A touch is seen to begin on one frame and to end on a later one.
    static const std::optional<Touch>& GetTouch() { return Get<Input>().m_GameTouch; }
    /// True for one frame.
    static bool BackPressed() { return Get<Input>().m_Back && !Get<Input>().m_BackCaptured; }
    /// Notches turned this frame, away from the player above 0.
    static float Wheel() { return Get<Input>().m_Wheel; }
    /// Notches given this frame by the up and down keys, which turn what lies at `KeyPoint` as the wheel would.
    static float KeyWheel() { return Get<Input>().m_KeyWheel; }
    /// Where the mouse or the finger was last seen.
    static Vec2 Pointer() { return Get<Input>().m_Pointer; }

    /// With multi-touch, a second finger ends the first one's touch and begins its own; without, it is ignored. So
    /// switching it off lets go of a touch that a key holds, which would otherwise keep every finger off the screen
    /// until the key came up.
    static void SetMultiTouch(bool enabled);
    static bool IsMultiTouch() { return Get<Input>().m_MultiTouch; }

    // For the interface

    /// While captured, and to the end of a touch that was, the game sees neither the finger nor the back key.
    static void SetCaptured(bool captured) { Get<Input>().m_Captured = captured; }
    /// The touch, captured or not.
    static const std::optional<Touch>& GetInterfaceTouch() { return Get<Input>().m_Touch; }
    static bool CapturedBackPressed() { return Get<Input>().m_Back && Get<Input>().m_BackCaptured; }
    /// The Enter key, or space standing for it, for one frame. It is the interface's alone, so a modal canvas gets it
    /// too.
    static bool EnterPressed() { return Get<Input>().m_Enter; }
    /// Space stood for the Enter key pressed this frame.
    static bool EnterWasSpace() { return Get<Input>().m_EnterWasSpace; }
    /// The tab key, for one frame: 1 for the next control, -1 for the one before (with shift), else 0.
    static int TabPressed() { return Get<Input>().m_Tab; }
    enum class Space {
        /// Touches the screen at `KeyPoint`, where no button sees it: for the game.
        TOUCH,
        ENTER,
        /// A page in front takes touches and has no button that space may press.
        NOTHING,
    };
    /// What space does when it next goes down. The interface says so once a frame.
    static void SetSpace(Space space) { Get<Input>().m_Space = space; }
    /// While it holds, an arrow key touches nothing and is read with `ArrowPressed`. Otherwise up and down scroll a
    /// page in front that takes touches, and elsewhere an arrow is a swipe.
    static void SetArrowsTaken(bool taken) { Get<Input>().m_ArrowsTaken = taken; }
    /// The unit direction of an arrow key taken, for one frame, unless something captures the finger; else zero.
    static Vec2 ArrowPressed() { return Get<Input>().m_BackCaptured ? Vec2(0) : Get<Input>().m_Arrow; }
    /// While a page comes in, a touch presses nothing, and keys are treated alike: those typed meanwhile, and those
    /// still waiting behind the one that brought the page, are forgotten rather than kept for it. The interface says
    /// so once a frame.
    static void SetKeysRefused(bool refused) { Get<Input>().m_KeysRefused = refused; }

    // For the host. What it reports between two frames is played out over as many frames as it takes.

    static void Press(Vec2 position, int finger = 0, bool reachesUi = true);
    static void Move(Vec2 position, int finger = 0);
    static void Release(Vec2 position, int finger = 0);
    /// Where a key touches the screen.
    static Vec2 KeyPoint();
    /// A whole stroke that no button sees, from `KeyPoint` along a unit `direction`.
    static void Swipe(Vec2 direction, int finger = 0);
    static void PressBack() { Get<Input>().m_KeysWaiting.push_back({.back = true}); }
    static void PressEnter() { Get<Input>().m_KeysWaiting.push_back({.enter = true}); }
    /// `step` is 1 for tab, -1 for shift and tab.
    static void PressTab(int step) { Get<Input>().m_KeysWaiting.push_back({.tab = step}); }
    /// An arrow key, along a unit `direction`: a swipe, unless the interface takes the arrows.
    static void PressArrow(Vec2 direction, int finger);
    static void PressSpace(int finger);
    static void ReleaseSpace(int finger) { Release(KeyPoint(), finger); }
    static void TurnWheel(float notches) { Get<Input>().m_WheelWaiting += notches; }
    /// Something reported is still to be played out.
    static bool HasWaiting() {
        const auto& input = Get<Input>();
        return !input.m_Waiting.empty() || !input.m_KeysWaiting.empty();
    }
    /// No finger is down and nothing reported is still to be played out.
    static bool IsIdle();

private:
    /// What one key does in the frame that answers it. Keys are answered one a frame, in the order typed, so that
    /// each meets the page that the one before it left in front.
    struct Keystroke {
        bool back = false;
        bool enter = false;
        /// Space standing for the Enter key.
        bool space = false;
        int tab = 0;
        /// An arrow taken by the interface.
        Vec2 arrow{0};
        /// Notches of the up and down keys, turning a list as the wheel would.
        float scroll = 0;
        /// `arrow` was typed behind keys still waiting: what it is, taken, a scroll or a swipe, is for the page that
        /// those keys leave in front to say, as it would be had it been typed a frame later.
        bool unread = false;
        int finger = 0;
    };

    void OnFrame() override;
    void AnswerKey();
    /// An arrow as the interface stands now: a key to answer, or none once it has become a swipe.
    std::optional<Keystroke> ReadArrow(Vec2 direction, int finger) const;
    /// Leaving cancels a held touch.
    void OnPause(bool paused) override;

    void PassOnToGame();

    std::optional<Touch> m_Touch;
    std::optional<Touch> m_GameTouch;
    std::vector<Touch> m_Waiting;
    std::optional<int> m_FingerDown;
    bool m_FingerReachesUi = true;
    Vec2 m_FingerPosition{0};
    Vec2 m_Pointer{0};
    float m_Wheel = 0;
    float m_WheelWaiting = 0;
    float m_KeyWheel = 0;
    std::vector<Keystroke> m_KeysWaiting;
    bool m_KeysRefused = false;
    bool m_Back = false;
    bool m_Enter = false;
    bool m_EnterWasSpace = false;
    int m_Tab = 0;
    Space m_Space = Space::TOUCH;
    Vec2 m_Arrow{0};
    bool m_ArrowsTaken = false;
    bool m_MultiTouch = true;
    bool m_Captured = false;
    bool m_BackCaptured = false;
};

} // namespace engine
