/*
 * Follows a run from the crash through the continue page to the results. The helpers crash the
 * rider, write the score and the saved best, and open the page that reads them, in that order,
 * because the pages take their values when they open. The tests then read texts, popups, painted
 * buttons and the looping count sound.
 */
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "game/flow/cAudioManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/ride/cPlayerController.h"
#include "platform/localisation/Localisation.h"
#include "scenes/pages/PageKit.h"
#include "support/GameTest.h"
#include "support/Painted.h"
#include "ui/cUIManager.h"
#include "ui/effects/cUiConfetti.h"
#include "ui/screens/cContinueScreen.h"
#include "ui/screens/cResultsScreen.h"
#include "ui/widgets/cDisplayHighScore.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

namespace {

class RunEndTest : public GameTest {
protected:
    static void SetScores(int score, int best) {
        Game().m_LevelData->m_fScore = static_cast<float>(score);
        Hub()->m_SaveDataPlayer()->GetSaveData()->m_HighScore = best;
    }
    // The page is hidden and given time to close before it is shown again, so that it sets itself
    // up afresh from the current scores. The screen is looked up once it is showing.
    Ref<cContinueScreen> ReopenContinuePage() {
        Hub()->m_UIManager->HidePage(ePage::CONTINUE_SCREEN);
        Settle();
        Hub()->m_UIManager->ShowPage(ePage::CONTINUE_SCREEN);
        return Object::Find<cContinueScreen>();
    }
    // Scores are written after the crash, so nothing earned on the ride is added to them, and
    // before the exit press, which opens the results.
    Ref<cResultsScreen> FinishRun(int score, int best) {
        StartRide();
        Crash();
        SetScores(score, best);
        Press(eButton::CONTINUE_SCREEN_EXIT);
        return Object::Find<cResultsScreen>();
    }
    static bool IsTallySounding() {
        return cAudioManager::m_Instance->IsSoundPlaying(cAudioManager::eSound::SCORE_COUNT_UP_LOOP);
    }
};

} // namespace

TEST_F(RunEndTest, TheContinuePageRalliesByTheScoreAndOffersOneVideo) {
    LaunchSeasoned();
    struct Case {
        int score, best;
        std::string term;
    };
    // The limit for "close" is 80 percent of the best, inclusive: 79 of 100 is low and 80 is
    // close. Equalling the best is still close, 101 beats it, and 0 against 0 is not a new best.
    for (const Case& each :
         {Case{0, 0, "CloseToHighScore"}, Case{79, 100, "LowScore"}, Case{80, 100, "CloseToHighScore"},
          Case{100, 100, "CloseToHighScore"}, Case{101, 100, "NewHighScore"}}) {
        SetScores(each.score, each.best);
        EXPECT_EQ(ReopenContinuePage()->m_RallyText->GetText(),
                  platform::Localisation::Get("UI/Continue/Rally_" + each.term));
    }

    EXPECT_TRUE(ReopenContinuePage()->m_PopupPayOrVideo->IsActive());
    // Once a run has been continued for a video, the popup with that choice gives way to the one
    // that asks for payment alone.
    Game().m_RunData->ContinueForAds();
    const auto screen = ReopenContinuePage();
    EXPECT_FALSE(screen->m_PopupPayOrVideo->IsActive());
    EXPECT_TRUE(screen->m_PopupPay->IsActive());
}

TEST_F(RunEndTest, TheGemButtonShowsTheRisingPriceBesideItsGem) {
    LaunchSeasoned();
    // Enough for all three prices: 4 + 8 + 16 = 28.
    Give("currency_gems", 30);
    StartRide();
    // The first continue costs four gems and offers a video beside them; each one after costs twice the last.
    for (const int price : {4, 8, 16}) {
        SCOPED_TRACE(price);
        Crash();
        // Gathers the icons and texts of the gem buttons that are really painted. The matcher
        // accepts exactly one such button, with the gem as its sole icon and the price among its
        // texts.
        std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> shown;
        for (const Ref<cButton>& button : Object::FindAll<cButton>())
            if (button->m_Button == eButton::CONTINUE_SCREEN_USE_GEMS && painted::Shows(button->GetObject()))
                shown.emplace_back(painted::IconNames(button->GetObject()), painted::Texts(button->GetObject()));
        EXPECT_THAT(shown, ElementsAre(Pair(ElementsAre("gem"), Contains(std::to_string(price)))));

        Press(eButton::CONTINUE_SCREEN_USE_GEMS);
        // The rider has to be riding again before the next crash can count as a new one.
        ASSERT_TRUE(RunUntil(
            [] { return Game().m_PlayerController->m_PlayerState == cPlayerController::ePlayerState::PLAYING; }));
    }
}

TEST_F(RunEndTest, ATutorialCrashOffersOnlyAFreeRetry) {
    // A plain launch leaves the tutorials in place, unlike the seasoned one used elsewhere here.
    Launch();
    StartRide();
    Crash();
    for (const eButton id :
         {eButton::CONTINUE_SCREEN_USE_GEMS, eButton::CONTINUE_SCREEN_WATCH_AD, eButton::CONTINUE_SCREEN_EXIT})
        EXPECT_THROW(Press(id), std::runtime_error);

    Press(eButton::CONTINUE_SCREEN_RETRY_TUTORIAL);
    EXPECT_EQ(Game().m_State, eState::PLAYING);
    EXPECT_EQ(Gems(), 5);
}

TEST_F(RunEndTest, ANewBestShowsOnlyWhenTheCountIsDone) {
    LaunchSeasoned();
    const auto screen = FinishRun(300, 200);
    // Halfway through a count of about a second and a half: 300 * 0.75 / 1.5 = 150. The old best
    // stays up and the confetti stays off until the count ends.
    RunSeconds(0.75f);
    EXPECT_NEAR(std::stoi(screen->m_FinalScoreText->GetText()), 150, 5);
    EXPECT_EQ(screen->m_BestScoreText->GetText(), "200");
    EXPECT_TRUE(IsTallySounding());
    EXPECT_FALSE(screen->m_ConfettiPFX->IsEnabled());

    RunSeconds(1);
    EXPECT_EQ(screen->m_FinalScoreText->GetText(), "300");
    EXPECT_EQ(screen->m_BestScoreText->GetText(), "300");
    EXPECT_FALSE(IsTallySounding());
    EXPECT_TRUE(screen->m_ConfettiPFX->IsEnabled());
}

TEST_F(RunEndTest, LeavingDuringTheCountSilencesIt) {
    LaunchSeasoned();
    FinishRun(300, 200);
    Settle();
    // Leaving cuts the count short, so the loop can't rely on the count's end to stop it.
    Press(eButton::GAME_RESULT_CONTINUE);
    Settle();
    EXPECT_FALSE(IsTallySounding());
}

TEST_F(RunEndTest, TheResultsShowTheBestRunOfTheSittingBesideTheSavedBest) {
    LaunchSeasoned();
    // Looks the label up anew on each call, since the results page is left and opened again
    // between the checks.
    const auto sittingBest = [] {
        return Object::Find("BestSinceLaunch")->GetInChildren<cDisplayHighScore>()->GetObject().Get<Text>()->GetText();
    };
    FinishRun(340, 500);
    Settle();
    EXPECT_EQ(sittingBest(), "340");
    Press(eButton::GAME_RESULT_CONTINUE);
    Settle();
    // The weaker second run must not lower the sitting's best: 340 stays above 120. The saved best
    // of 500 is higher than both, so the label can't be reading that.
    FinishRun(120, 500);
    Settle();
    EXPECT_EQ(sittingBest(), "340");
}

TEST_F(RunEndTest, ABestScoreLabelFindsTheRunOnTheLeaderboard) {
    LaunchSeasoned();
    FinishRun(340, 0);
    const LabelWidget label = PageKit().Existing(ePage::GAME_RESULT).Heading("", At::Fill());
    // The component writes into the text of the object it is added to, here an extra heading on
    // the results page. On a bare object it finds no text and logs that instead.
    label.Add<cDisplayHighScore>();
    EXPECT_EQ(label.Text().GetText(), "340");

    Object::Create("Bare").Add<cDisplayHighScore>();
    EXPECT_TRUE(Logged("Can't find Text Component"));
}
