/*
 * Walks the game through its states, from the title over rides, jumps and crashes to the results,
 * and checks which page or state comes next. Most tests put the save data, preferences or tuning
 * into a given condition, start a state or press a button, and then run frames until the game
 * settles. Many pause the app at an awkward moment, where time, sound, countdown and pages must
 * agree again afterwards. Others restart the game to see what was really saved.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/EnumName.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/notifications/cLocalNotificationRules_QK.h"
#include "framework/ratings/cRateMeRules_Tundrel.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGameContinueCountdown.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cPlayerController.h"
#include "game/ride/cRampGeneration.h"
#include "platform/Settings.h"
#include "support/GameTest.h"
#include "ui/cScalableUiObject.h"
#include "ui/cTapesDisplay.h"

using namespace engine;

namespace {

using eState = cGameManager::eState;

// The values are separate bits, so a case can combine them with |. The enum is unscoped, which
// lets the combination pass as a plain int.
enum Due { NOTHING = 0, RATING = 1, NOTIFICATIONS = 2, FREE_GEMS = 4, JUST_RATED = 8, PREMIUM_ON_SALE = 16 };

// The first three conditions are only ever switched on here, while the last two are written either
// way, so a call without their bits switches them off.
void MakeDue(int due) {
    if (due & RATING) {
        // A rating is asked for only where a store's page opens.
        platform::Settings::Get().m_StoreUrl = "https://store.example/pellomar";
        Prefs::SetInt(cRateMeRules_Tundrel::m_SessionsStartedKey, 5);
        Object::Find<cRateMeRules_Tundrel>()->m_PassedAdditionalConditions = true;
    }
    if (due & NOTIFICATIONS) {
        const auto rules = Object::Find<cLocalNotificationRules_QK>();
        // The rules ask after a number of gifts, and the first entry is the one for the first
        // request.
        for (int gift = 0; gift < rules->m_GiftsBetweenRequests.at(0); ++gift)
            rules->SetFreeGiftGiven();
    }
    if (due & FREE_GEMS)
        Hub()->m_SaveDataPlayer()->GetSaveData()->m_nFreeGemsGameCount = 100;
    Hub()->m_GameManager->SetHasShownRateMeLastRound(due & JUST_RATED);
    Hub()->m_TweakablesManager->m_bCanPurchasePremiumCharacters = due & PREMIUM_ON_SALE;
}

// The two steps are written to the preferences that record the progress of the premium and board
// store tutorials. The cases in which neither tutorial interferes have them at 4 and 2.
struct TitleCase {
    const char* name;
    int premiumStep, boardStoreStep, runs, due;
    eState expected;

    friend std::ostream& operator<<(std::ostream& out, const TitleCase& each) { return out << each.name; }
};

// clang-format off
const TitleCase TITLE_CASES[]{
    {"NothingDue",                  4, 2, 9, NOTHING,                                eState::TITLE_SCREEN_MENU},
    {"RatingBeforeAll",             2, 1, 9, RATING | NOTIFICATIONS | FREE_GEMS,     eState::RATE_ME_SCREEN_TITLE},
    {"TrialSummaryBeforeBoards",    2, 1, 9, NOTIFICATIONS | FREE_GEMS,              eState::TUTORIAL_TITLESCREEN_PREMIUM_SUMMARY},
    {"BoardsBeforePremium",         0, 1, 9, NOTIFICATIONS | FREE_GEMS,              eState::TUTORIAL_TITLESCREEN_BOARDSTORE},
    {"NoPremiumAfterThreeRuns",     0, 2, 3, NOTHING,                                eState::TITLE_SCREEN_MENU},
    {"PremiumAfterFourRuns",        0, 2, 4, NOTIFICATIONS | FREE_GEMS,              eState::TUTORIAL_TITLESCREEN_PREMIUM},
    {"PremiumOnSaleSkipsItsCard",   0, 2, 4, PREMIUM_ON_SALE,                        eState::TITLE_SCREEN_TIME_LIMITED_CHARACTER_POPUP},
    {"NotificationsBeforeFreeGems", 4, 2, 9, NOTIFICATIONS | FREE_GEMS,              eState::ALLOW_NOTIFICATIONS_SCREEN},
    {"NoSecondQuestion",            4, 2, 9, JUST_RATED | NOTIFICATIONS,             eState::TITLE_SCREEN_MENU},
    {"FreeGemsEvenAfterRating",     4, 2, 9, JUST_RATED | NOTIFICATIONS | FREE_GEMS, eState::FREE_GEMS},
};
// clang-format on

class TitlePopupTest : public GameTest, public testing::WithParamInterface<TitleCase> {};

class GameFlowTest : public GameTest {
protected:
    // No frame runs between the two calls, so the game sees the pause and its end back to back.
    void PauseAndResume() {
        m_Engine->SetPaused(true);
        m_Engine->SetPaused(false);
    }
    bool RunUntilState(eState state) {
        return RunUntil([state] { return Game().m_State == state; });
    }
};

} // namespace

// The cases fix an order: rating, trial summary, board store, premium, notifications, free gems.
// Each sets several things due at once to show which one wins. A rating shown in the last round
// holds back the notification question but not the free gems.
TEST_P(TitlePopupTest, OpensTheFirstThatIsDue) {
    LaunchSeasoned();
    Prefs::SetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE, GetParam().premiumStep);
    Prefs::SetInt(cGlobalData::PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE, GetParam().boardStoreStep);
    Hub()->m_SaveDataStats()->GetSaveData()->SetNumberOfCompletedRuns(GetParam().runs);
    MakeDue(GetParam().due);

    // The launch has already passed the title once, so the state is started again now that the
    // conditions are set.
    Game().StartState(eState::TITLE_SCREEN_MENU);

    // Comparing names makes a failure print the two states in words.
    EXPECT_EQ(EnumName(Game().m_State), EnumName(GetParam().expected));
    EXPECT_TRUE(IsShown(ePage::TITLE_SCREEN));
    EXPECT_FALSE(Game().m_HasShownRateMePriorToTitleScreen);
}

INSTANTIATE_TEST_SUITE_P(Rules, TitlePopupTest, testing::ValuesIn(TITLE_CASES), testing::PrintToStringParamName());

TEST_F(GameFlowTest, FreeGemsAreNotOfferedAtLaunch) {
    LaunchSeasoned();
    MakeDue(FREE_GEMS);
    Give("currency_gems", 1);
    Restart();
    Launch();
    // The gems are due, yet the first title after a launch leaves them out. Entering the title
    // again in the same session offers them.
    EXPECT_EQ(Game().m_State, eState::TITLE_SCREEN_MENU);

    Game().StartState(eState::TITLE_SCREEN_MENU);
    EXPECT_EQ(Game().m_State, eState::FREE_GEMS);
}

TEST_F(GameFlowTest, LeavingTheResultsKeepsTheNotificationQuestion) {
    LaunchSeasoned();
    StartRide();
    Crash();
    Press(eButton::CONTINUE_SCREEN_EXIT);
    Settle();
    // Set only once the results are showing, so that the crash and the way here cannot use up or
    // change what is due.
    MakeDue(NOTIFICATIONS | FREE_GEMS);

    Press(eButton::GAME_RESULT_CONTINUE);
    EXPECT_EQ(Game().m_State, eState::ALLOW_NOTIFICATIONS_SCREEN);
}

TEST_F(GameFlowTest, AnInterruptedTrialIsPaidOnceAtTheNextLaunch) {
    // Written before the first launch, as if the game had been closed in the middle of the trial.
    Prefs::SetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE, cGlobalData::PREMIUM_TUTORIAL_TRIAL_STARTED);
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        // The 75 gems come on top of the 5 that a new player has. The second launch must find 80
        // again, not 155, so the payment also has to clear the mark of the unfinished trial.
        EXPECT_EQ(Gems(), 5 + 75);
        EXPECT_EQ(Game().m_State, eState::TITLE_SCREEN_MENU);
        Restart();
    }
}

TEST_F(GameFlowTest, TheFlashLastsASecondOfUnscaledTimeAndSwallowsPresses) {
    LaunchSeasoned();
    // With the scale at 0 only unscaled time moves, so a flash driven by scaled time would never
    // end.
    Time::SetScale(0);
    Game().TransitionToState(eState::RUN_STARTING);
    // The flash swallows this press; otherwise the character selection would open instead of the
    // ride.
    Press(eButton::CHARACTER_SELECT_ENTER);

    // Seven frames make 0.875 seconds and the eighth exactly 1. An eighth of a second has an exact
    // binary form, so no rounding blurs the limit.
    RunFrames(7, 0.125f);
    EXPECT_EQ(Game().m_State, eState::TRANSITION);
    RunFrames(1, 0.125f);
    EXPECT_EQ(Game().m_State, eState::PLAYING);
}

TEST_F(GameFlowTest, TheFlashWaitsForACleanUp) {
    LaunchSeasoned();
    // With no time of its own left, the flash can only be held by the clean-up, which takes one
    // frame more.
    Game().m_TransitionTime = 0;
    Game().Cleanup();
    Game().TransitionToState(eState::RUN_STARTING);

    RunFrames();
    EXPECT_EQ(Game().m_State, eState::TRANSITION);
    RunFrames();
    EXPECT_EQ(Game().m_State, eState::PLAYING);
}

TEST_F(GameFlowTest, APauseDuringGoCountsInAgain) {
    LaunchSeasoned();
    StartRide();
    PauseAndResume();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(AudioListener::IsPaused());
    ASSERT_TRUE(RunUntilState(eState::PLAYING));
    // Play has resumed but the countdown's page is still up with its last text. A pause in this
    // moment must start a new count rather than be taken as part of the old one.
    ASSERT_TRUE(IsShown(ePage::GAME_CONTINUE_COUNTDOWN));

    PauseAndResume();
    // The count after a pause lasts 177 frames, just under three seconds, so after two it must
    // still be running.
    RunSeconds(2);
    EXPECT_EQ(Game().m_State, eState::GAME_CONTINUE_COUNTDOWN_START);
    ASSERT_TRUE(RunUntilState(eState::PLAYING));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(GameFlowTest, OnlyTheCountdownAfterAPauseIsLonger) {
    LaunchSeasoned();
    StartRide();
    // Counts the frames until the countdown state ends; the limit keeps a stuck countdown from
    // hanging the test.
    const auto framesFrozen = [this] {
        int frames = 0;
        for (; Game().IsInCountdownState() && frames < 1000; ++frames)
            RunFrames();
        return frames;
    };
    PauseAndResume();
    EXPECT_EQ(framesFrozen(), 177);

    // The offer over the frozen ride, and the player's no to it.
    Game().StartState(eState::PREMIUM_PICKUP_ENTER);
    Settle();
    Game().StartState(eState::PREMIUM_PICKUP_LEAVE);
    ASSERT_EQ(Game().m_State, eState::GAME_CONTINUE_COUNTDOWN_START);
    // The earlier pause must not lengthen this count: 144 frames instead of 177. A pause mark that
    // outlived its own countdown would show here.
    EXPECT_EQ(framesFrozen(), 144);
}

TEST_F(GameFlowTest, TheCountdownHoldsTheRideWhileTheTitleLeaves) {
    LaunchSeasoned();
    Game().TransitionToState(eState::RUN_STARTING);
    ASSERT_TRUE(RunUntilState(eState::PLAYING));
    ASSERT_TRUE(IsShown(ePage::TITLE_SCREEN));
    // Two pauses in a row, while the title's page is still on its way out. Neither the second
    // pause nor the page's end may let time run before the count is over.
    PauseAndResume();
    PauseAndResume();
    int frames = 0;
    for (; Game().m_State == eState::GAME_CONTINUE_COUNTDOWN_START && frames < 2000; ++frames) {
        // Checked in every frame, since a single frame of running time would move the ride under
        // the countdown.
        ASSERT_EQ(Time::Scale(), 0) << frames;
        RunFrames();
    }
    EXPECT_FALSE(IsShown(ePage::TITLE_SCREEN));
    EXPECT_EQ(Game().m_State, eState::PLAYING);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameFlowTest, ARunDropsTheRiderWhateverLeftTheTimeStopped) {
    LaunchSeasoned();
    // As a ride frozen under a card leaves it when a page takes the player to the title without ending the ride.
    Time::SetScale(0);
    StartRide();
    EXPECT_EQ(Time::Scale(), 1);
}

// The crash can begin in two places, on the course through the rider's state or in the super jump
// through the jump's stage, and the same rules hold for both.
struct WreckCase {
    const char* name;
    bool inTheJump;

    friend std::ostream& operator<<(std::ostream& out, const WreckCase& each) { return out << each.name; }
};

const WreckCase WRECK_CASES[]{{"OnTheCourse", false}, {"InTheSuperJump", true}};

class WreckTest : public GameFlowTest, public testing::WithParamInterface<WreckCase> {};

TEST_P(WreckTest, APauseWhileTheCrashPlaysCountsNothingIn) {
    LaunchSeasoned();
    StartRide();
    if (GetParam().inTheJump) {
        Game().StartState(eState::JUMPING);
        ASSERT_TRUE(RunUntilState(eState::PLAYING));
        Hub()->m_JumpManager->SetState(cJumpManager::JumpStage::JUMP_FAILED);
    } else {
        Game().m_PlayerController->SetPlayerState(cPlayerController::ePlayerState::DEATH);
    }
    // Gives the crash two frames to get going before the pause arrives.
    RunFrames(2);
    PauseAndResume();
    // There is no ride left to count back into, so time and sound simply go on. A stopped clock
    // here would also hold up the crash and the continue page that follows it.
    EXPECT_EQ(Game().m_State, eState::PLAYING);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());

    ASSERT_TRUE(RunUntil([] { return IsShown(ePage::CONTINUE_SCREEN); }));
    EXPECT_FALSE(IsShown(ePage::GAME_CONTINUE_COUNTDOWN));
    // A second pause, now over the continue page, must not put a countdown on top of it either.
    PauseAndResume();
    RunSeconds(1);
    EXPECT_TRUE(IsShown(ePage::CONTINUE_SCREEN));
    EXPECT_FALSE(IsShown(ePage::GAME_CONTINUE_COUNTDOWN));
}

INSTANTIATE_TEST_SUITE_P(Crashes, WreckTest, testing::ValuesIn(WRECK_CASES), testing::PrintToStringParamName());

TEST_F(GameFlowTest, TheTutorialIsCountedBackInUnlessACardHoldsItAlready) {
    // Launched without the seasoned state, so the ride starts with the tutorial.
    Launch();
    StartRide();
    PauseAndResume();
    // Slow frames stretch the count, and its words must last as long.
    const Object& words = Object::Find<cGameContinueCountdown>()->m_CountdownScaling->GetObject();
    ASSERT_EQ(Game().m_State, eState::GAME_CONTINUE_COUNTDOWN_START);
    // Frames four times as long do not shorten the count, because it advances by a limited amount
    // in each. Words timed by the real frame length would vanish too early.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1, 4 * STEP);
        ASSERT_TRUE(words.IsActive()) << frame;
    }

    ASSERT_TRUE(RunUntil([] { return IsShown(ePage::TUTORIAL_MOUNTAIN_INTRO); }));
    // The card has already stopped time, so resuming leaves it in charge: no countdown, the scale
    // still 0, and the sound on.
    PauseAndResume();
    EXPECT_EQ(Game().m_State, eState::PLAYING);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(GameFlowTest, ACardRaisedUnderTheCountdownHoldsTheJumpUntilItIsTapped) {
    LaunchSeasoned();
    // Marks the jump tutorial as not done, so that its cards come up.
    Prefs::SetInt(cGlobalData::PREFS_KEY_JUMP_TUTORIAL_COMPLETE, 0);
    StartRide();
    Game().StartState(eState::JUMPING);
    const cJumpManager& jump = *Hub()->m_JumpManager;
    // The rider is past the ramp card's mark, and the jump raises the card in its next frame, under the countdown.
    ASSERT_TRUE(
        RunUntil([&jump] { return jump.m_DistanceTravelled > jump.GetRampGeneration()->GetRampEndDistance() - 1; }));
    ASSERT_FALSE(IsShown(ePage::TUTORIAL_JUMP_RAMP));
    PauseAndResume();
    // Both the card and the countdown hold the time. When the countdown goes, the scale must stay
    // at 0 because the card still needs it.
    ASSERT_TRUE(RunUntil([] { return !IsShown(ePage::GAME_CONTINUE_COUNTDOWN); }));
    EXPECT_TRUE(IsShown(ePage::TUTORIAL_JUMP_RAMP));
    EXPECT_EQ(jump.m_State, cJumpManager::JumpStage::MOVING);
    EXPECT_EQ(Time::Scale(), 0);

    // The card's own delay runs once it is alone on the screen.
    RunSeconds(2);
    // A tap in the middle of the screen closes the card, and only then does time run again and the
    // jump reach its next card.
    Input::Press(Screen::Size() / 2.0f);
    Input::Release(Screen::Size() / 2.0f);
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(RunUntil([] { return IsShown(ePage::TUTORIAL_JUMP_TRICK); }));
    EXPECT_FALSE(IsShown(ePage::TUTORIAL_JUMP_RAMP));
}

TEST_F(GameFlowTest, APauseAtTheJumpIsForgottenOnceItIsResumed) {
    LaunchSeasoned();
    StartRide();
    Game().StartState(eState::JUMPING);
    PauseAndResume();
    // The pause is fully over once time runs again. What follows would bring out anything the jump
    // still remembered of it.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }));
    RunFrames(2);
    Game().TransitionToState(eState::LEVEL_STARTING);
    // The stage is entered straight from the jump here, so the test switches the mountain on
    // itself.
    Hub()->m_MountainManager->GetObject().SetActive(true);
    ASSERT_TRUE(
        RunUntil([] { return Game().m_PlayerController->m_PlayerState == cPlayerController::ePlayerState::PLAYING; }));

    Crash();
    Press(eButton::CONTINUE_SCREEN_USE_GEMS);
    ASSERT_TRUE(RunUntilState(eState::PLAYING));
    // Paying to continue must put the rider back in play, not just the game state, which a
    // forgotten pause could prevent.
    EXPECT_EQ(Game().m_PlayerController->m_PlayerState, cPlayerController::ePlayerState::PLAYING);
}

TEST_F(GameFlowTest, ADoubleClickPaysOnceAndFinishesOnce) {
    LaunchSeasoned();
    // Together with the 5 gems of the start this makes 100. The first continue costs 4, so 96
    // shows that the second press took nothing.
    Give("currency_gems", 95);
    StartRide();
    Crash();
    Press(eButton::CONTINUE_SCREEN_USE_GEMS);
    Press(eButton::CONTINUE_SCREEN_USE_GEMS);
    EXPECT_EQ(Gems(), 96);

    ASSERT_TRUE(RunUntilState(eState::PLAYING));
    Crash();
    // The score is set just before leaving, and the second press must neither add it again nor
    // finish the run twice.
    Game().m_LevelData->m_fScore = 120;
    Press(eButton::CONTINUE_SCREEN_EXIT);
    Press(eButton::CONTINUE_SCREEN_EXIT);
    EXPECT_EQ(Game().m_RunData->GetLiveScore(), 120);

    Restart();
    Launch();
    // Read after a restart, so the high score and the single completed run come from the save.
    EXPECT_EQ(Hub()->m_SaveDataPlayer()->GetSaveData()->GetHighScore(), 120);
    EXPECT_EQ(Hub()->m_SaveDataStats()->GetNumberOfCompletedRuns(), 1);
}

TEST_F(GameFlowTest, AContinueNeedsItsWholePrice) {
    LaunchSeasoned();
    StartRide();
    Crash();
    // One gem more than the player owns. The press must be refused and the page stay open, until
    // one more gem makes the balance equal to the price; paying then leaves exactly 0.
    Game().m_RunData->m_nContinueGemsPrice = Gems() + 1;
    Press(eButton::CONTINUE_SCREEN_USE_GEMS);
    RunSeconds(1);
    ASSERT_TRUE(IsShown(ePage::CONTINUE_SCREEN));

    Give("currency_gems", 1);
    Press(eButton::CONTINUE_SCREEN_USE_GEMS);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(RunUntilState(eState::PLAYING));
}

TEST_F(GameFlowTest, APaidJumpGoesOnThroughTheLockers) {
    LaunchSeasoned();
    StartRide();
    Game().StartState(eState::JUMPING);
    // Nobody plays the jump, so it runs into its failure, and the payment below turns that into a
    // completed stage.
    ASSERT_TRUE(RunUntilState(eState::LEVEL_JUMPFAILURE));
    Give("currency_tapes", 3);
    Settle();
    Press(eButton::CONTINUE_SCREEN_USE_GEMS);
    ASSERT_TRUE(RunUntilState(eState::LEVEL_COMPLETE));

    Game().StartState(eState::LEVEL_COMPLETE_CONTINUE);
    ASSERT_EQ(Game().m_State, eState::LOCKER_SCREEN_DISPLAY_MID_GAME);
    // Empties the collected tapes before the lockers are left. The way on from the lockers must
    // still lead into a ride, with the stage raised to 2.
    cTapesDisplay::ResetTapesCollected("Test", true);
    Game().StartState(eState::LOCKER_LEAVE);
    ASSERT_TRUE(RunUntilState(eState::PLAYING));
    EXPECT_EQ(Game().m_RunData->m_nLevel, 2);
}

TEST_F(GameFlowTest, AnOfferThatTheStoreWouldRefuseStaysOpen) {
    LaunchSeasoned();
    StartRide();
    // At a price of 1 the player's 5 gems are enough, so a lack of gems cannot be what keeps the
    // offer open. No gem may be taken for a purchase that does not happen.
    Hub()->m_TweakablesManager->m_PremiumCharacterGemCost = 1;
    Game().StartState(eState::PREMIUM_PICKUP_ENTER);
    Settle();

    Press(eButton::PREMIUM_PURCHASE);
    Settle();
    EXPECT_TRUE(IsShown(ePage::PREMIUM_CHARACTER_OFFER));
    EXPECT_EQ(Gems(), 5);
}

TEST_F(GameFlowTest, ATutorialStageDoesNotCountAsAStage) {
    Launch();
    StartRide();
    Game().StartState(eState::JUMPING);
    Game().StartState(eState::LEVEL_COMPLETE_CONTINUE);
    // The stage number stays at 1 after the tutorial's jump, whereas the same step after an
    // ordinary stage leads to stage 2.
    EXPECT_EQ(Game().m_RunData->m_nLevel, 1);
}
