/*
 * Types on a simulated keyboard and checks which button, if any, answers. The tests mix two ways
 * of acting: the driver's script moves the game along and lets time pass, while Type puts keys in
 * directly between frames. Much depends on the moment, so the tests first assert that a button is
 * or is not drawn yet, then type, then wait for the effect. Each test begins on the title with the
 * tutorials done.
 */
#include "engine/input/Keys.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "support/Painted.h"
#include "support/ScriptTest.h"
#include "ui/cUIManager.h"

#include <initializer_list>

using namespace engine;
using ePage = cPage::ePage;
using eState = cGameManager::eState;

namespace {

/// A keyboard player who types as the window passes keys on: slowly, or several keys between two frames.
class Keys : public ScriptTest {
protected:
    // The tutorials are marked before the first frame runs, and the wait ends once the play button
    // can be used.
    Keys() {
        SkipTutorials();
        Play("until buttons TITLE_SCREEN_PLAY");
    }

    /// Each down and up, all before the next frame.
    static void Type(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            PressKey(key);
            ReleaseKey(key);
        }
    }

    /// Whether the canvas paints any of the button of that name now.
    static bool IsDrawn(std::string_view button) {
        // A button that does not exist counts as not drawn.
        const Ref<Object> object = Object::Find(button);
        return object && painted::Shows(*object);
    }

    static bool IsShown(ePage page) { return Hub()->m_UIManager->IsPageActive(page); }
    static eState State() { return Hub()->m_GameManager->m_State; }

    /// A ride that has scored a little, frozen by the pack that it found.
    void ToPackInRun() {
        // The gems pay for the pack later on, and the autopilot keeps the rider going until there
        // is a score.
        Play("give currency_gems 1000\n press TITLE_SCREEN_PLAY\n autopilot expert\n until rider PLAYING\n wait 2\n "
             "autopilot off");
        // Enters the state directly, so no pickup has to be found on the slope.
        Hub()->m_GameManager->StartState(eState::PREMIUM_PICKUP_ENTER);
        Play("until pages PREMIUM_CHARACTER_OFFER");
    }
};

TEST_F(Keys, AKeyPressesOnlyAButtonThatIsDrawn) {
    ToPackInRun();
    // The page has come in, and its buttons are still to pop up.
    Play("wait 0.35");
    // Without these two checks the keys below might come too late and prove nothing about hidden
    // buttons.
    ASSERT_FALSE(IsDrawn("PREMIUM_PURCHASE"));
    ASSERT_FALSE(IsDrawn("PREMIUM_RETURN"));
    Type({Key::ENTER});
    // One rider owned and the 1000 gems still there: Enter bought nothing.
    Play("wait 0.1\n expect owned == 1\n expect gems > 999");
    Type({Key::ESCAPE});
    Play("wait 0.1");
    EXPECT_TRUE(IsShown(ePage::PREMIUM_CHARACTER_OFFER)) << "the pack was declined before \"No thanks\" showed";

    Play("wait 1");
    ASSERT_TRUE(IsDrawn("PREMIUM_PURCHASE"));
    // The same key on the drawn button does buy, and the riders owned go from 1 to 2.
    Type({Key::ENTER});
    Play("until pages SHARE_CHARACTER_UNLOCK 2\n expect owned == 2\n wait 0.33");
    ASSERT_FALSE(IsDrawn("SHARE_CHARACTER_LEAVE"));
    Type({Key::ENTER});
    Play("wait 0.1");
    EXPECT_TRUE(IsShown(ePage::SHARE_CHARACTER_UNLOCK)) << "the new rider's page was left before it was drawn";
    Play("wait 1.5");
    // Once the button has popped up, Enter leaves the page and the frozen ride goes on.
    Type({Key::ENTER});
    Play("until state PLAYING 3");
}

TEST_F(Keys, EnterClaimsTheGiftOfPremiumRidersOnlyOnceItsButtonIsDrawn) {
    // Back from the free trial, which the gift follows.
    Play("pref prefs_key_premium_tutorial_complete 1");
    // Swaps the pages by hand, so the trial itself need not be played.
    Hub()->m_UIManager->HidePage(ePage::TITLE_SCREEN);
    Hub()->m_UIManager->ShowPage(ePage::TUTORIAL_PREMIUM_CHARACTERS_INFO);
    Play("until buttons PREMIUM_CHARACTER_INFO_LEAVE 2");
    // Taken before the page is left, so a gift paid too early would show.
    const int gems = Hub()->m_StoreManager()->GetItemBalance("currency_gems");
    Type({Key::ENTER});
    // Tries Enter at once and again a little later, both times before the claim button is drawn.
    for (const float wait : {0.0f, 0.2f}) {
        Play(fmt::format("wait {}", wait));
        ASSERT_FALSE(IsDrawn("PREMIUM_CLAIM_GEMS"));
        Type({Key::ENTER});
        Play("wait 0.05");
        EXPECT_EQ(Hub()->m_StoreManager()->GetItemBalance("currency_gems"), gems) << wait << " s after \"Got it\"";
    }
    Play("wait 1");
    Type({Key::ENTER});
    Play("wait 3");
    // The gift of 75 comes once, although Enter was typed twice before it: early keys are dropped,
    // not saved up.
    EXPECT_EQ(Hub()->m_StoreManager()->GetItemBalance("currency_gems"), gems + 75);
}

TEST_F(Keys, EnterInTheFirstFramesOfRidersChoosesNobody) {
    Play("press CHARACTER_SELECT_ENTER");
    const Ref<cPage> riders = Hub()->m_UIManager->TryGetPage(ePage::CHARACTER_SELECT);
    int frames = 0;
    // Types Enter before every frame of the slide, so no single frame can let a choice through.
    for (; riders->IsTransitioningIn(); ++frames) {
        Type({Key::ENTER});
        GetDriver().RunFrame();
    }
    // Had the page come in at once, the loop would have tested nothing.
    EXPECT_GT(frames, 0);
    // Gives a choice that was only delayed the time to show itself.
    Play("wait 0.5");
    EXPECT_EQ(State(), eState::CHARACTER_SELECT_DISPLAY);
    EXPECT_TRUE(IsShown(ePage::CHARACTER_SELECT));
}

// Escape on the bare title quits the game. Here Enter has already started the ride when Escape
// arrives, though no frame has run between them, so the second key must not be judged by the
// title.
TEST_F(Keys, ReturnThenEscapeInOneFrameStartsTheRideAndQuitsNothing) {
    Type({Key::ENTER, Key::ESCAPE});
    Play("wait 1");
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_NE(State(), eState::TITLE_SCREEN_MENU);
}

TEST_F(Keys, SpacesTypedOnTheResultsDoNotWaitForTheTitle) {
    Play("press TITLE_SCREEN_PLAY\n until buttons CONTINUE_SCREEN_EXIT\n press CONTINUE_SCREEN_EXIT\n until buttons "
         "GAME_RESULT_CONTINUE");
    // No frame runs between these, so all 40 presses arrive together. One may leave the results;
    // if the rest were kept, the title would take the next one and start a ride.
    for (int space = 0; space < 40; ++space)
        Type({Key::SPACE});
    Play("wait 3");
    EXPECT_EQ(State(), eState::TITLE_SCREEN_MENU);
    EXPECT_TRUE(IsShown(ePage::TITLE_SCREEN));
}

TEST_F(Keys, ASpaceHeldThroughACrashLetsTheWipeoutTakeClicks) {
    Play("press TITLE_SCREEN_PLAY\n until rider PLAYING");
    // Goes down while it steers the rider and stays down through the crash, so both pages that
    // follow must take their presses with the key still held.
    PressKey(Key::SPACE);
    Play("until buttons CONTINUE_SCREEN_EXIT 60\n press CONTINUE_SCREEN_EXIT\n until buttons GAME_RESULT_CONTINUE 3");
    ReleaseKey(Key::SPACE);
    // Letting go is not a press: the results must still be there a second later.
    Play("wait 1\n expect state == RUN_COMPLETE");
}

} // namespace
