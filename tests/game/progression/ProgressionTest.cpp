/*
 * Checks the managers that carry a player's progress: the roster, locker draws, snowboards,
 * achievements, free gifts and the premium offer. The fixture launches a seasoned game, and the
 * tests call the managers directly instead of playing runs. Time is moved with Clock::Skip(),
 * often across a restart or a pause, since gifts and offers are timed by the calendar. Riders are
 * handed out by their index in the roster, which is also how the current offer is named.
 */
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "framework/savedata/cSaveDataComponent_Achievements.h"
#include "game/flow/cGlobalData.h"
#include "game/progression/VantStore.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cFreeGiftManager.h"
#include "game/progression/cOfferTimeDisplay.h"
#include "game/progression/cPremiumPickupManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "support/GameTest.h"

using namespace engine;
using Vantor::Store::VantStore;

namespace {

using Player = cSaveDataComponent_Player;
using Boards = cSnowboardUnlockManager;
using eAchievements = Vantor::SaveData::cSaveDataComponent_Achievements::eAchievements;

class Progression : public GameTest {
protected:
    Progression() { LaunchSeasoned(); }

    static cCharacterManager& Characters() { return *Hub()->m_CharacterManager; }
    static cFreeGiftManager& Gifts() { return *Hub()->m_FreeGiftManager; }
    static cPremiumPickupManager& Offer() { return *Hub()->m_PremiumPickupManager; }

    // The range is half open: GiveRoster(31, 38) gives 31 to 37 and leaves 38.
    static void GiveRoster(int from, int to) {
        for (int index = from; index < to; ++index)
            Give(Characters().m_Characters.at(index).m_StoreItemID, 1);
    }

    // The progress array is indexed by the achievement's own value, and 100 means complete.
    static bool Reached(eAchievements achievement) {
        return Hub()->m_Achievements()->GetSaveData()->m_AchievementProgressData[static_cast<size_t>(achievement)] ==
               100;
    }
};

TEST_F(Progression, TheRosterFollowsTheCatalogueAndTheFirstOfferIsTheTrialRider) {
    ASSERT_EQ(Characters().m_Characters.size(), VantStore::CHARACTER_GOODS.size());
    for (size_t index = 0; index < VantStore::CHARACTER_GOODS.size(); ++index) {
        const auto& good = VantStore::CHARACTER_GOODS[index];
        EXPECT_EQ(Characters().m_Characters[index].m_StoreItemID, good.m_ID);
        // A rider counts as premium only with a price above zero; one with no price, or with a
        // price of nothing, does not.
        EXPECT_EQ(Characters().m_Characters[index].m_bPremiumCharacter, good.m_Price && good.m_Price->m_Amount > 0);
    }
    EXPECT_EQ(Characters().GetCharacterName(Offer().GetCurrentOfferIndex()), "#Anonymous");

    Characters().EquipTrialCharacter(true);
    EXPECT_EQ(Characters().m_EquippedCharacter->m_StoreItemID, cCharacterManager::TRIAL_CHARACTER_ID);
    // Ending the trial has to bring back the rider equipped before it.
    Characters().EquipTrialCharacter(false);
    EXPECT_EQ(Characters().m_EquippedCharacter->m_StoreItemID, VantStore::BEAR_ITEM_ID);
}

TEST_F(Progression, LockersNeverHoldTheStarterAPremiumRiderOrOneRiderTwice) {
    // The draw is random, so it is repeated to give a rare bad pair a chance to show. Passing the
    // first rider to the second call is what keeps the two apart.
    for (int game = 0; game < 500; ++game) {
        const auto* one = Characters().GetRandomLockersCharacter(nullptr);
        const auto* two = Characters().GetRandomLockersCharacter(one);
        ASSERT_NE(one, two);
        ASSERT_FALSE(two->m_bPremiumCharacter);
        ASSERT_NE(two->m_StoreItemID, VantStore::BEAR_ITEM_ID);
    }
}

TEST_F(Progression, PlayCountsOnlyInOpenTiersAndEarnsBoardsAndAchievements) {
    Boards& boards = *Hub()->m_SnowboardUnlockManager;
    const auto tricks = Boards::eStats::SILVER_3_TRICKS_TOTAL;
    const Boards::sTierAndBoard trickBoard{Boards::eTier::SILVER, Boards::eBoard::RIGHT};
    const int criterion = boards.GetBoard(trickBoard).m_nUnlockCritieria;
    // Enough tricks for the board at one stroke, but the silver tier is still closed, so they must
    // be refused and not saved up for later.
    EXPECT_FALSE(boards.TryIncreaseTrackedStat(tricks, criterion));
    EXPECT_FALSE(boards.IsAnyBoardUnclaimed());

    // Starts at 1 and stops before the tier's number, so one rider fewer than that is given; the
    // one at index 0 makes up the count.
    GiveRoster(1, boards.GetTierData(Boards::eTier::SILVER).m_nCharactersToUnlock);
    EXPECT_TRUE(Reached(eAchievements::UNLOCK_A_CHARACTER));
    EXPECT_TRUE(boards.IsAnyBoardUnclaimed()) << "a tier that has opened wants a look";
    EXPECT_TRUE(boards.TryIncreaseTrackedStat(tricks, criterion - 1));
    boards.ProcessTrackedUnlocks();
    // One trick is still missing, which also shows that the refused increase left nothing behind;
    // had it counted, the board would be earned by now.
    EXPECT_EQ(boards.GetRemainingCriteria(trickBoard), 1);
    EXPECT_EQ(boards.ChooseTierForBoardStoreTutorial(), Boards::eTier::NOT_SET);
    boards.TryIncreaseTrackedStat(tricks, 1);
    // Raising a stat does not settle the boards by itself; the unlocks are processed before the
    // board is looked for.
    boards.ProcessTrackedUnlocks();
    EXPECT_EQ(boards.FindUnclaimedBoard(Boards::eTier::SILVER), Boards::eBoard::RIGHT);

    // Riders from 31 on are still missing, and the diamond tier must stay shut until they are
    // owned too.
    GiveRoster(1, 31);
    EXPECT_FALSE(boards.IsTierUnlocked(Boards::eTier::DIAMOND));
    GiveRoster(31, Characters().GetNumOfCharacters());
    // All riders are owned, but boards are still to be earned, so the joint achievement has to
    // wait.
    EXPECT_FALSE(Reached(eAchievements::UNLOCK_ALL_CHARACTERS_AND_BOARDS));
    boards.CheckShareSnowboardsUnlock();
    // The value is meant to pass whatever a board asks for. Two stats are left out, and every
    // achievement must be reached without the loop setting them.
    for (int stat = 0; stat < 15; ++stat)
        if (stat != 1 && stat != 4)
            boards.TrySetTrackedStat(static_cast<Boards::eStats>(stat), 1000000, true);
    boards.ProcessTrackedUnlocks();
    for (int achievement = 0; achievement < static_cast<int>(eAchievements::ACHIEVEMENT_COUNT); ++achievement)
        EXPECT_TRUE(Reached(static_cast<eAchievements>(achievement))) << achievement;
}

TEST_F(Progression, TheWaitForAGiftRisesToItsLastIntervalAndFollowsTheCalendar) {
    Gifts().m_FreeGiftTimeIntervals = {10, 20, 30};
    EXPECT_TRUE(Gifts().IsFreeGiftReady());
    // Each gift taken moves on to the next interval: 10, 20, 30, and then 30 again, because the
    // last one repeats.
    for (const int wait : {10, 20, 30, 30}) {
        Gifts().MarkGiftAsCollected();
        EXPECT_EQ(Gifts().GetTimeTillNextFreeGift(false), wait);
    }
    // A clock set back counts the gift as given now, and never makes the wait longer than its interval.
    Clock::Skip(-100);
    // Going by the old time of the gift, 100 seconds back would leave 130 to wait; the interval
    // holds it to 30. The next check, 20 seconds on, finds 10 left, so the wait runs on from the
    // new time.
    EXPECT_EQ(Gifts().GetTimeTillNextFreeGift(true), 30);
    Clock::Skip(20);
    EXPECT_EQ(Gifts().GetTimeTillNextFreeGift(true), 10);
    m_Engine->SetPaused(true);
    Clock::Skip(130);
    m_Engine->SetPaused(false);
    EXPECT_TRUE(Gifts().IsFreeGiftReady());
}

TEST_F(Progression, GiftsAreForcedTwiceAndThenDrawnByWeight) {
    const char* const tapes = VantStore::TAPES_CURRENCY_ITEM_ID;
    // The last number is the weight. Only the three tapes have one, so the entries with 0 can come
    // up only when forced, and the draws after the second gift are certain.
    Gifts().m_FreeGiftItems = {{VantStore::GEMS_CURRENCY_ITEM_ID, 5, 0}, {tapes, 3, 1}, {tapes, 2, 0}};
    Gifts().m_ForceItemIndexOnFirstGift = 0;
    Gifts().m_ForceItemIndexOnSecondGift = 2;
    Prefs::SetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE, cGlobalData::PREMIUM_TUTORIAL_GEMS_GIVEN);

    std::string item;
    int amount = 0;
    // Gems are doubled; tapes are cut to the empty slots, but never reported as none.
    for (const int expected : {10, 2, 1, 1}) {
        Gifts().GetAndAwardFreeGift(item, amount, true);
        EXPECT_EQ(amount, expected);
    }
    EXPECT_EQ(Hub()->m_StoreManager()->GetItemBalance(tapes), 3);
    EXPECT_EQ(Prefs::GetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE), cGlobalData::PREMIUM_TUTORIAL_DONE);
}

TEST_F(Progression, ThePickupComesAtAFullMeterAndReturnsUntilItIsSeen) {
    const auto chance = [] { return Player::Record().GetPremiumSpawnPickupChance(); };
    Player::Record().SetPremiumSpawnPickupChance(99.9f);
    EXPECT_FALSE(Offer().CalculateShouldSpawnPremiumPickup());
    Offer().IncreaseChance();
    EXPECT_TRUE(Offer().CalculateShouldSpawnPremiumPickup());
    // Asking does not use up the pickup; it is due again until the player has seen it.
    EXPECT_TRUE(Offer().CalculateShouldSpawnPremiumPickup());

    Offer().PlayerSeenPickup();
    EXPECT_FALSE(Offer().CalculateShouldSpawnPremiumPickup());
    // Being seen without being taken lowers the chance to somewhere from 60 to 70, while taking
    // the pickup drops it to 20 at most.
    EXPECT_NEAR(chance(), 65, 5);

    Offer().SetChanceToTutorialCompletion();
    EXPECT_TRUE(Offer().CalculateShouldSpawnPremiumPickup());
    Offer().PlayerSeenPickup();
    Offer().PlayerTookPremiumPickup();
    EXPECT_FALSE(Offer().CalculateShouldSpawnPremiumPickup());
    EXPECT_LE(chance(), 20);
}

TEST_F(Progression, TheOfferOutlivesARestartAndIsRenewedUntilNobodyIsLeft) {
    constexpr int DAY = 24 * 60 * 60;
    const auto clock = [] { return Object::Find<cOfferTimeDisplay>()->GetObject().Get<Text>()->GetText(); };
    const int first = Offer().GetCurrentOfferIndex();
    Clock::Skip(DAY);
    Restart();
    LaunchSeasoned();
    EXPECT_EQ(Offer().GetCurrentOfferIndex(), first);
    // An offer lasts 72 hours. A day has passed, and the moments spent running take it just under
    // 48.
    EXPECT_TRUE(clock().starts_with("47h 59m ")) << clock();

    Clock::Skip(2 * DAY);
    RunSeconds(1);
    // Three days in all have gone by, so another rider is offered with a full 72 hours of its own.
    EXPECT_NE(Offer().GetCurrentOfferIndex(), first);
    EXPECT_TRUE(clock().starts_with("71h 59m ")) << clock();

    // Leaves 38 as the only premium rider not owned, so when the offer runs out there is nobody
    // else to turn to.
    GiveRoster(31, 38);
    RunFrames();
    Clock::Skip(4 * DAY);
    RunFrames();
    EXPECT_EQ(Offer().GetCurrentOfferIndex(), 38) << "the last one is offered again";

    GiveRoster(38, 39);
    RunFrames();
    EXPECT_EQ(clock(), "");
    // Even a full meter must not bring a pickup when there is no rider left to offer.
    Player::Record().SetPremiumSpawnPickupChance(100);
    EXPECT_FALSE(Offer().CalculateShouldSpawnPremiumPickup());
}

TEST_F(Progression, AClockSetBackMakesNeitherTheOfferNorTheGiftOutlastItsLength) {
    constexpr int DAY = 24 * 60 * 60;
    constexpr int OFFER = 3 * DAY;
    Gifts().MarkGiftAsCollected();
    const int interval = Gifts().GetTimeTillNextFreeGift(true);
    // The checks below allow 60 seconds for running the game, so a shorter interval would make
    // their lower bound meaningless.
    ASSERT_GT(interval, 60);
    const int offered = Offer().GetCurrentOfferIndex();
    ASSERT_GE(offered, 0);

    for (const std::string_view then : {"relaunched", "resumed", "still on the title"}) {
        SCOPED_TRACE(then);
        // Each round goes back another 1000 days, so the times mended in one round lie in the
        // future again in the next.
        Clock::Skip(-1000 * DAY);
        if (then == "relaunched") {
            Restart();
            LaunchSeasoned();
        } else if (then == "resumed") {
            m_Engine->SetPaused(true);
            m_Engine->SetPaused(false);
        } else {
            // Neither a restart nor a resume helps here; the offer has to notice the clock while
            // the title keeps running.
            RunFrames();
        }
        EXPECT_EQ(Offer().GetCurrentOfferIndex(), offered);
        EXPECT_LE(Offer().GetOfferTimeRemaining(), OFFER);
        EXPECT_GT(Offer().GetOfferTimeRemaining(), OFFER - 60);
        EXPECT_LE(Gifts().GetTimeTillNextFreeGift(true), interval);
        EXPECT_GT(Gifts().GetTimeTillNextFreeGift(true), interval - 60);
    }

    Clock::Skip(interval);
    EXPECT_EQ(Gifts().GetTimeTillNextFreeGift(true), 0);
    // Together with the skip before it this makes one whole offer since the clock was last set
    // back, and the second that follows carries it past the end.
    Clock::Skip(OFFER - interval);
    RunSeconds(1);
    EXPECT_NE(Offer().GetCurrentOfferIndex(), offered);
}

} // namespace

TEST_F(Progression, EveryCurrencyHasItsPicturesInThreeSizes) {
    const auto& store = *Hub()->m_StoreManager();
    for (const platform::StoreItem& currency : Vantor::Store::VantStore().GetCurrencies()) {
        // Starting from 0 rules out an empty small picture, and each size must then be strictly
        // wider: 32, 64, 64 would fail at the large one.
        int side = 0;
        for (const auto& picture :
             {store.GetCurrencyIconSmall(currency.m_ID), store.GetCurrencyIconMedium(currency.m_ID),
              store.GetCurrencyIconLarge(currency.m_ID)}) {
            ASSERT_TRUE(picture) << currency.m_ID;
            EXPECT_GT(picture->width, side) << currency.m_ID;
            side = picture->width;
        }
    }
}
