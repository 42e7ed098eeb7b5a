/*
 * Checks when the game asks for a rating: enough launches and runs, a pleasing moment, a store
 * page to open, and a day's wait after "later". Some tests play scripted runs and look for the
 * page; others call the manager directly. Pleasing sets the moment by hand, and Relaunch adds a
 * launch while stored answers are kept.
 */
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "framework/ratings/cRateMeManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "support/ScriptTest.h"

using namespace engine;
using Vantor::cRateMeManager;

namespace {

constexpr const char* STORE_PAGE = "https://store.example/pellomar";

class RateMeTest : public ScriptTest {
protected:
    // The settings must be written before the first script line starts the game. An empty address
    // writes none, which leaves the game without a store page.
    explicit RateMeTest(const std::string& storePage = STORE_PAGE) {
        if (!storePage.empty())
            Files::Write(Application::DataPath("settings.json"), fmt::format(R"({{"storeUrl": "{}"}})", storePage));
        SkipTutorials();
        Play("until buttons TITLE_SCREEN_PLAY");
    }

    void Relaunch() {
        Restart();
        Play("until buttons TITLE_SCREEN_PLAY");
    }

    /// As after a new best score.
    static void Please() { Manager().GetRateMeRules()->SetHasPassedAdditionalConditions(true); }

    static bool WouldAskAPleasedVeteran() {
        // Takes the number of runs out of the question, so that the answer depends on the other
        // conditions alone.
        Hub()->m_TweakablesManager->m_NumberOfRunsForRateMe = 0;
        Please();
        return Manager().WillShowRateMePopup();
    }

    void PlayPleasingRun(const std::string& hasOrLacks) {
        Please();
        Include("short_run.inc");
        Play("expect pages " + hasOrLacks + " RATE_ME_SCREEN");
    }

    static cRateMeManager& Manager() { return *cRateMeManager::m_Instance; }
};

TEST_F(RateMeTest, IsAskedAfterTwoLaunchesAndFiveRunsAndAgainOnlyAfterADay) {
    // This is still the first launch, and two are needed.
    EXPECT_FALSE(WouldAskAPleasedVeteran());
    Relaunch();
    for (int run = 1; run < 5; ++run)
        PlayPleasingRun("lacks");
    PlayPleasingRun("has");
    // 86000 seconds fall 400 short of a day, so the next pleasing run brings no question, and the
    // one after the further 400 does.
    Play(R"(expect buttons lacks TITLE_SCREEN_PLAY
            press RATE_ME_SCREEN_LATER
            until buttons TITLE_SCREEN_PLAY 2
            skip 86000)");
    PlayPleasingRun("lacks");
    Play("skip 400");
    PlayPleasingRun("has");
    // After a "yes" neither ten more days nor a new launch may bring the question back.
    Play("press RATE_ME_SCREEN_OK\nuntil buttons TITLE_SCREEN_PLAY 2\nskip 900000");
    EXPECT_TRUE(Logged(std::string("Opening \"") + STORE_PAGE + "\""));
    Relaunch();
    EXPECT_FALSE(WouldAskAPleasedVeteran());
}

TEST_F(RateMeTest, OnlyTheRealCheckUsesUpThePleasingMoment) {
    Relaunch();
    ASSERT_TRUE(WouldAskAPleasedVeteran());
    // Looking is free: neither this check nor the one above records a time. CanShowRateMePopup
    // does, and uses the moment up, so its second call fails.
    EXPECT_TRUE(Manager().CheckRateMeRules());
    EXPECT_EQ(Manager().GetTimeLastAsked(), 0);
    EXPECT_TRUE(Manager().CanShowRateMePopup());
    EXPECT_EQ(Manager().GetTimeLastAsked(), Clock::UnixSeconds());
    EXPECT_FALSE(Manager().CanShowRateMePopup());
}

TEST_F(RateMeTest, ANewBuildForgetsTheRatingAndRestartsItsCountAtEveryLaunch) {
    Manager().PlayerResponse_DoRateMe();
    // Pretends that the rating was given in another build.
    Prefs::SetInt(cRateMeManager::m_RateMeVersionKey, 1);
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        EXPECT_TRUE(Manager().IsWaitingToBeAsked());
        EXPECT_TRUE(Manager().IsAppUpdate());
        // The relaunch would otherwise add up; each one here starts over at 1.
        Play("expect pref:RateMe_SessionsStarted == 1");
    }
}

class RateMeWithNoStore : public RateMeTest {
protected:
    RateMeWithNoStore() : RateMeTest("") {}
};

TEST_F(RateMeWithNoStore, IsNeverAskedAndUsesNothingUp) {
    Relaunch();
    EXPECT_FALSE(WouldAskAPleasedVeteran());
    EXPECT_FALSE(Manager().CanShowRateMePopup());
    // The moment is still unspent and no time is recorded, although the question was tried.
    EXPECT_TRUE(Manager().GetRateMeRules()->GetHasPassedAdditionalConditions());
    EXPECT_EQ(Manager().GetTimeLastAsked(), 0);
    PlayPleasingRun("lacks");
}

TEST_F(RateMeTest, AClockSetBackStillAsksAgainADayAfterLater) {
    constexpr int YEAR = 365 * 24 * 60 * 60;
    Relaunch();
    ASSERT_TRUE(WouldAskAPleasedVeteran());
    ASSERT_TRUE(Manager().CanShowRateMePopup());
    Manager().PlayerResponse_DontRateMe();
    // The "later" now lies a year ahead. The wait must still be a day from the relaunch, not a
    // year and a day.
    Clock::Skip(-YEAR);
    Relaunch();
    Play("skip 86000");
    EXPECT_FALSE(WouldAskAPleasedVeteran());
    Play("skip 400");
    EXPECT_TRUE(WouldAskAPleasedVeteran());
}

} // namespace
