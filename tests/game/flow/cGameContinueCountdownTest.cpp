/*
 * Runs the countdown that leads back into a ride and records each text it shows, the largest size
 * that text reaches and the number of frames until play resumes. The cases vary the delay, the
 * frame length and whether an app pause came before.
 */
#include "game/flow/cGameContinueCountdown.h"

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "platform/localisation/Localisation.h"
#include "support/GameTest.h"
#include "ui/cScalableUiObject.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    bool afterPause;
    // At 60 frames a second the counter loses 1.8 / 60 = 0.03 a frame. A delay of 1 adds 60
    // frames, 144 against 84. Frames of half a second are cut to the same 0.03 and also need 144,
    // while frames half as long need about twice as many.
    float delay, frameStep;
    /// Frames until the ride goes on.
    int frames;
    bool showsReady;

    friend std::ostream& operator<<(std::ostream& out, const Case& each) { return out << each.name; }
};

// The counter falls by 1.8 a second, and never by more than one 60th of a second's worth in a frame.
const Case CASES[]{
    {"AfterACrash", false, 1, 1.0f / 60, 144, true},   {"AfterAPause", true, 1, 1.0f / 60, 177, true},
    {"SlowFrames", false, 1, 0.5f, 144, true},         {"FastFrames", false, 1, 1.0f / 120, 287, true},
    {"WithoutLeadIn", false, 0, 1.0f / 60, 84, false},
};

class CountdownTest : public GameTest, public testing::WithParamInterface<Case> {};

} // namespace

TEST_P(CountdownTest, ShowsEachTextOnceAndAtFullSize) {
    const Case& each = GetParam();
    LaunchSeasoned();
    StartRide();
    const auto countdown = Object::Find<cGameContinueCountdown>(Inactive::INCLUDE);
    // Delay and pause flag have to be set before the state starts the countdown.
    countdown->m_fCountdownDelay = each.delay;
    Game().m_bCountdownFromAppPause = each.afterPause;
    Game().StartState(eState::GAME_CONTINUE_COUNTDOWN_START);

    std::vector<std::string> texts;
    std::vector<float> largest;
    int frames = 0;
    // The limit ends the loop if play never resumes, and the frame count then fails the test.
    for (; Game().m_State != eState::PLAYING && frames < 1000; ++frames) {
        // Only a change opens a new entry, so a text that came back later would appear twice in
        // the list and fail the comparison.
        if (texts.empty() || texts.back() != countdown->m_CountdownText->GetText()) {
            texts.push_back(countdown->m_CountdownText->GetText());
            largest.push_back(0);
        }
        // The scale is read before each frame runs; its maximum shows whether a text had time to
        // grow to full size before the next one replaced it.
        largest.back() = std::max(largest.back(), countdown->m_CountdownScaling->GetObject().LocalScale().x);
        RunFrames(1, each.frameStep);
    }

    std::vector<std::string> expected{"3", "2", "1"};
    if (each.showsReady)
        expected.insert(expected.begin(), platform::Localisation::Get("UI/Continue/CountDown_Ready"));
    EXPECT_EQ(texts, expected);
    EXPECT_GE(std::ranges::min(largest), 0.99f);
    EXPECT_EQ(frames, each.frames);
    // The last text appears as play resumes, so the loop above has not recorded it.
    EXPECT_EQ(countdown->m_CountdownText->GetText(), platform::Localisation::Get("UI/Continue/CountDown_Go"));
    EXPECT_TRUE(RunUntil([] { return !IsShown(ePage::GAME_CONTINUE_COUNTDOWN); }, 1));
}

INSTANTIATE_TEST_SUITE_P(Timing, CountdownTest, testing::ValuesIn(CASES), testing::PrintToStringParamName());
