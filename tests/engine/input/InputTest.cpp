/*
 * Feeds presses and releases to Input between frames and writes down what each following frame
 * reports, as one word or letter group per frame. Events that arrive together are spread over
 * later frames, so the strings check order and timing as well as content. Touches, arrow swipes
 * and keys share this scheme, and the mode switches for multi-touch, taken arrows and refused keys
 * decide what is dropped.
 */
#include "engine/input/Input.h"
#include "engine/core/EnumName.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

using namespace engine;

namespace {

class Touches : public EngineTest {
protected:
    // Runs the frame before reading, so the first word shows the events queued before the call.
    std::string Watch(int frames) {
        std::string phases;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            phases += Input::GetTouch() ? EnumName(Input::GetTouch()->phase) + " " : "none ";
        }
        return phases;
    }
};

TEST_F(Touches, AClickInsideOneFrameTakesTwo) {
    Input::Press({1, 1});
    Input::Release({1, 1});
    // The release waits a frame; reporting both at once would hide the beginning of the click from
    // code that looks once a frame.
    EXPECT_EQ(Watch(3), "BEGAN ENDED none ");
}

TEST_F(Touches, LeavingCancelsAHeldTouch) {
    Input::Press({1, 1});
    EXPECT_EQ(Watch(2), "BEGAN STATIONARY ");
    m_Engine->SetPaused(true);
    m_Engine->SetPaused(false);
    // The touch was already cancelled by the pause, so this late release must not add an ENDED.
    Input::Release({1, 1});
    EXPECT_EQ(Watch(2), "CANCELLED none ");
}

TEST_F(Touches, ASecondFingerCountsOnlyWithMultiTouch) {
    Input::SetMultiTouch(false);
    Input::Press({1, 1}, 0);
    Input::Press({2, 2}, 1);
    Input::Release({2, 2}, 1);
    EXPECT_EQ(Watch(2), "BEGAN STATIONARY ");

    Input::SetMultiTouch(true);
    Input::Press({2, 2}, 1);
    // With both fingers down, the first one's end is reported before the second one's beginning,
    // since GetTouch gives one touch at a time.
    Input::Release({1, 1}, 0);
    EXPECT_EQ(Watch(3), "ENDED BEGAN STATIONARY ");
}

TEST_F(Touches, AnArrowKeyIsASwipeUntilTheInterfaceTakesItForOneFrameEach) {
    Input::PressArrow({1, 0}, -2);
    EXPECT_EQ(Watch(4), "BEGAN MOVED ENDED none ");

    Input::SetArrowsTaken(true);
    Input::PressArrow({1, 0}, -2);
    // Both arrows arrive before a frame runs, so they must queue: 1, then -1, then 0 for nothing,
    // and no touch beside them.
    Input::PressArrow({-1, 0}, -2);
    std::string arrows;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        arrows += fmt::format("{}{} ", Input::ArrowPressed().x, Input::GetTouch() ? " touch" : "");
    }
    EXPECT_EQ(arrows, "1 -1 0 ");
}

TEST_F(Touches, KeysAreAnsweredOneAFrameInTheOrderTypedAndForgottenWhileRefused) {
    // What each frame answers: Enter, space as Enter, the back key, tab, an arrow taken, or nothing.
    const auto answers = [this](int frames) {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // Two keys answered in one frame would put two letters before the space, so an exact
            // match proves one key a frame.
            seen += Input::EnterPressed() ? (Input::EnterWasSpace() ? "s" : "e") : "";
            seen += Input::BackPressed() ? "b" : "";
            seen += Input::TabPressed() > 0 ? "t" : "";
            seen += Input::ArrowPressed().x > 0 ? "r" : "";
            seen += " ";
        }
        return seen;
    };
    Input::SetArrowsTaken(true);
    Input::SetSpace(Input::Space::ENTER);
    Input::PressEnter();
    Input::PressBack();
    Input::PressArrow({1, 0}, -2);
    Input::PressTab(1);
    Input::PressSpace(-2);
    // Five keys fill five frames in the order typed; the sixth frame is empty.
    EXPECT_EQ(answers(6), "e b r t s  ");

    Input::PressEnter();
    Input::PressBack();
    EXPECT_EQ(answers(1), "e ");
    // The back key is still waiting here, and refusing keys discards it instead of holding it
    // until they are accepted again.
    Input::SetKeysRefused(true);
    Input::PressTab(1);
    EXPECT_EQ(answers(1), " ") << "neither the key that waited nor the one typed while refused";
    Input::SetKeysRefused(false);
    EXPECT_EQ(answers(1), " ");
    Input::PressBack();
    EXPECT_EQ(answers(1), "b ");
}

TEST_F(Touches, LeavingMultiTouchLetsGoOfATouchThatAKeyHolds) {
    Input::PressSpace(-2);
    EXPECT_EQ(Watch(2), "BEGAN STATIONARY ");
    // Ends the touch held by the space key, so the finger's click can follow as a touch of its
    // own.
    Input::SetMultiTouch(false);
    Input::Press({1, 1});
    Input::Release({1, 1});
    EXPECT_EQ(Watch(4), "ENDED BEGAN ENDED none ") << "the finger that follows is not refused";
    EXPECT_FALSE(Input::GetInterfaceTouch());
    // Its touch is already over, so letting go of the key reports nothing.
    Input::ReleaseSpace(-2);
    EXPECT_EQ(Watch(1), "none ");

    Input::Press({1, 1});
    Input::SetMultiTouch(true);
    Input::SetMultiTouch(false);
    EXPECT_EQ(Watch(2), "BEGAN STATIONARY ") << "a finger's own touch is held on";
}

} // namespace
