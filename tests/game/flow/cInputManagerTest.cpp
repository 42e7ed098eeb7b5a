/*
 * Drives the input manager with simulated touches and checks what it makes of them. The fixture
 * puts the manager and a counting receiver on one object, and Stroke() supplies touches that the
 * tests judge by the tap count, the swipe's ends and the state of the event system.
 */
#include "game/flow/cInputManager.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/cMasterManager.h"
#include "support/EngineTest.h"

using namespace engine;
using InputBlocker = cInputManager::InputBlocker;

namespace {

struct Receiver final : Component, IReceiveInput {
    void ProcessTap() override { ++taps; }
    int taps = 0;
};

class InputManagerTest : public EngineTest {
protected:
    InputManagerTest() {
        Object& object = Object::Create("Managers");
        object.Add<cMasterManager>();
        m_Input = object.Add<cInputManager>();
        m_Receiver = object.Add<Receiver>();
        m_Input->RegisterInputReceiver(m_Receiver, true);
    }
    // Frames run after the press and again after the release, so the manager sees a touch begin
    // and then lift. The result of the lift can still be read on return.
    void Stroke(float length) {
        Input::Press({300, 300});
        RunFrames();
        Input::Release({300, 300 + length});
        RunFrames();
    }

    Ref<cInputManager> m_Input;
    Ref<Receiver> m_Receiver;
};

} // namespace

TEST_F(InputManagerTest, ALiftedTouchIsATapOrASwipeForOneFrame) {
    // The limit lies past 100: a stroke of 100 still counts as a tap, and 101 is a swipe.
    for (const auto& [length, swipe] : {std::pair{0.0f, false}, {100.0f, false}, {101.0f, true}}) {
        Stroke(length);
        Vec2 start{}, end{};
        EXPECT_EQ(m_Input->GetSwipe(start, end), swipe);
        EXPECT_EQ(end.y - start.y, swipe ? length : 0);
        EXPECT_EQ(m_Input->IsTap(), !swipe);

        RunFrames();
        EXPECT_FALSE(m_Input->IsTap() || m_Input->IsSwipe());
    }
    EXPECT_EQ(m_Receiver->taps, 3);
}

TEST_F(InputManagerTest, EachBlockerStopsItsOwnKindOfInput) {
    struct Case {
        InputBlocker blocker;
        int taps;
        bool buttons;
    };
    // Tutorial stops taps and buttons alike, GameTouchInput stops taps but leaves the buttons on,
    // and GameEventSystem does the reverse.
    for (const Case& each : {Case{InputBlocker::Tutorial, 0, false}, Case{InputBlocker::GameTouchInput, 0, true},
                             Case{InputBlocker::GameEventSystem, 1, false}}) {
        m_Receiver->taps = 0;
        m_Input->SetInputBlockerActive(each.blocker, true);
        Stroke(0);
        EXPECT_EQ(m_Receiver->taps, each.taps);
        EXPECT_EQ(EventSystem::IsOn(), each.buttons);

        m_Input->SetInputBlockerActive(each.blocker, false);
        EXPECT_TRUE(EventSystem::IsOn());
    }

    // Nothing here switches this blocker off again; it has to lapse by itself.
    m_Input->SetInputBlockerActive(InputBlocker::TouchInputNextFrame, true);
    RunFrames();
    EXPECT_FALSE(m_Input->IsInputBlocked());
}

TEST_F(InputManagerTest, OnlyTheReceiverCanTakeItselfOff) {
    // A removal that names another receiver must leave the registered one in place, so the tap
    // still arrives.
    m_Input->RegisterInputReceiver(Object::Create("Other").Add<Receiver>(), false);
    Stroke(0);
    EXPECT_EQ(m_Receiver->taps, 1);

    m_Input->RegisterInputReceiver(m_Receiver, false);
    Stroke(0);
    EXPECT_EQ(m_Receiver->taps, 1);
}
