/*
 * Checks how rewards are counted onto the screen, from the free gift page and from the gems flying
 * on the title. The balance is paid first and the counter catches up, so the tests record the
 * numbers shown on the way and compare the last one with the balance. The fixture waits at the
 * title until a gift is ready.
 */
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cFreeGiftManager.h"
#include "support/ScriptTest.h"
#include "ui/cGemsDisplay.h"
#include "ui/cTapesDisplay.h"
#include "ui/cTitleScreen.h"
#include "ui/screens/cFreeGemsReward.h"
#include "ui/screens/cFreeGiftScreen.h"

using namespace engine;

namespace {

class Rewards : public ScriptTest {
protected:
    Rewards() {
        SkipTutorials();
        // The totals in the tests below start from these five gems.
        Play("until buttons FREE_GIFT_ENTER\n expect gems == 5");
    }

    static cFreeGiftScreen& GiftPage() { return *Hub()->m_FreeGiftManager->m_FreeGiftScreen; }

    void OpenGift(const cFreeGiftManager::cFreeGiftItems& prize) {
        // With a single prize in the list and the first gift forced to index 0, the draw is
        // certain. The tap in the middle of the page opens the gift once the page has had a second
        // to appear.
        Hub()->m_FreeGiftManager->m_FreeGiftItems = {prize};
        Hub()->m_FreeGiftManager->m_ForceItemIndexOnFirstGift = 0;
        Play("press FREE_GIFT_ENTER\n wait 1\n tap 0.5 0.5");
    }

    /// Every number that the counter shows in that time.
    std::vector<std::string> Watch(const cGemsDisplay& counter, float seconds) {
        std::vector<std::string> shown;
        // Runs frame by frame and notes the text when it differs from the last one noted, so a
        // number that lasts a single frame is still caught and a steady one appears once.
        for (float time = 0; time < seconds; time += STEP) {
            if (shown.empty() || shown.back() != counter.m_Text->GetText())
                shown.push_back(counter.m_Text->GetText());
            GetDriver().RunFrame();
        }
        return shown;
    }
};

TEST_F(Rewards, GemsCountUpAsTheyLandAndTheLastCarriesTheRest) {
    OpenGift({"currency_gems", 6});
    // The prize of 6 is paid as 12. Six gems count up by one each, from 5 to 11, and the last one
    // carries the remaining 6 to 17.
    const std::vector<std::string> counted{"5", "6", "7", "8", "9", "10", "11", "17"};
    EXPECT_EQ(Watch(*GiftPage().m_GemDisplay, 6), counted);
    EXPECT_EQ(GiftPage().m_RewardText->GetText(), "12 Gems!");
}

TEST_F(Rewards, TapesFillTheLastEmptySlotAndLeadToTheLockers) {
    Play("give currency_tapes 2");
    OpenGift({"currency_tapes", 3});
    // Two tapes are held and three is the limit, so the prize of 3 is cut to 1. The page names the
    // tape really given and offers no doubling.
    Play("until buttons FREE_GIFT_LEAVE\n expect tapes == 3\n expect buttons lacks FREE_GIFT_DOUBLE_REWARD");
    EXPECT_EQ(GiftPage().m_TapeDisplay->IconActiveCount(), 3);
    EXPECT_EQ(GiftPage().m_RewardText->GetText(), "1 Tape!");
    Play("wait 0.5\n press FREE_GIFT_LEAVE\n until pages LOCKER_SCREEN");
}

TEST_F(Rewards, FlyingGemsEndOnTheTrueBalanceEvenWhenTheirPageIsLeft) {
    cFreeGemsReward& reward = *Hub()->m_GameManager->m_TitleSceen->m_FreeGemsReward;
    // ReceivedFreeGems shows gems without paying them, so the balance is raised first.
    Play("give currency_gems 2");
    reward.ReceivedFreeGems(2);
    EXPECT_EQ(Watch(*reward.m_GemsDisplay, 2), (std::vector<std::string>{"5", "6", "7"}));

    Play("give currency_gems 20");
    reward.ReceivedFreeGems(20);
    // Opening the gift leaves the title while the gems are in flight. On return the counter must
    // stand at 7 + 20 = 27, and the flight's object must be switched off.
    OpenGift({"currency_tapes", 1});
    Play("until buttons FREE_GIFT_LEAVE\n wait 0.5\n press FREE_GIFT_LEAVE\n wait 2");
    EXPECT_EQ(reward.m_GemsDisplay->m_Text->GetText(), "27");
    EXPECT_FALSE(reward.GetObject().IsActiveSelf());
}

} // namespace
