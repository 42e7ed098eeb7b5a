/*
 * Checks how pages come and go and which of them gets a press, a tap or a key. Tests show and hide
 * pages directly or through buttons, run frames or seconds for the transitions, and then ask the
 * event system which controls are live. A page counts as active from Show until its way out is
 * over, but its buttons work only between the transitions, so most tests settle before they press.
 * Time scale, pause and input modes are global and are read back as part of the result.
 */
#include "engine/core/Application.h"
#include "engine/core/EnumName.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/cInputManager.h"
#include "scenes/pages/PageKit.h"
#include "support/GameTest.h"
#include "ui/cUIManager.h"

using namespace engine;

namespace {

class PageTest : public GameTest {
protected:
    static cUIManager& Ui() { return *Hub()->m_UIManager; }
    static cPage& Page(ePage id) { return *Ui().TryGetPage(id); }

    // Asks the event system and not the button, so a button that is covered or in transition
    // counts as one that cannot be pressed.
    static bool CanPress(eButton id) {
        return std::ranges::any_of(EventSystem::LiveControls(), [id](const EventSystem::LiveControl& live) {
            return live.control->GetObject().Name() == EnumName(id);
        });
    }

    void PressBack() {
        Input::PressBack();
        RunFrames();
    }
};

} // namespace

TEST_F(PageTest, ButtonsAnswerOnlyBetweenTheTwoTransitionsEvenWhileTimeStandsStill) {
    LaunchSeasoned();
    // Transitions must not depend on game time, since pages also open over a frozen ride.
    Time::SetScale(0);
    cPage& credits = Page(ePage::CREDITS_SCREEN);
    credits.Show();
    // After 0.2 s the page is still coming in; after 0.4 s it is there.
    RunSeconds(0.2f);
    EXPECT_TRUE(Ui().IsTransitioning());
    EXPECT_FALSE(CanPress(eButton::CREDITS_SCREEN_LEAVE));

    RunSeconds(0.2f);
    EXPECT_TRUE(CanPress(eButton::CREDITS_SCREEN_LEAVE));
    EXPECT_FALSE(CanPress(eButton::TITLE_SCREEN_PLAY)) << "the pop-up's shade covers the title";

    // From here the page is still active but deaf: the button dies at once, the page only when the
    // transition ends.
    credits.Hide();
    EXPECT_TRUE(credits.IsPageActive());
    EXPECT_FALSE(CanPress(eButton::CREDITS_SCREEN_LEAVE)) << "a double click must not act twice";
    RunSeconds(0.3f);
    EXPECT_FALSE(credits.IsPageActive());
    EXPECT_TRUE(CanPress(eButton::TITLE_SCREEN_PLAY));
}

TEST_F(PageTest, AButtonWithNoActionOfItsOwnWaitsForItsPageToComeIn) {
    LaunchSeasoned();
    // Looks for the control by its object's name, as this button has no action id of its own.
    const auto canChoose = [] {
        return std::ranges::any_of(EventSystem::LiveControls(), [](const EventSystem::LiveControl& live) {
            return live.control->GetObject().Name() == "CHARACTER_EQUIP";
        });
    };
    Press(eButton::CHARACTER_SELECT_ENTER);
    int frames = 0;
    // The frame in the initializer lets the press take effect; without it the loop could end
    // before the page has begun to slide.
    for (RunFrames(); Page(ePage::CHARACTER_SELECT).IsTransitioningIn(); RunFrames(), ++frames)
        EXPECT_FALSE(canChoose()) << "frame " << frames << " of the riders sliding in";
    // Guards against a slide so short that the loop checked next to nothing.
    EXPECT_GT(frames, 5);
    RunSeconds(0.2f);
    EXPECT_TRUE(canChoose());
}

TEST_F(PageTest, TheLastOfAnyRunOfShowsAndHidesWins) {
    LaunchSeasoned();
    // A show counts only if the page was hidden or on its way out. In "SS" the second adds
    // nothing, so 1; in "SHS" the hide between them makes it 2, even though no frame ran.
    cPage& credits = Page(ePage::CREDITS_SCREEN);
    // Show, Hide, and a dot for a frame; with how many of the shows count.
    const std::vector<std::pair<std::string, int>> cases{
        {"SS", 1}, {"SH", 1}, {"SHS", 2}, {"S.H.S.S", 2}, {"S...H..SH", 2}, {"HH", 0},
    };
    for (const auto& [steps, shows] : cases) {
        SCOPED_TRACE(steps);
        // The count runs on through all the cases, so each one compares with its own start.
        const int before = credits.GetShownCount();
        for (const char step : steps)
            step == 'S' ? credits.Show() : step == 'H' ? credits.Hide() : RunFrames();
        RunSeconds(0.5f);
        EXPECT_FALSE(credits.IsInTransition());
        EXPECT_EQ(credits.IsPageActive(), steps.back() == 'S');
        EXPECT_EQ(CanPress(eButton::CREDITS_SCREEN_LEAVE), steps.back() == 'S');
        EXPECT_EQ(credits.GetShownCount() - before, shows);
        // Leaves the page hidden for the next case, whichever way this one ended.
        credits.Hide();
        Settle();
    }
}

// During a ride touches steer and several fingers count, so the event system is off. Any other
// page needs its buttons, and showing one turns both settings round.
TEST_F(PageTest, TheHudTurnsTheEventSystemOffUntilAnotherPageIsShown) {
    LaunchSeasoned();
    StartRide();
    EXPECT_FALSE(EventSystem::IsOn());
    EXPECT_TRUE(Input::IsMultiTouch());
    Ui().ShowPage(ePage::CREDITS_SCREEN);
    RunFrames();
    EXPECT_TRUE(EventSystem::IsOn());
    EXPECT_FALSE(Input::IsMultiTouch());
}

TEST_F(PageTest, TheBackKeyClosesTheTopPageAndQuitsOnlyFromTheBareTitle) {
    LaunchSeasoned();
    Ui().ShowPage(ePage::SETTINGS_SCREEN);
    // Comes before the settings have had a frame to open; they must still be there at the end of
    // the first half.
    PressBack();
    Settle();
    Press(eButton::CREDITS_SCREEN_ENTER);
    Settle();
    PressBack();
    Settle();
    EXPECT_FALSE(IsShown(ePage::CREDITS_SCREEN));
    EXPECT_TRUE(IsShown(ePage::SETTINGS_SCREEN));
    EXPECT_FALSE(Application::IsQuitting());

    // With this page gone nothing lies over the title, and only then does back quit.
    Ui().HidePage(ePage::SETTINGS_SCREEN);
    Settle();
    PressBack();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(PageTest, AMissingPageAndASecondOneOfAnIdAreReported) {
    LaunchSeasoned();
    Ui().ShowPage(ePage::NOT_SET);
    EXPECT_TRUE(Logged("[ShowPage] Page NOT_SET doesn't exist in the scene!"));

    // Compared by address below: the page registered first must keep the id, not the newcomer.
    const cPage* first = &Page(ePage::CREDITS_SCREEN);
    BuildTogether([] { PageKit().Popup(ePage::CREDITS_SCREEN); });
    EXPECT_TRUE(Logged("CREDITS_SCREEN is registered already"));
    EXPECT_EQ(&Page(ePage::CREDITS_SCREEN), first);
}

TEST_F(PageTest, ATapOnTheTitleCountsOnlyOnFreeSpace) {
    LaunchSeasoned();
    cTapToPlay& tap = *Page(ePage::TITLE_SCREEN).GetObject().GetInChildren<cTapToPlay>();
    const auto centreOf = [](eButton id) {
        return Page(ePage::TITLE_SCREEN).TryGetButton(id)->GetObject().Get<RectTransform>()->ScreenRect().Centre();
    };
    // The free band runs from 120 up to but not including 1800. The points at its ends lie near
    // the left edge, clear of the buttons; the last one is inside the band but on a button.
    const std::vector<std::pair<Vec2, bool>> cases{
        {{5, 119}, false},
        {{5, 120}, true},
        {{5, 1799}, true},
        {{5, 1800}, false},
        {centreOf(eButton::TITLE_SCREEN_BOARD), false},
    };
    for (const auto& [point, counts] : cases)
        EXPECT_EQ(tap.TappedToPlay(point), counts) << point.y;

    // A button that is switched off no longer takes up space, so the same point now counts.
    Page(ePage::TITLE_SCREEN).TryGetButton(eButton::TITLE_SCREEN_BOARD)->GetObject().SetActive(false);
    EXPECT_TRUE(tap.TappedToPlay(centreOf(eButton::TITLE_SCREEN_BOARD)));
    // A page over the title blocks taps even at a height that counted before.
    Ui().ShowPage(ePage::PRIVACY_SCREEN);
    EXPECT_FALSE(tap.TappedToPlay({5, 900}));
}

TEST_F(PageTest, ATutorialCardFreezesTheRideUntilATapAfterItsDelay) {
    LaunchSeasoned();
    StartRide();
    // A whole tap, with frames for the game to act on it.
    const auto tap = [this] {
        Input::Press({540, 960});
        Input::Release({540, 960});
        RunFrames(4);
    };
    Ui().ShowPage(ePage::TUTORIAL_MOUNTAIN_GATE);
    Settle();
    // The card has come in but its delay is not over, so this tap must change nothing.
    tap();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsShown(ePage::GAME_TEXT));

    // These seconds pass for the card although the time scale is 0; otherwise it could never be
    // closed.
    RunSeconds(2);
    tap();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsShown(ePage::GAME_TEXT));
}

TEST_F(PageTest, EnterPressesTheMainButtonInFrontAndSpaceDoesSoWhereItSteersNothing) {
    constexpr int KEY = -2;
    // Presses one of the two keys for a frame and lets go. The release of space also runs after
    // Enter, when no space is down. Press and release must name the same id to belong together.
    const auto key = [this](bool space) {
        space ? Input::PressSpace(KEY) : Input::PressEnter();
        RunFrames();
        Input::ReleaseSpace(KEY);
        RunFrames(2);
    };
    LaunchSeasoned();
    // Space on the title is no longer a tap on free space but the same ride.
    key(true);
    // The steering check below needs a rider who is already under way.
    ASSERT_TRUE(RunUntil([] { return Game().m_State == eState::PLAYING; }));
    Settle();
    // Pressed without the helper, since the key must still be down when the input manager is
    // asked.
    Input::PressSpace(KEY);
    RunFrames(2);
    EXPECT_TRUE(Hub()->m_InputManager->IsPressed()) << "space steers the rider";
    Input::ReleaseSpace(KEY);
    RunFrames(2);

    // On a card with nothing to steer or spend, both keys do the same.
    for (const bool space : {true, false}) {
        Ui().ShowPage(ePage::TUTORIAL_MOUNTAIN_PLAYER_UNLOCK);
        Settle();
        key(space);
        Settle();
        EXPECT_FALSE(IsShown(ePage::TUTORIAL_MOUNTAIN_PLAYER_UNLOCK)) << "space " << space;
    }

    Crash();
    const int gems = Gems();
    // Continuing would cost gems, so space must leave both the purse and the page alone.
    key(true);
    EXPECT_EQ(Gems(), gems) << "space spends nothing";
    EXPECT_TRUE(IsShown(ePage::CONTINUE_SCREEN));
    Press(eButton::CONTINUE_SCREEN_EXIT);
    ASSERT_TRUE(RunUntil([] { return IsShown(ePage::GAME_RESULT); }));
    Settle();
    Ui().ShowPage(ePage::SETTINGS_SCREEN);
    Settle();
    // Two pages with a main button are open. Enter closes the settings in front and must not reach
    // the results behind.
    key(false);
    Settle();
    EXPECT_FALSE(IsShown(ePage::SETTINGS_SCREEN)) << "the page in front answers";
    EXPECT_TRUE(IsShown(ePage::GAME_RESULT));

    Ui().ShowPage(ePage::PRIVACY_SCREEN);
    Settle();
    // Consent needs a deliberate key or press, so space leaves this page open.
    key(true);
    Settle();
    EXPECT_TRUE(IsShown(ePage::PRIVACY_SCREEN)) << "space gives no consent";
}
