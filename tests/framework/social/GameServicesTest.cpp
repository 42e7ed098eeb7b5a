/*
 * Plays the game by script and calls the social layer directly, to check how sign-ins, scores,
 * achievements and merged accounts reach the player's views. Answers of the platform service are
 * imitated with Messages::Send(), whose payloads are fields separated by commas. Scores end up in
 * the player objects behind cSocialPlayerManager, and the leaderboard rows are read back as text.
 * Each test starts at the title screen, where the fixture's constructor leaves the game.
 */
#include "platform/gameservices/GameServices.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "framework/social/cAvatarDisplay.h"
#include "framework/social/cGameCenterManager.h"
#include "framework/social/cLeaderboardDisplay_GlobalNative.h"
#include "framework/social/cNativeSocial.h"
#include "framework/social/cNativeSocialLoginStatusDisplay.h"
#include "framework/social/cSocialPlayer.h"
#include "support/ScriptTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace Vantor::VQSocial;
using enum eSocialType;
using enum cSocialPlayerManager::eSetScoreResult;
using testing::Contains;
using testing::ElementsAre;

namespace {

class GameServices : public ScriptTest {
protected:
    GameServices() {
        SkipTutorials();
        Play("until buttons TITLE_SCREEN_PLAY");
    }

    static cSocialPlayerManager& Players() { return *cSocialPlayerManager::m_Instance; }

    void FinishARun() { Include("finish_a_run.inc"); }

    // Waits until the button is there before pressing it, so callers need no waits of their own
    // while a screen opens.
    void Press(const std::string& button) { Play("until buttons " + button + "\npress " + button); }

    // Has to start where GAME_RESULT_SETTINGS can be pressed, after a finished run, and leaves the
    // game on the settings page with no overlay open. The first test relies on that when it
    // presses NATIVE_SERVICE_LOGIN straight afterwards.
    void ExpectInTheViews(int score) {
        Press("GAME_RESULT_SETTINGS");
        Press("SHOW_LEADERBOARDS");
        Play("until overlay leaderboard");
        std::vector<std::string> shown;
        for (const Ref<Text>& text : Object::Find("Overlay_LEADERBOARD")->GetAllInChildren<Text>())
            shown.push_back(text->GetText());
        EXPECT_THAT(shown, Contains(std::to_string(score)));
        EXPECT_THAT(shown, Contains("2030-01-01"));

        Press("OVERLAY_OK");
        Press("VIEW_ACHIEVEMENTS");
        Play("until overlay achievements");
        EXPECT_TRUE(Object::Find("UNLOCK_A_CHARACTER"));
        EXPECT_FALSE(Object::Find("UNLOCK_ALL_BOARDS"));
        Play("back\nexpect overlay == none\nexpect pages has SETTINGS_SCREEN");
    }
};

TEST_F(GameServices, ScoresAndAchievementsShowInTheViewsAndOutliveARestart) {
    FinishARun();
    Press("GAME_RESULT_SETTINGS");
    Press("NATIVE_SERVICE_LOGIN");
    // Given once, in the first launch; both later launches look for UNLOCK_A_CHARACTER without
    // giving anything again.
    Play("give tundr_foxx 1");
    // Only the first run of a launch is sure to be submitted; the others have to beat it.
    Restart();
    FinishARun();
    const int score = Players().m_Me->GetHighscore("Main");
    ASSERT_GT(score, 0);
    ExpectInTheViews(score);

    Restart();
    FinishARun();
    // No login button was pressed in this launch, so the sign-in has been remembered. The view
    // must also still show the score of the launch before, whatever this run brought. The next
    // press of the same button signs out.
    EXPECT_TRUE(cNativeSocial::g_Agent->IsLoggedIn());
    ExpectInTheViews(score);
    Press("NATIVE_SERVICE_LOGIN");
    Play("wait 0.1");
    EXPECT_FALSE(cNativeSocial::g_Agent->IsLoggedIn());
}

TEST_F(GameServices, TheScoresViewShowsWhereThePlayerStandsOnTheServicesBoard) {
    FinishARun();
    Press("GAME_RESULT_SETTINGS");
    Press("SHOW_LEADERBOARDS");
    Play("until overlay leaderboard\n wait 0.2");
    std::vector<std::string> shown;
    for (const Ref<cAvatarDisplay>& row : Object::Find("Standing")->GetAllInChildren<cAvatarDisplay>())
        shown.push_back(row->m_Rank->GetText() + " " + row->m_PlayerName->GetText() + " " + row->m_Score->GetText());
    EXPECT_THAT(shown, ElementsAre("1 Me " + std::to_string(Players().m_Me->GetHighscore("Main"))));
    // The run was made before signing in, so the list below is empty, and says so without denying the row.
    const Ref<Object> empty = Object::Find("Overlay_LEADERBOARD")->FindChild("Empty");
    ASSERT_TRUE(empty && empty->IsActive());
    EXPECT_EQ(empty->GetInChildren<Text>()->GetText(),
              "Your best so far is above. Your best runs from now on will show up here!");
}

TEST_F(GameServices, AMalformedSignInFailsAndChangesNoPlayer) {
    int failures = 0;
    cNativeSocialManager::OnAuthenticatedFailed.Add(this, [&failures] { ++failures; });
    for (const char* payload : {"", "id,name", "id,Lee, Sam,", "id,name,not base64!", ",name,"})
        Messages::Send(platform::GameServices::LISTENER, "onAuthenticationSuccess", payload);
    // Five payloads, five failures: none may be dropped in silence or reported twice.
    EXPECT_EQ(failures, 5);
    EXPECT_FALSE(cNativeSocial::g_Agent->IsLoggedIn());
    EXPECT_FALSE(Players().IsConnectedToSocialService(SOCIAL_NATIVE));
    EXPECT_THROW(cGameCenterManager::m_Instance->becomeAgent(), std::logic_error);
}

TEST_F(GameServices, AScoreReportIsTakenWholeOrNotAtAll) {
    cGameCenterManager& service = *cGameCenterManager::m_Instance;
    // Asks for the scores first, so that a request is under way when the answer comes. The service
    // must be free again even after a rejected payload, or one bad answer would hold up later
    // requests.
    const auto report = [&service](const char* payload) {
        service.GetLeaderboardScores(service.GetLeaderboardWithName("Main", false, {}));
        Messages::Send("GameCenterManager", "onGetScoresSuccess", payload);
        EXPECT_FALSE(service.IsBusy());
    };
    service.AddLeaderboard("board", "Main", NativeSocialAgent::ePlayerScope::COLLECTION_GLOBAL, {});
    Messages::Send("GameCenterManager", "onAuthenticationSuccess", "me,Kim,false,");

    // The first payload has a good entry for Ann followed by one whose score is no number, the
    // second ends one field short, and the third names a board that was not added. Ann must not
    // get in through any of them.
    for (const char* payload :
         {"board,,,7,a,Ann,90,1,0,b,Bo,lots,2,0", "board,,,7,a,Ann,90,1", "other,,,7,a,Ann,90,1,0"})
        report(payload);
    EXPECT_TRUE(Players().m_GlobalSocialPlayers.empty());

    // The fourth field is the player's own rank, 7. Then come five fields for each entry, starting
    // with id, name, score and rank. Two entries and the player make 3, and index 1 is Bo with
    // rank 2.
    report("board,,,7,a,Ann,90,1,0,b,Bo,80,2,0");
    bool meAtTheEnd = false;
    EXPECT_EQ(Players().GetNumberOfGlobalNativeSocialPlayers(meAtTheEnd), 3);
    EXPECT_TRUE(meAtTheEnd);
    EXPECT_EQ(Players().GetPlayerAtIndexForGlobalNativeService(1)->GetRank("Main", 0), 2);
    EXPECT_EQ(Players().GetMyGlobalRank(), 7);
    EXPECT_FALSE(service.GetLeaderboardWithName("Main", false, {})->CanLeaderboardBeRefreshed());
}

TEST_F(GameServices, TheLoginLabelFollowsTheSignIn) {
    Object& object = Object::Create("Label");
    // The right side of an assignment is evaluated first, so the Text is added to the object
    // before the login display and then stored in its field. The reference stays on that same Text
    // for the whole test.
    const Text& text = *(object.Add<cNativeSocialLoginStatusDisplay>().m_RichLoginTextComponent = object.Add<Text>());
    // Asked for while signed out, the achievements lead to a sign-in and not to the view, so no
    // overlay is expected and the label changes to "Open".
    cNativeSocial::g_Agent->ShowAchievements();
    Play("wait 0.6\nexpect overlay == none");
    EXPECT_EQ(text.GetText(), "Open");
    cNativeSocial::g_Agent->DoLogOutButtonAction();
    Play("wait 0.6");
    EXPECT_EQ(text.GetText(), "Log In");
}

cLeaderboardDisplay& AddGlobalLeaderboard(const Template& row) {
    Object& list = Object::Create("List");
    // The fields are set in the same BuildTogether() call that adds the component, so the display
    // is not left half configured when the step ends.
    BuildTogether([&] {
        auto& display = list.Add<cLeaderboardDisplay_GlobalNative>();
        display.m_SocialTypes = {SOCIAL_NATIVE};
        display.m_UseAutoLayout = true;
        display.m_ItemTemplate = row;
    });
    return *list.Get<cLeaderboardDisplay>();
}

TEST_F(GameServices, TheGlobalLeaderboardKeepsTheServicesRanksAndEndsWithMe) {
    cLeaderboardDisplay& display =
        AddGlobalLeaderboard({"Row", [](Object& object) {
                                  auto& row = object.Add<cAvatarDisplay>();
                                  // Goes over the addresses of the three fields, so that each gets
                                  // a label on a child object of its own.
                                  for (Ref<Text>* label : {&row.m_Rank, &row.m_PlayerName, &row.m_Score})
                                      *label = object.AddChild("Label").Add<Text>();
                              }});
    const auto shown = [&] {
        display.RequestRefresh(true);
        Play("wait 0.1");
        std::vector<std::string> rows;
        for (const auto& row : display.GetItemParent().GetAllInChildren<cAvatarDisplay>())
            rows.push_back(row->m_Rank->GetText() + " " + row->m_PlayerName->GetText() + " " + row->m_Score->GetText());
        return rows;
    };
    Players().UpdateMyScore(40, "Main", 0, 0);
    EXPECT_THAT(shown(), ElementsAre("1 Me 40"));

    Players().AddSocialPlayer(SOCIAL_NATIVE, {{"id", "me"}}, true);
    // The service's ranks are shown as given: 3 and 12 are not renumbered to 1 and 2. The digit at
    // the end of the name does not reach the row, and 9000 gets its separator.
    Players().AddNativeGlobalPlayer("a", "WaitingForName7")->SetScore(9000, "Main", 0, 0, 3, true, false);
    Players().SetMyGlobalRank(12);
    EXPECT_THAT(shown(), ElementsAre("3 Waiting For Name 9,000", "12 Me 40"));
}

TEST_F(GameServices, ALeaderboardStopsAtTheFirstRowThatItCannotMake) {
    // The row object is made before it is found to have no cAvatarDisplay, so one child remains
    // and no further row is tried. An empty template yields no object, so the count is 0.
    EXPECT_EQ(AddGlobalLeaderboard({"NoRow", [](Object&) {}}).GetItemParent().ChildCount(), 1);
    EXPECT_EQ(AddGlobalLeaderboard({}).GetItemParent().ChildCount(), 0);
    EXPECT_TRUE(Logged("Item Template is null"));
}

TEST_F(GameServices, ScoresOnlyImproveAndWeeksRollOn) {
    Players().m_LeaderboardModes.push_back(
        {.m_LeaderboardName = "Weekly", .m_IsWeeklyTournament = true, .m_HistoryLength = 3});
    cSocialPlayer player(SOCIAL_FACEBOOK, "a", "Sam", "Lee", nullptr);
    EXPECT_EQ(player.SetScore(100, "Main", 0, 0, 5, true, false), HIGHSCORE_UPDATED);
    EXPECT_EQ(player.SetScore(50, "Main", 0, 0, 7, true, false), NO_CHANGE);
    // 500 would beat the 100 already held, but it is given for week 1, and "Main" does not take
    // it.
    EXPECT_EQ(player.SetScore(500, "Main", 1, 0, 1, true, false), NO_CHANGE);
    EXPECT_EQ(player.SetScore(40, "Weekly", 0, -1, -1, false, true), SCORE_UPDATED);
    EXPECT_EQ(player.GetScore("Weekly", 0), 0);

    // Weeks 0, 1 and 2 get 30, 20 and 10. Moving from week 4 to week 6 shifts them by two places:
    // 30 goes from index 0 to index 2, 20 and 10 fall out of the history of 3, and the two newest
    // weeks start empty.
    for (int week = 0; week < 3; ++week)
        player.SetScoreFromExternalSource(30 - 10 * week, "Weekly", week, -1, -1, false, true);
    player.SetLastProcessedWeek(4);
    player.MoveAlongWeeklyScores("Weekly", 6);
    EXPECT_EQ(player.m_PlayerScores["Weekly"], (std::vector<cSocialPlayerScores>{{}, {}, {30}}));
}

TEST_F(GameServices, TwoPlayersWhoAreOnePersonMerge) {
    Players().AddSocialPlayer(SOCIAL_NATIVE, {{"id", "n"}, {"username", "Sam"}}, false);
    Players().AddSocialPlayer(SOCIAL_FACEBOOK, {{"id", "f"}, {"installed", "TRUE"}}, false);
    Players().AddSocialPlayer(SOCIAL_FACEBOOK, {{"id", "stranger"}, {"installed", "yes"}}, false);
    const Ref<cSocialPlayer> twin = Players().GetSocialPlayerWithID("f", false);
    twin->SetScore(70, "Main", 0, -1, -1, true, false);
    // The twin's own id is "f"; adding "n", the id of the native player, is what marks the two as
    // one person.
    twin->AddAdditionalSocialID("n");

    Players().HasDownloadedDataFromDatabase();
    // The merge destroys the twin, and a Ref to a destroyed player tests as false. The survivor
    // answers to "f" and has taken over the 70.
    EXPECT_FALSE(twin);
    ASSERT_EQ(Players().GetNumberOfSocialPlayers(), 2);
    EXPECT_EQ(Players().GetSocialPlayerWithID("f", SOCIAL_NATIVE)->GetHighscore("Main"), 70);
}

TEST_F(GameServices, AMergeKeepsTheBetterBestScoreThatNoRunOfTheHistoryHolds) {
    // The best of all time came in a week that the history no longer holds, on either account.
    const std::vector<std::pair<int, int>> bests = {{400, 900}, {900, 400}};
    // Both directions are needed, because a merge that kept the best of one fixed side would still
    // pass one of them. The ids carry the native best, as in n400 with f400, so the two pairs stay
    // apart.
    for (const auto& [nativeBest, twinBest] : bests) {
        const std::string native = "n" + std::to_string(nativeBest);
        const std::string other = "f" + std::to_string(nativeBest);
        Players().AddSocialPlayer(SOCIAL_NATIVE, {{"id", native}, {"username", "Sam"}}, false);
        Players().AddSocialPlayer(SOCIAL_FACEBOOK, {{"id", other}, {"installed", "TRUE"}}, false);
        Players().GetSocialPlayerWithID(native, false)->SetHighscore(nativeBest, "Main", -1, -1);
        const Ref<cSocialPlayer> twin = Players().GetSocialPlayerWithID(other, false);
        twin->SetScore(70, "Main", 0, -1, -1, true, false);
        // Set after the run of 70, so the twin's best stands above the only run in its history.
        // The native account has a best and no run.
        twin->SetHighscore(twinBest, "Main", -1, -1);
        twin->AddAdditionalSocialID(native);
    }

    Players().HasDownloadedDataFromDatabase();
    for (const auto& [nativeBest, twinBest] : bests) {
        const Ref<cSocialPlayer> merged =
            Players().GetSocialPlayerWithID("f" + std::to_string(nativeBest), SOCIAL_NATIVE);
        ASSERT_TRUE(merged) << nativeBest;
        // The 900 comes from the twin in the first pair and from the native player in the second.
        // The run of 70 has to survive as well, so the best score cannot simply be worked out from
        // the merged history.
        EXPECT_EQ(merged->GetHighscore("Main"), 900) << nativeBest << " merged with " << twinBest;
        EXPECT_EQ(merged->GetScore("Main", 0), 70) << nativeBest;
    }
}

} // namespace
