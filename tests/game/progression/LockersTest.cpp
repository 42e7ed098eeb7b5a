/*
 * Plays the locker game with scripted input: six televisions hide two characters, three tapes open
 * three of them, and three alike win. Open() starts a game and sorts the televisions by content,
 * so a test can win or lose by the ones it taps. A loss leads on to a video that earns one more
 * tape. Saved stats decide how later games turn out, which is why the fixture and some tests set
 * them before play.
 */
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cLocker.h"
#include "game/progression/cLockerManager.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "platform/localisation/Localisation.h"
#include "support/ScriptTest.h"
#include "ui/cUIManager.h"

#include <map>

using namespace engine;

namespace {

using eStats = cSaveDataComponent_Stats::eStats;

/// A player past the first game, which is always won, who can see what the dark televisions hold.
class Lockers : public ScriptTest {
protected:
    Lockers() {
        SkipTutorials();
        Play("until buttons TITLE_SCREEN_PLAY");
        // With one game on record the next is not the first, so Lose() is able to lose it.
        SetSaved(eStats::LOCKER_GAMES_PLAYED, 1);
    }

    static cLockerManager& Game() { return *Hub()->m_LockerManager; }

    // Puts a test at a chosen point in the player's history, such as two losses in a row, without
    // playing the games that lead there.
    static void SetSaved(eStats stat, float value) {
        Hub()->m_SaveDataStats()->SetTempStat(stat, value, true);
        Hub()->m_SaveDataStats()->SetTempStat(stat, 0, false);
    }

    /// The line under the title, which after the last tape says how the game went.
    static void ExpectDescription(std::string_view term) {
        EXPECT_EQ(Game().m_NumLockers->GetText(), term.empty() ? "" : platform::Localisation::Get(term));
    }

    static int Losses() {
        return Hub()->m_SaveDataStats()->GetStatAsInt(eStats::LOCKER_GAMES_SINCE_WIN,
                                                      cSaveDataComponent_Stats::eStatType::SAVE_STAT);
    }

    /// Sorts the televisions into the two characters' threes.
    void Open() {
        Play("until buttons TITLE_SCREEN_PLAY\n give currency_tapes 3");
        // The game state is started directly instead of through a title button, so the title page
        // has to be hidden by hand.
        Hub()->m_UIManager->HidePage(cPage::ePage::TITLE_SCREEN);
        Hub()->m_GameManager->StartState(cGameManager::eState::LOCKER_SCREEN_DISPLAY_TITLE_SCREEN);
        Play("wait 5");
        ASSERT_TRUE(Game().PlayerCanTouch());
        m_One.clear();
        m_Other.clear();
        // Contents are compared with those of the first television, so m_One[0] is always
        // m_Lockers[0]. If the six hold A B B A A B, m_One gets 0, 3 and 4, and m_Other gets 1, 2
        // and 5.
        for (const auto& locker : Game().m_Lockers)
            (locker->GetContent() == Game().m_Lockers[0]->GetContent() ? m_One : m_Other).push_back(locker);
        ASSERT_EQ(m_One.size(), m_Other.size());
    }

    // Waits after each tap, so a short wait lets the next tap arrive while the tape is still on
    // its way.
    void Tap(std::initializer_list<Ref<cLocker>> lockers, float wait = 1) {
        for (const auto& locker : lockers) {
            const Vec3 point = Hub()->m_UIManager->m_UICamera->WorldToViewport(locker->GetObject().Position());
            // The script counts height from the top and the viewport from the bottom, so a
            // television at 0.75 is tapped at 0.25.
            Play(fmt::format("tap {} {}\n wait {}", point.x, 1 - point.y, wait));
        }
    }

    void Lose() {
        Open();
        // Two of one character and one of the other use up the three tapes without three alike.
        Tap({m_One[0], m_Other[0], m_One[1]});
        Play("until buttons LOCKER_WATCH_AD\n expect tapes == 0");
    }

    // Needs the lost game that Lose() leaves, with the video button showing. Waiting for the
    // overlay to come and then go keeps the script from taking the time before the video for its
    // end.
    void WatchVideo() {
        Play("press LOCKER_WATCH_AD\n until overlay advert\n until overlay none\n until tapes 1\n wait 1");
    }

    /// As the window passes the key on.
    static void Press(std::string_view key) {
        constexpr int FINGER = -2;
        if (key == "enter") {
            Input::PressEnter();
        } else if (key == "space") {
            Input::PressSpace(FINGER);
            Input::ReleaseSpace(FINGER);
        } else {
            // A key that is not listed makes at() throw, so a misspelt arrow cannot pass
            // unnoticed.
            const std::map<std::string_view, Vec2> arrows{
                {"right", {1, 0}}, {"left", {-1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
            Input::PressArrow(arrows.at(key), FINGER);
        }
    }

    /// The chosen television, and the only one that is marked.
    static void ExpectChosen(int chosen) {
        EXPECT_EQ(Game().GetChosenLocker(), chosen);
        // With -1 no index matches, so every mark must be off.
        for (int index = 0; index < std::ssize(Game().m_Lockers); ++index)
            EXPECT_EQ(Game().m_Lockers[index]->m_Choice->IsActive(), index == chosen) << "television " << index;
    }

    /// Each arrow in turn, and the television chosen after it.
    void ExpectArrows(const std::vector<std::pair<const char*, int>>& steps) {
        for (const auto& [key, chosen] : steps) {
            SCOPED_TRACE(key);
            Press(key);
            Play("wait 0.1");
            ExpectChosen(chosen);
        }
    }

    std::vector<Ref<cLocker>> m_One, m_Other;
};

/// Played with Enter, or with space.
class LockerKeys : public Lockers, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, LockerKeys, testing::Values("enter", "space"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_P(LockerKeys, TheArrowsChooseAmongTheDarkTelevisionsAndTheKeyPlaysAWholeGame) {
    Open();
    ExpectChosen(0);
    // Televisions 0, 2 and 4 share a column. Up from 0 wraps to 4, down from 4 wraps back to 0,
    // and left from 0 wraps round to the last one, 5.
    ExpectArrows({{"right", 1}, {"left", 0}, {"up", 4}, {"down", 0}, {"left", 5}});
    // No arrow went on to be a swipe, which would have ended on a television.
    Play("wait 1");
    EXPECT_EQ(Game().GetOpenLockerCount(), 0);

    Press(GetParam());
    Play("wait 1.5\n expect tapes == 2");
    EXPECT_TRUE(Game().m_Lockers[5]->IsLockerOpen());
    // After 5 is played the choice moves on past the end and starts again at 0.
    ExpectChosen(0);
    // A click plays as before, and the choice leaves the television that it played.
    Tap({Game().m_Lockers[0]}, 1.5f);
    EXPECT_TRUE(Game().m_Lockers[0]->IsLockerOpen());
    ExpectChosen(1);
    // Up and down keep to the column, past a television already played.
    ExpectArrows({{"left", 4}, {"down", 2}, {"up", 4}});

    Press(GetParam());
    Play("wait 1.5\n expect tapes == 0");
    EXPECT_EQ(Game().GetState(), cLockerManager::eState::RESULTS);
    EXPECT_EQ(Game().GetOpenLockerCount(), 3);
    EXPECT_TRUE(Game().m_Lockers[4]->IsLockerOpen());
    ExpectChosen(-1);
    // The game is over, and an arrow is a swipe again.
    Press("right");
    Play("wait 0.02");
    // During the game the arrows only moved the choice; here the same key has to start a simulated
    // touch.
    EXPECT_TRUE(Input::GetTouch());
}

TEST_F(Lockers, AfterALossEnterWatchesTheVideoAndPlaysTheTapeThatItWins) {
    Lose();
    Press("enter");
    Play("until overlay advert\n until overlay none\n until tapes 1\n wait 1");
    const int chosen = Game().GetChosenLocker();
    ASSERT_GE(chosen, 0);
    EXPECT_FALSE(Game().m_Lockers[chosen]->IsLockerOpen());
    Press("enter");
    // The tape from a first video wins on any television, so this ends on the unlock page
    // whichever one was chosen.
    Play("until pages SHARE_CHARACTER_UNLOCK\n expect tapes == 0");
    EXPECT_TRUE(Game().m_Lockers[chosen]->IsLockerOpen());
    // Leaving the lockers gives the arrows back to the tricks.
    Play("wait 1\n expect pages lacks LOCKER_SCREEN");
    Press("left");
    Play("wait 0.02");
    EXPECT_TRUE(Input::GetTouch());
}

TEST_F(Lockers, TwoKeysBetweenTwoFramesAreAnsweredInTheOrderTyped) {
    // The key, and which television it plays.
    const std::pair<std::vector<const char*>, int> orders[]{{{"enter", "right"}, 0}, {{"right", "enter"}, 1}};
    for (const auto& [keys, played] : orders) {
        SCOPED_TRACE(keys.front());
        Open();
        ExpectChosen(0);
        // No frame runs between the two keys, so both wait for the same update. Enter first plays
        // 0 before the choice moves; right first moves it to 1, which is then played.
        for (const char* key : keys)
            Press(key);
        Play("wait 1.5");
        EXPECT_TRUE(Game().m_Lockers[played]->IsLockerOpen());
        EXPECT_EQ(Game().GetOpenLockerCount(), 1);
        // As the page's leave button does, which shows only once the game is over.
        Hub()->m_GameManager->StartState(cGameManager::eState::LOCKER_LEAVE);
    }
}

TEST_F(Lockers, ATapeIsSpentOnlyOnADarkTelevisionWhileNoOtherIsFlying) {
    Open();
    // After 0.1 seconds the first tape is still flying, so the tap on m_One[1] must be refused.
    // The tap on m_One[0] comes a second later and finds it open, and the one near the top edge
    // meets no television. One tape of three is gone.
    Tap({m_One[0]}, 0.1f);
    Tap({m_One[1], m_One[0]});
    Play("tap 0.5 0.02\n wait 1\n expect tapes == 2");
    EXPECT_EQ(Game().GetOpenLockerCount(), 1);
}

TEST_F(Lockers, TheGameAfterThreePlainLossesCannotBeLost) {
    // A game lost without a video adds two to the count, hence 2, 4 and 6 after three of them.
    for (const int losses : {2, 4, 6}) {
        Lose();
        ExpectDescription("UI/LockerScreen/BetterLuckNextTime");
        EXPECT_EQ(Losses(), losses);
        Play("press LOCKER_SCREEN_LEAVE");
    }
    Open();
    // The same mixed taps that lost the three games before must now win and clear the count.
    Tap({m_One[0], m_Other[0], m_One[1]});
    Play("expect owned == 2");
    EXPECT_EQ(Losses(), 0);
}

TEST_F(Lockers, TheFirstVideoEverWinsWhicheverTelevisionIsChosen) {
    Lose();
    const std::string leader = m_One[0]->GetContent()->m_StoreItemID;
    WatchVideo();
    // Lose() opened two of m_One and one of m_Other. This tap would make it two against two, yet
    // the character that was ahead has to win, so the content must give way to the result.
    Tap({m_Other[1]});
    Play("until pages SHARE_CHARACTER_UNLOCK\n expect tapes == 0\n expect character == " + leader);
    ExpectDescription("UI/LockerScreen/DescriptionWon");
}

TEST_F(Lockers, TheTapeThatAVideoWinsPopsUpAndShrinksIntoItsSlot) {
    Lose();
    Play("press LOCKER_WATCH_AD\n until overlay advert\n until overlay none");
    const Ref<Object> tape = Object::Find("WonTape");
    const Object& slot = *Game().m_CollectedTapes.at(0);
    // Only x and y are compared, so a difference in depth between tape and slot does not count.
    const auto gap = [&] { return glm::distance(Vec2(tape->Position()), Vec2(slot.Position())); };
    ASSERT_TRUE(tape->IsActive());
    const float start = gap();
    float last = start;
    // Stops after 100 steps, 5 seconds of play, if the tape never goes away. The gap is read
    // before each wait, so last holds the value from when the tape was still showing.
    for (int step = 0; step < 100 && tape->IsActive(); ++step) {
        last = gap();
        Play("wait 0.05");
    }
    EXPECT_FALSE(tape->IsActive());
    EXPECT_LT(last, start / 10);
    EXPECT_TRUE(slot.IsActiveSelf());
    Play("expect tapes == 1");
}

TEST_F(Lockers, ALaterVideoCanLoseAgainAndIsOfferedOnlyOnce) {
    // Marks the first video as already used, so its certain win does not apply.
    SetSaved(eStats::VIDEO_LOCKER, 1);
    Lose();
    // Closing the video early earns no tape, but the offer has to come back.
    Play("press LOCKER_WATCH_AD\n until buttons OVERLAY_CLOSE\n press OVERLAY_CLOSE\n until buttons LOCKER_WATCH_AD");
    Play("wait 1\n expect tapes == 0");
    WatchVideo();
    Tap({m_Other[1]});
    Play("until buttons LOCKER_SCREEN_LEAVE\n expect buttons lacks LOCKER_WATCH_AD\n expect owned == 1");
    ExpectDescription("UI/LockerScreen/BetterLuckNextTime");
    // The loss before the video counted two, and losing again with the tape it won adds one.
    EXPECT_EQ(Losses(), 3);
    Play("back\n until state TITLE_SCREEN_MENU");
}

TEST_F(Lockers, ADuplicateStaysOnThePageAndEndsTheRunOfLosses) {
    SetSaved(eStats::LOCKER_GAMES_SINCE_WIN, 2);
    Open();
    // Owning the character before the three taps makes the win a duplicate: the owned count stays
    // at 2 and no unlock page opens, but the losses are still cleared.
    Play("give " + m_One[0]->GetContent()->m_StoreItemID + " 1");
    Tap({m_One[0], m_One[1], m_One[2]});
    Play("until buttons LOCKER_SCREEN_LEAVE\n expect pages lacks SHARE_CHARACTER_UNLOCK\n expect owned == 2");
    EXPECT_EQ(Losses(), 0);
}

} // namespace
