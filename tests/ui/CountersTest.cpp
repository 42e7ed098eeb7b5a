/*
 * Drives the counters of gems, tapes and multiplier inside a launched game and reads what they
 * show. A test changes the store, the tapes or the run's data, runs a few frames for the widgets
 * to follow, and then compares texts, scales or effects. The widgets are looked up through the
 * page that holds them, so the game must be launched first, which the fixture's constructor does.
 */
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "scenes/pages/PageKit.h"
#include "support/GameTest.h"
#include "ui/cGemsDisplay.h"
#include "ui/cTapesDisplay.h"
#include "ui/cUIManager.h"

using namespace engine;

namespace {

class CountersTest : public GameTest {
protected:
    CountersTest() { LaunchSeasoned(); }

    // Looks below inactive objects too, so a widget is found even while its page is hidden. The
    // page and the widget must exist, as both results are used unchecked.
    template <class T>
    static T& On(ePage page) {
        return *Hub()->m_UIManager->TryGetPage(page)->GetObject().GetInChildren<T>(Inactive::INCLUDE);
    }

    // The HUD has several texts of the same component, told apart by their m_TextType. The kind
    // must be there, since the end of the list would be dereferenced otherwise.
    static Text& HudText(cTextUpdater::eText kind) {
        const Object& hud = Hub()->m_UIManager->TryGetPage(ePage::GAME_TEXT)->GetObject();
        const auto texts = hud.GetAllInChildren<cTextUpdater>();
        return *(*std::ranges::find(texts, kind, &cTextUpdater::m_TextType))->GetObject().Get<Text>();
    }
};

} // namespace

TEST_F(CountersTest, TheGemCounterFollowsTheBalanceUnlessItIsHeldBack) {
    auto& gems = On<cGemsDisplay>(ePage::TITLE_SCREEN);
    const auto pulses = [&] { return gems.m_Text->GetObject().LocalScale().x > 1; };
    RunSeconds(1);
    Give("currency_gems", 10);
    RunFrames(4);
    // The seasoned save starts with 5 gems, so 10 more make 15.
    EXPECT_EQ(gems.m_Text->GetText(), "15");
    EXPECT_TRUE(pulses());

    // Lets the first pulse die down; otherwise the check below could not tell it from a new one.
    RunSeconds(1);
    gems.SetDelayedForAnimation(true);
    // The store now holds 18, while the held-back counter must stay at 15 and keep still.
    Give("currency_gems", 3);
    RunFrames(4);
    EXPECT_EQ(gems.m_Text->GetText(), "15");
    EXPECT_FALSE(pulses());

    // Moves only the shown number, 15 to 17, which is still one short of the store.
    gems.ModifyValueAndRefresh(2);
    EXPECT_EQ(gems.m_Text->GetText(), "17");
    EXPECT_FALSE(gems.IsDisplayMatchingStore());
    // The 0.6 s that follow outlast this delay, after which the counter takes the store's 18.
    gems.RefreshWithoutDelayAfterSeconds(0.5f);
    RunSeconds(0.6f);
    EXPECT_EQ(gems.m_Text->GetText(), "18");
    EXPECT_TRUE(gems.IsDisplayMatchingStore());
}

TEST_F(CountersTest, NobodyHoldsMoreThanThreeTapesOrFewerThanNone) {
    struct Case {
        int held;
        std::function<void()> change;
        int after;
    };
    // Adding stops at 3 and taking stops at 0. Adding -1 changes nothing, and the 3 handed to
    // DecreaseTapesCollected is no amount: 3 held become 2, not 0.
    const std::vector<Case> cases{
        {0, [] { cTapesDisplay::IncreaseTapesCollected("", 2); }, 2},
        {2, [] { cTapesDisplay::IncreaseTapesCollected("", 3); }, 3},
        {3, [] { cTapesDisplay::IncreaseTapesCollected("", 1); }, 3},
        {1, [] { cTapesDisplay::IncreaseTapesCollected("", -1); }, 1},
        {3, [] { cTapesDisplay::DecreaseTapesCollected("", 3); }, 2},
        {0, [] { cTapesDisplay::DecreaseTapesCollected(""); }, 0},
        {2, [] { cTapesDisplay::ResetTapesCollected(""); }, 0},
        {1, [] { cTapesDisplay::SetTapesCollected("", 9); }, 3},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each case sets its own start, so none depends on what the one before left.
        cTapesDisplay::SetTapesCollected("", cases[i].held);
        cases[i].change();
        EXPECT_EQ(cTapesDisplay::GetTapesCollected(), cases[i].after) << "case " << i;
    }
}

TEST_F(CountersTest, OnlyTheTapeSlotsThatChangedSparkle) {
    auto& tapes = On<cTapesDisplay>(ePage::TITLE_SCREEN);
    cTapesDisplay::SetTapesCollected("", 1);
    // Brings the display to one tape without effects. The next refresh then sees 1 become 3, so
    // slots 1 and 2 sparkle and slot 0, already filled, does not.
    tapes.Refresh(false);
    cTapesDisplay::SetTapesCollected("", 3);
    tapes.Refresh(true);
    EXPECT_EQ(tapes.IconInactiveCount(), 0);
    for (size_t slot = 0; slot < tapes.m_Effects.size(); ++slot)
        EXPECT_EQ(tapes.m_Effects[slot]->IsPlaying(), slot > 0) << slot;
}

TEST_F(CountersTest, TheMultiplierShowsFromTwoOnAndKeepsToTheScoresEdge) {
    StartRide();
    // With time stopped the ride cannot add to the score that is set below.
    Time::SetScale(0);
    Text& score = HudText(cTextUpdater::eText::INGAME_SCORE);
    Text& multiplier = HudText(cTextUpdater::eText::INGAME_MULTIPLIER);
    EXPECT_EQ(multiplier.GetText(), "");

    Game().m_RunData->m_nScoreMultiplier = 2;
    Game().m_RunData->m_fScore = 12000;
    RunFrames(2);
    EXPECT_EQ(multiplier.GetText(), "x2");
    EXPECT_TRUE(score.GetText().starts_with("120"));
    // The multiplier sits half the score's drawn width from the centre, so it moves as the score
    // grows wider.
    EXPECT_NEAR(multiplier.GetRectTransform()->AnchoredPosition().x, score.RenderedSize().x / 2, 0.01f);
}

// The purse already holds 5 gems and the run adds one, so giving the largest int would pass the
// range of an int in either sum. The counter must stop at that largest value instead of turning
// negative.
TEST_F(CountersTest, AFullPurseDoesNotOverflowWithTheGemsOfARun) {
    constexpr int MOST = std::numeric_limits<int>::max();
    Game().m_RunData->GemCollected(1);
    Give("currency_gems", MOST);
    RunFrames(4);
    EXPECT_EQ(On<cGemsDisplay>(ePage::TITLE_SCREEN).m_Text->GetText(), std::to_string(MOST));
}
