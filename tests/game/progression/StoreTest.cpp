/*
 * Tests of the shop, played through cVantStoreManager over the platform Store beneath it. The
 * fixture opens a shop before each test, and Buy turns one purchase into the list of what a buyer
 * hears, so that the outcome and its order are compared at once. From single purchases the tests
 * go on to what is on the disk, the limits of balances and equipping. The last one swaps in a
 * small catalogue of packs and upgrades.
 */
#include "platform/store/Store.h"

#include "engine/core/Object.h"
#include "game/progression/cVantStoreManager.h"
#include "support/EngineTest.h"

#include <limits>

using namespace engine;
using namespace platform;
using namespace Vantor::Store;

namespace {

using Kind = StoreItem::Kind;
using Texts = std::vector<std::string>;

constexpr const char* GEMS = VantStore::GEMS_CURRENCY_ITEM_ID;
constexpr const char* YETI = VantStore::PREMIUM_YETI_ITEM_ID;

/// What the game's own catalogue has none of.
struct WorkshopCatalogue final : StoreCatalogue {
    int GetVersion() const override { return 1; }
    std::vector<StoreItem> GetCurrencies() const override { return {VantStore::GEMS_CURRENCY}; }
    std::vector<StoreItem> GetCurrencyPacks() const override { return {}; }
    std::vector<StoreCategory> GetCategories() const override { return {}; }
    std::vector<StoreItem> GetGoods() const override {
        // The tin is a pack that costs 1000 gems and unpacks into 5 wax. An upgrade names the good
        // it belongs to and then the next step up; edge_3 names no next step, which ends the
        // chain.
        return {{Kind::SINGLE_USE, "wax"},
                {Kind::SINGLE_USE_PACK, "tin", "", "", StorePrice{GEMS, 1000}, "wax", 5},
                {Kind::LIFETIME, "edge"},
                {Kind::UPGRADE, "edge_1", "", "", StorePrice{GEMS, 1}, "edge", 0, "edge_2"},
                {Kind::UPGRADE, "edge_2", "", "", StorePrice{GEMS, 2}, "edge", 0, "edge_3"},
                {Kind::UPGRADE, "edge_3", "", "", StorePrice{GEMS, 3}, "edge"}};
    }
};

class StoreTest : public EngineTest {
protected:
    StoreTest() { Open(); }

    // Called again after Restart(), this makes a new manager over what was saved.
    void Open() {
        Object::Create("Store").Add<cVantStoreManager>();
        RunFrames();
    }

    static cVantStoreManager& Shop() { return *cVantStoreManager::GetInstance(); }

    /// Everything that the buyer hears, in order.
    Texts Buy(const std::string& itemID) {
        Texts heard;
        // Declared after the list, so that it is destroyed first, while the list that its handler
        // writes to still exists.
        const Referable listener;
        cVantStoreManager::OnCantAffordVirtualItem.Add(listener, [&](auto&, auto& currency, int price, int missing) {
            heard.push_back(fmt::format("{} of {} {} short", missing, price, currency));
        });
        const auto note = [&](const char* text) { return [&heard, text] { heard.emplace_back(text); }; };
        Shop().StartPurchaseItem(itemID, false, note("start"), note("success"), note("failed"));
        // The purchase must be over by now: the callbacks write into a local list, and no frame is
        // run here to finish anything later.
        EXPECT_EQ(cVantStoreManager::m_PurchaseItem.m_PurchaseState, cVantStoreManager::ePurchaseState::STATE_NONE);
        return heard;
    }
};

// Of the 140 gems the yeti takes 100, so the next rider at 100 is 60 short. The refused purchases
// cost nothing, which leaves 40. The shortfall is announced after the failure, not in place of it.
TEST_F(StoreTest, EveryPurchaseEndsInExactlyOneCallback) {
    const Texts failed{"start", "failed"};
    Shop().GiveItemForFree(GEMS, 140, "test", false);
    EXPECT_EQ(Buy(YETI), (Texts{"start", "success"}));
    EXPECT_EQ(Buy(YETI), failed);
    EXPECT_EQ(Buy(VantStore::PREMIUM_TED_ITEM_ID), (Texts{"start", "failed", "60 of 100 currency_gems short"}));
    EXPECT_EQ(Buy(VantStore::WOLF_ITEM_ID), failed);
    EXPECT_EQ(Buy("no such thing"), failed);
    EXPECT_EQ(Shop().GetItemBalance(GEMS), 40);
    EXPECT_EQ(Shop().GetNumberOfItemsInCategory("Characters", true, false), 1);
}

TEST_F(StoreTest, APurchaseIsOnTheDiskBeforeAnyOfItIsAnnounced) {
    Shop().GiveItemForFree(GEMS, 100, "test", false);
    std::vector<int> onDisk;
    // Added after the gift, so that it hears the purchase alone. It reads the ledger file afresh
    // from inside the announcement, when both the price and the yeti must already be in it.
    Store::Get().m_OnCurrencyBalanceChanged.Add(this, [&](auto&, int, int) {
        const StoreLedger ledger(m_Folder.Path() + '/' + Store::FILE_NAME);
        onDisk = {ledger.Get(GEMS).m_Balance, ledger.Get(YETI).m_Balance};
    });
    Buy(YETI);
    EXPECT_EQ(onDisk, (std::vector{0, 1}));
}

TEST_F(StoreTest, BalancesStopAtTheirLimits) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // The second round would overflow the gems and own the yeti several times over; instead the
    // gems stay at the largest int and the yeti at 1.
    for (int gift = 0; gift < 2; ++gift) {
        Shop().GiveItemForFree(GEMS, MOST, "test", false);
        Shop().GiveItemForFree(YETI, 3, "test", false);
    }
    EXPECT_EQ(Shop().GetItemBalance(GEMS), MOST);
    EXPECT_EQ(Shop().GetItemBalance(YETI), 1);
    Shop().TakeItem(YETI, 5, "test");
    EXPECT_EQ(Shop().GetItemBalance(YETI), 0);

    Shop().GiveItemForFree("no such thing", 1, "test", false);
    EXPECT_TRUE(Logged("virtual item 'no such thing' not found in store"));
    EXPECT_THROW(Shop().GetItemBalance("no such thing"), ItemNotFoundError);
}

TEST_F(StoreTest, OneOwnedCharacterIsEquippedAtATimeAndStaysSo) {
    EXPECT_THROW(Shop().EquipItem(YETI, false), StoreError);
    Shop().GiveItemForFreeIfNotOwned(YETI, "test", true, true);
    Shop().GiveItemForFreeIfNotOwned(VantStore::WOLF_ITEM_ID, "test", true, true);
    // The yeti is owned by now, so this call changes nothing, not even what is equipped, and the
    // wolf stays on.
    Shop().GiveItemForFreeIfNotOwned(YETI, "test", true, true);
    Restart();
    Open();
    EXPECT_EQ(Shop().GetEquippedItem("Characters"), VantStore::WOLF_ITEM_ID);
    EXPECT_FALSE(Shop().IsEquipped(YETI));
}

TEST_F(StoreTest, UpgradesClimbTheirChainAndPacksUnpack) {
    Store::Get().Initialise(WorkshopCatalogue());
    // 1000 gems go on the tin and 1 on edge_1, so the last one is 1 short of the price of edge_2.
    Shop().GiveItemForFree(GEMS, 1002, "test", false);
    EXPECT_EQ(Shop().GetItemCost("tin"), "1,000");
    Buy("tin");
    EXPECT_EQ(Shop().GetItemBalance("wax"), 5);

    EXPECT_EQ(Buy("edge_1").back(), "success");
    EXPECT_EQ(Buy("edge_2").back(), "1 of 2 currency_gems short");
    Shop().UpgradeVirtualGoodToLevel("edge", 2, true, "test");
    EXPECT_EQ(Shop().GetVirtualGoodCurrentUpgrade("edge"), "edge_2");
    EXPECT_FALSE(Shop().IsVirtualGoodFullyUpgraded("edge"));
    Shop().FullyUpgradeVirtualGood("edge", true);
    EXPECT_EQ(Shop().GetVirtualGoodUpgradeLevel("edge"), 3);
    EXPECT_TRUE(Shop().IsVirtualGoodFullyUpgraded("edge"));
    // A lack of gems would put the shortfall last in the list. Ending in "failed" shows that the
    // refusal comes from the upgrade being reached already, though one gem would not pay for it
    // either.
    EXPECT_EQ(Buy("edge_3").back(), "failed");
}

} // namespace
