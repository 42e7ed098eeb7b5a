/*
 * Plays the rider carousel, the board store with its goals, and the premium offer pages as a
 * player would, through short scripts of presses, waits and expectations. Where a script would
 * need a long ride, the tests write straight to the save record, the tweakables or the game state.
 * Balances change as soon as something is claimed or bought, while the counters on the pages
 * follow as the gems land, so the two are checked separately. Most numbers build on the five gems
 * that a new player starts with.
 */
#include "engine/core/EnumName.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "support/ScriptTest.h"
#include "ui/cGemsDisplay.h"
#include "ui/cUIManager.h"
#include "ui/screens/cCharacterSelectScreen.h"
#include "ui/screens/cGoalCalloutPopup.h"

using namespace engine;
using ePage = cPage::ePage;
using eTier = cSnowboardUnlockManager::eTier;
using eBoard = cSnowboardUnlockManager::eBoard;
using Player = cSaveDataComponent_Player;

namespace {

class CollectionScreens : public ScriptTest {
protected:
    CollectionScreens() { SkipTutorials(); }

    void ToTitle() { Play("until buttons TITLE_SCREEN_PLAY"); }

    /// A ride that has scored a little, frozen by the offer.
    void ToOfferInRun() {
        Play("press TITLE_SCREEN_PLAY\n autopilot expert\n until rider PLAYING\n wait 2\n autopilot off");
        Hub()->m_GameManager->StartState(cGameManager::eState::PREMIUM_PICKUP_ENTER);
        Play("wait 1.5");
    }

    // Waits for the entry button first, so it works straight after launch as well as from the
    // title, and looks the screen up once it is open.
    cCharacterSelectScreen& OpenCarousel() {
        Play("until buttons CHARACTER_SELECT_ENTER\n press CHARACTER_SELECT_ENTER\n wait 0.5");
        return *Object::Find<cCharacterSelectScreen>();
    }

    // The number printed on that page, which lags behind Gems() while gems are in flight.
    static std::string Counter(ePage page) {
        return Hub()->m_UIManager->TryGetPage(page)->GetObject().GetInChildren<cGemsDisplay>()->m_Text->GetText();
    }

    // Marks the board as earned but not yet claimed, without meeting its goal in play. Pages that
    // are already set up need a fresh Setup or opening to show it.
    static void Earn(eTier tier, eBoard board) {
        Player::Record().SetBoardUnlocked(tier, board, Player::eBoardState::UNCLAIMED, false);
    }

    // Translates a position in the rider list into the id that the script's "give" and "expect
    // character" take. An index outside the list throws.
    static std::string RiderId(int index) { return Hub()->m_CharacterManager->m_Characters.at(index).m_StoreItemID; }

    static int Gems() { return Hub()->m_StoreManager()->GetItemBalance("currency_gems"); }
};

TEST_F(CollectionScreens, EveryPageIdHasAPage) {
    ToTitle();
    for (int number = 0; number < static_cast<int>(ePage::NOT_SET); ++number) {
        const auto id = static_cast<ePage>(number);
        // A number whose name is just its own digits is a gap in the enum, and for those there
        // must be no page. NOT_SET ends the range and is not checked itself.
        const bool isMember = EnumName(id) != std::to_string(number);
        EXPECT_EQ(static_cast<bool>(Hub()->m_UIManager->TryGetPage(id)), isMember) << EnumName(id);
    }
}

// The carousel

TEST_F(CollectionScreens, TheCarouselStepsJumpsAndSnapsAndReopensOnTheChosenRider) {
    ToTitle();
    // Riders 0 and 7 are now the owned ones, so the "owned" arrows jump between them and the
    // select button shows where index % 7 is 0.
    Play("give " + RiderId(7) + " 1");
    const cCharacterSelectScreen& carousel = OpenCarousel();
    // Each move starts where the one before ended: 0, 1, 7, 6, 0. Dragging right at the first
    // rider springs back to 0, while a short drag left, 0.06 of the width, is enough to step to 1.
    const std::pair<const char*, int> moves[]{
        {"press CHARACTER_NEXT", 1},           {"press CHARACTER_NEXT_OWNED", 7}, {"press CHARACTER_PREVIOUS", 6},
        {"press CHARACTER_PREVIOUS_OWNED", 0}, {"drag 0.3 0.45 0.7 0.45", 0},     {"drag 0.55 0.45 0.49 0.45", 1},
        {"press CHARACTER_NEXT_OWNED", 7},
    };
    for (const auto& [move, index] : moves) {
        Play(std::string(move) + "\n wait 2");
        EXPECT_EQ(carousel.GetCurrentCharacter(), index) << move;
        // The label counts from one, so index 7 reads as 8 out of 39.
        EXPECT_EQ(carousel.m_CharacterCount->GetText(), fmt::format("{}\\39", index + 1)) << move;
        EXPECT_EQ(carousel.m_SelectButton->GetObject().IsActive(), index % 7 == 0) << move;
    }

    // Rider 7 is the last owned one, so there is nothing further to jump to. Equipping closes the
    // page, and reopening it must start from the chosen rider rather than from 0.
    Play("expect buttons lacks CHARACTER_NEXT_OWNED\n press CHARACTER_EQUIP\n until buttons TITLE_SCREEN_PLAY 2");
    Play("expect character == " + RiderId(7));
    EXPECT_EQ(OpenCarousel().GetCurrentCharacter(), 7);
}

TEST_F(CollectionScreens, AHeldArrowWaitsThenRunsToTheEndAndLetsGo) {
    cCharacterSelectScreen& carousel = OpenCarousel();
    // The matching pointer-up is never sent. After 0.7 seconds the hold has made a single step;
    // within four more it runs through to 38, the last of 39 riders.
    carousel.MoveToNextCharacter_PointerDown();
    Play("wait 0.7");
    EXPECT_EQ(carousel.GetCurrentCharacter(), 1);
    Play("wait 4\n expect buttons lacks CHARACTER_NEXT");
    EXPECT_EQ(carousel.GetCurrentCharacter(), 38);
    Play("press CHARACTER_PREVIOUS_OWNED\n wait 2");
    // Still on rider 0 two seconds after the jump, so the hold ended at the last rider; a live one
    // would have moved on again.
    EXPECT_EQ(carousel.GetCurrentCharacter(), 0);
}

TEST_F(CollectionScreens, APremiumRiderIsASecretUnlessOnSaleAndThenCostsTheStoresPrice) {
    // Together with the first five gems this makes 99, one short of the price.
    Play("give tundr_premium_tron 1\n give currency_gems 94");
    const cCharacterSelectScreen& carousel = OpenCarousel();
    Play("press CHARACTER_NEXT_OWNED\n wait 1\n press CHARACTER_NEXT\n wait 1\n expect buttons lacks "
         "CHARACTER_PURCHASE");
    EXPECT_EQ(carousel.m_CharacterName->GetText(), "?????");

    // The tweakable cost of 50 is not what the store charges. With 99 gems the purchase is refused
    // and nothing is taken; with 100 it goes through and leaves 0.
    Hub()->m_TweakablesManager->m_bCanPurchasePremiumCharacters = true;
    Hub()->m_TweakablesManager->m_PremiumCharacterGemCost = 50;
    Play("wait 0.1\n press CHARACTER_PURCHASE\n wait 1\n expect gems == 99\n expect pages == [\"CHARACTER_SELECT\"]");
    Play("give currency_gems 1\n press CHARACTER_PURCHASE\n until buttons SHARE_CHARACTER_LEAVE 3\n expect gems == 0");
    Play("press SHARE_CHARACTER_LEAVE\n until buttons TITLE_SCREEN_PLAY 2\n expect character == " + RiderId(33));
}

// The board store and the goals

TEST_F(CollectionScreens, AClaimCountsItsGemsInAndEquippingSwapsBoardsAndLeaves) {
    ToTitle();
    Earn(eTier::BRONZE, eBoard::LEFT);
    Earn(eTier::BRONZE, eBoard::RIGHT);
    // The claim is paid at once, 5 + 10 = 15, but after 0.3 seconds no gem has landed and the
    // counter still reads 5. The second board adds 15, and both flights end on 30.
    Play("press TITLE_SCREEN_BOARD\n wait 3\n press CLAIM_BRONZE_LEFT\n wait 0.3\n expect gems == 15");
    EXPECT_EQ(Counter(ePage::BOARD_STORE_SCREEN), "5");
    Play("press CLAIM_BRONZE_RIGHT\n wait 2.5");
    EXPECT_EQ(Counter(ePage::BOARD_STORE_SCREEN), "30");

    Play("press EQUIP_BRONZE_LEFT\n until buttons TITLE_SCREEN_BOARD 2\n press TITLE_SCREEN_BOARD\n wait 1");
    // The board in use has no equip button. Once the right one is equipped, the left one's button
    // comes back.
    Play("expect buttons lacks EQUIP_BRONZE_LEFT\n press EQUIP_BRONZE_RIGHT\n until buttons TITLE_SCREEN_BOARD 2");
    EXPECT_TRUE(Hub()->m_SnowboardUnlockManager->IsBoardEquipped(eTier::BRONZE, eBoard::RIGHT));
    Play("press TITLE_SCREEN_BOARD\n wait 1\n expect buttons has EQUIP_BRONZE_LEFT");
}

TEST_F(CollectionScreens, LeavingTheStoreWhileGemsFlyLosesNoneAndAddsNone) {
    ToTitle();
    Earn(eTier::BRONZE, eBoard::LEFT);
    // Back is pressed straight after the claim, with the gems still in the air. On the next visit
    // the counter must show 5 + 10 = 15: the flight neither gets lost nor lands a second time.
    Play("press TITLE_SCREEN_BOARD\n wait 3\n press CLAIM_BRONZE_LEFT\n press BOARD_STORE_BACK");
    Play("until buttons TITLE_SCREEN_BOARD 2\n press TITLE_SCREEN_BOARD\n wait 3");
    EXPECT_EQ(Counter(ePage::BOARD_STORE_SCREEN), "15");
}

TEST_F(CollectionScreens, TheStoresTutorialIsSkippedWhenThereIsNothingToClaim) {
    Play("pref prefs_key_boardstore_tutorial_complete 1\n until pages TUTORIAL_TITLESCREEN_BOARDSTORE\n wait 1");
    // With no board waiting to be claimed the tutorial has nothing to point at, so opening the
    // store moves its step from 1 to 2 and the back button works as usual.
    Play("press TITLE_SCREEN_BOARD\n wait 1\n expect pref:prefs_key_boardstore_tutorial_complete == 2");
    Play("press BOARD_STORE_BACK\n until buttons TITLE_SCREEN_PLAY 2");
}

TEST_F(CollectionScreens, TheStoresTutorialScrollsToABoardFarDownTheList) {
    ToTitle();
    Play("give " + RiderId(32) + " 1\n give " + RiderId(33) + " 1\n pref prefs_key_boardstore_tutorial_complete 1");
    Earn(eTier::DIAMOND, eBoard::RIGHT);
    // The drag and the back key come after the tutorial has scrolled to the board. The claim
    // button must still be the one thing to press, so neither of them may move the list or leave
    // the page.
    Play("press TITLE_SCREEN_BOARD\n wait 1\n drag 0.5 0.3 0.5 0.9\n back\n wait 1");
    Play("expect buttons == [\"CLAIM_DIAMOND_RIGHT\"]");
}

TEST_F(CollectionScreens, TheGoalIsTheFirstBoardThenOneToRideForThenAnyThenTheNextTier) {
    ToTitle();
    Play("give " + RiderId(1) + " 1\n press TITLE_SCREEN_PLAY\n wait 0.5");
    cGoalCalloutPopup& popup = *Hub()->m_SnowboardUnlockManager->m_GoalCalloutPopup;
    // The order in which goals are suggested, not the order on the shelf: the right board comes
    // before the middle one. Marking a board as earned and calling Setup again moves the popup on
    // to the next goal.
    const std::pair<eBoard, const char*> goals[]{{eBoard::LEFT, "Points to score: 1500"},
                                                 {eBoard::RIGHT, "Runs to ride: 10"},
                                                 {eBoard::MIDDLE, "Share 1 new rider"}};
    for (const auto& [board, words] : goals) {
        EXPECT_TRUE(popup.m_BoardUnlockDescription->GetObject().IsActive());
        EXPECT_EQ(popup.m_BoardUnlockDescription->GetText(), words);
        Earn(eTier::BRONZE, board);
        popup.Setup();
    }
    // All three bronze boards are earned, so the popup changes from a board goal to the number of
    // riders still needed for the next tier.
    EXPECT_FALSE(popup.m_BoardUnlockDescription->GetObject().IsActive());
    EXPECT_EQ(popup.m_CharacterUnlockDescirption->GetText(), "Riders to collect: 1");
    Play("autopilot expert\n wait 5");
    EXPECT_FALSE(popup.GetObject().IsActiveSelf());
}

// The premium pages

TEST_F(CollectionScreens, AnOfferThatCannotBeBoughtChargesNothingAndCanStillBeLeft) {
    ToTitle();
    ToOfferInRun();
    // Changes the tweakable price, tries to buy, and checks that the page stays open and the
    // balance is untouched.
    const auto expectRefusal = [this](int shownPrice) {
        const int before = Gems();
        Hub()->m_TweakablesManager->m_PremiumCharacterGemCost = shownPrice;
        Play("press PREMIUM_PURCHASE\n wait 1\n expect pages == [\"PREMIUM_CHARACTER_OFFER\"]");
        EXPECT_EQ(Gems(), before);
    };
    // Three different reasons to refuse. A shown price of 1 is within reach, but the store's real
    // price is not; a shown price of 500 is above the balance; and at 100, which the balance
    // covers, there is no premium rider left to sell.
    expectRefusal(1);
    Play("give currency_gems 100");
    expectRefusal(500);
    for (int index = 0; index < Hub()->m_CharacterManager->GetNumOfCharacters(); ++index)
        if (Hub()->m_CharacterManager->m_Characters[index].m_bPremiumCharacter)
            Hub()->m_CharacterManager->m_Characters[index].m_Unlocked = true;
    Play("wait 0.1");
    expectRefusal(100);
    // Leaving the offer must also undo its freeze, or the ride would go on with time standing
    // still.
    Play("press PREMIUM_RETURN\n until state PLAYING 5\n expect timeScale == 1");
}

TEST_F(CollectionScreens, APurchaseInARunKeepsTheScoreAndStartsTheNextOffer) {
    Play("give currency_gems 100");
    ToTitle();
    ToOfferInRun();
    // Read after the ride, because the autopilot may have picked up gems on the way.
    const int gems = Gems();
    const int score = Hub()->m_GameManager->m_RunData->GetLiveScore();
    EXPECT_GT(score, 0);
    EXPECT_EQ(Counter(ePage::PREMIUM_CHARACTER_OFFER), std::to_string(gems));

    Play("press PREMIUM_PURCHASE\n until buttons SHARE_CHARACTER_LEAVE 3\n wait 2\n press SHARE_CHARACTER_LEAVE");
    Play("expect state == PLAYING\n expect stage == 1");
    EXPECT_EQ(Gems(), gems - 100);
    EXPECT_EQ(Hub()->m_GameManager->m_RunData->GetLiveScore(), score);
    EXPECT_EQ(Player::Record().m_PremiumOffersBought, 1);
    // The next rider on offer is already chosen in the record, and it is not number 32 again.
    EXPECT_GE(Player::Record().GetOfferCharacter(), 0);
    EXPECT_NE(Player::Record().GetOfferCharacter(), 32);
}

TEST_F(CollectionScreens, AFirstOfferInARunGivesGemsOnceAndTheNextOneSells) {
    // Set before the title is reached, so the run's offer counts as the first one. That offer has
    // a claim button in place of a purchase.
    Play("pref prefs_key_premium_tutorial_complete 0");
    ToTitle();
    ToOfferInRun();
    Play("expect buttons == [\"PREMIUM_OFFER_CLAIM\"]");
    const int shown = std::stoi(Counter(ePage::PREMIUM_CHARACTER_OFFER));
    Play("press PREMIUM_OFFER_CLAIM\n wait 1.8\n expect buttons == []");
    EXPECT_EQ(Counter(ePage::PREMIUM_CHARACTER_OFFER), std::to_string(shown + 75));
    // The page closes by itself after the claim and the ride goes on. The 75 gems are in the
    // balance too, not just on the counter.
    Play("until state PLAYING 6");
    EXPECT_EQ(Gems(), shown + 75);

    Hub()->m_GameManager->StartState(cGameManager::eState::PREMIUM_PICKUP_ENTER);
    Play("until buttons PREMIUM_RETURN 2\n expect buttons has PREMIUM_PURCHASE\n expect buttons lacks "
         "PREMIUM_OFFER_CLAIM");
}

TEST_F(CollectionScreens, ALaunchAfterTheTrialPaysItsGemsOnceAndThePageCloses) {
    // Step 2 leads from launch straight to the premium info page. Its claim pays 75 on top of 5,
    // and the step becomes 3 so that the next launch doesn't pay again.
    Play("pref prefs_key_premium_tutorial_complete 2\n until buttons PREMIUM_CHARACTER_INFO_LEAVE");
    Play("press PREMIUM_CHARACTER_INFO_LEAVE\n wait 1\n press PREMIUM_CLAIM_GEMS\n wait 1");
    EXPECT_EQ(Counter(ePage::TUTORIAL_PREMIUM_CHARACTERS_INFO), "80");
    Play(
        "until buttons TITLE_SCREEN_PLAY 4\n expect gems == 80\n expect pref:prefs_key_premium_tutorial_complete == 3");
}

TEST_F(CollectionScreens, QuittingWhileTheTrialsGemsFlyDoesNotPayThemAgain) {
    ToTitle();
    Play("pref prefs_key_premium_tutorial_complete 2");
    // The title is already showing when the step is changed, so its state is started again to make
    // it act on the new value.
    Hub()->m_GameManager->StartState(cGameManager::eState::TITLE_SCREEN_MENU);
    // The balance reads 80 right after the press, before the gems have landed. The restart
    // therefore cuts off the flight alone, and must not bring the claim back.
    Play("wait 1\n press PREMIUM_CHARACTER_INFO_LEAVE\n wait 1\n press PREMIUM_CLAIM_GEMS\n expect gems == 80");
    Restart();
    ToTitle();
    Play("expect gems == 80");
}

} // namespace

TEST_F(CollectionScreens, TheUpAndDownKeysScrollTheBoardsWhereverThePointerRests) {
    ToTitle();
    // With the tutorial at step 2 the store doesn't scroll to the claimable board itself, so any
    // movement comes from the keys.
    Play("give " + RiderId(32) + " 1\n give " + RiderId(33) + " 1\n pref prefs_key_boardstore_tutorial_complete 2");
    Earn(eTier::DIAMOND, eBoard::RIGHT);
    Play("press TITLE_SCREEN_BOARD\n wait 4\n expect buttons lacks CLAIM_DIAMOND_RIGHT");
    // On the page's title, above the list, where the mouse was left.
    constexpr int MOUSE = -1;
    Input::Move(Vec2(0.2f, 0.96f) * Screen::Size(), MOUSE);
    for (int time = 0; time < 20; ++time)
        Play("key down\n wait 0.05");
    Play("wait 1\n expect buttons has CLAIM_DIAMOND_RIGHT");
}

TEST_F(CollectionScreens, TheUpAndDownKeysScrollTheBoardsAsTheWheelDoes) {
    ToTitle();
    Play("give " + RiderId(32) + " 1\n give " + RiderId(33) + " 1\n pref prefs_key_boardstore_tutorial_complete 2");
    Earn(eTier::DIAMOND, eBoard::RIGHT);
    // After the list's first showing of how far it runs.
    Play("press TITLE_SCREEN_BOARD\n wait 4\n expect buttons lacks CLAIM_DIAMOND_RIGHT");
    // Twenty taps in quick succession, then a second for the list to come to rest before its
    // buttons are read.
    const auto press = [this](const std::string& key) {
        for (int time = 0; time < 20; ++time)
            Play("key " + key + "\n wait 0.05");
        Play("wait 1");
    };
    press("down");
    Play("expect buttons has CLAIM_DIAMOND_RIGHT");
    press("up");
    Play("expect buttons lacks CLAIM_DIAMOND_RIGHT");
}
