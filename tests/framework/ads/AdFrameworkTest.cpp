/*
 * Drives rewarded videos from the bridge that shows them to the manager that stores the reward.
 * The bridge is given its receiver as the name of an object and of its functions, and
 * GetLastReward tells what reached the manager. The fixture launches the app with both and a
 * privacy helper, and each test then runs the frames it needs.
 */
#include "engine/core/Time.h"
#include "framework/ads/AdFrameworkInterface.h"
#include "framework/ads/AdFrameworkManager.h"
#include "framework/privacy/cPrivacyHelper.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

class AdFrameworkTest : public ServicesTest {
protected:
    AdFrameworkTest() {
        Launch([] {
            Object::Create("Privacy").Add<cPrivacyHelper>();
            auto& bridge = Object::Create("Bridge").Add<AdFrameworkInterface>();
            // Must match the name of the object made below, as the functions must match the
            // manager's callbacks, or no reward arrives.
            bridge.m_RewardCallbackObject = "Manager";
            bridge.m_RewardQueuedFunction = "RewardQueuedCallBack";
            bridge.m_RewardGivenFunction = "RewardGivenCallBack";
            bridge.m_AdvertHasAudioFunction = "AdvertHasAudioCallBack";
            Object::Create("Manager").Add<AdFrameworkManager>().m_AdNetworkInterface = bridge;
        });
    }

    /// Answers how long the advert stayed active.
    float WatchToTheEnd() {
        const float start = Time::UnscaledElapsed();
        // Gives up after 60 seconds, so that a video that does not end cannot hang the tests.
        while (Bridge().IsActive() && Time::UnscaledElapsed() < start + 60)
            RunFrames();
        return Time::UnscaledElapsed() - start;
    }

    static AdFrameworkInterface& Bridge() { return *AdFrameworkInterface::ms_Instance; }
    static AdFrameworkManager& Manager() { return *AdFrameworkManager::m_Instance; }
};

TEST_F(AdFrameworkTest, AVideoRunsFiveUnscaledSecondsAndPaysWhatItAdvertisedBeforeItTurnsInactive) {
    std::vector<bool> audio;
    AdFrameworkManager::AdvertsHaveAudio.Add(this, [&](bool hasAudio) { audio.push_back(hasAudio); });
    // With scaled time stopped, only unscaled time can bring the video to its end.
    Time::SetScale(0);
    EXPECT_EQ(Bridge().GetRewardValueForLocation("FreeGems"), 5);
    ASSERT_TRUE(Bridge().ShowRewardedVideo("FreeGems", "Sweets"));
    EXPECT_TRUE(Bridge().IsActive());
    EXPECT_FALSE(Bridge().ShowRewardedVideo("Lockers", "Lockers"));
    // Arrives while the video runs. The 5 it was started with is still what is paid, under the
    // name given as second argument.
    Bridge().SetNewData(R"({"rewards": {"FreeGems": 9}})");

    EXPECT_NEAR(WatchToTheEnd(), 5, 3 * STEP);
    EXPECT_EQ(Manager().GetLastReward("Sweets"), 5);
    EXPECT_THAT(audio, ElementsAre(true, false));
}

TEST_F(AdFrameworkTest, AVideoWaitsBehindAnAlertAndPaysNothingWhenClosedEarly) {
    // Stored beforehand, so that the 0 at the end must have been written and is not just a missing
    // entry.
    Manager().SetupReward("Lockers", 1);
    App().ShowVersionUpdate();
    Bridge().ShowRewardedVideo("Lockers", "Lockers");
    // Twice the length of a video, spent behind the alert. The five seconds begin only once the
    // alert is closed, so 4.9 seconds later the video can still be closed early.
    RunSeconds(10);
    Overlays().Close(OVERLAY_CLOSE);
    RunSeconds(4.9f);
    Overlays().Close(OVERLAY_CLOSE);
    EXPECT_TRUE(Bridge().IsActive());
    WatchToTheEnd();
    EXPECT_EQ(Manager().GetLastReward("Lockers"), 0);
}

TEST_F(AdFrameworkTest, RemoteRewardsAreBoundedAndBadOnesIgnored) {
    // The huge number is cut to 100, the word leaves FreeGift at 1, and 0 leaves Lockers without a
    // video. The garbage that follows changes none of this, and a location that only the data
    // names gets no currency.
    Bridge().SetNewData(R"({"rewards": {"FreeGems": 2000000000, "Lockers": 0, "FreeGift": "lots", "New": 3}})");
    Bridge().SetNewData("garbage");
    EXPECT_EQ(Bridge().GetRewardValueForLocation("FreeGems"), 100);
    EXPECT_EQ(Bridge().GetRewardValueForLocation("FreeGift"), 1);
    EXPECT_FALSE(Bridge().ShowRewardedVideo("Lockers", "Lockers"));
    EXPECT_EQ(Bridge().GetRewardCurrencyForLocation("New"), std::nullopt);
}

TEST_F(AdFrameworkTest, ARewardMessageStoresItsLastCurrencyOrNothing) {
    constexpr int UNCHANGED = 77;
    // Fractions are cut towards zero, 2.9 to 2 and -1.5 to -1, while 2147483648 is one more than
    // an int holds. Of gems and tapes only the last is stored, so gems keeps its 77. The error
    // "bad" drops the whole message, where 0 lets it through.
    const std::vector<std::pair<std::string, int>> cases = {
        {R"({"gems": 5, "error": 0})", 5},
        {R"({"extra": {"a": []}, "gems": 2.9})", 2},
        {R"({"gems": -1.5})", -1},
        {R"({"gems": "12"})", 12},
        {R"({"gems": true})", 1},
        {R"({"gems": null})", 0},
        {R"({"gems": 1, "tapes": 2})", UNCHANGED},
        {R"({"gems": 2147483648})", UNCHANGED},
        {R"({"gems": "NaN"})", UNCHANGED},
        {R"({"gems": [1]})", UNCHANGED},
        {R"({"gems": 1, "error": "bad"})", UNCHANGED},
        {"[5]", UNCHANGED},
    };
    for (const auto& [message, amount] : cases) {
        // Set anew for each message, so that an amount stored by one cannot pass for the result of
        // the next.
        Manager().SetupReward("gems", UNCHANGED);
        Manager().RewardGivenCallBack(message);
        EXPECT_EQ(Manager().GetLastReward("gems"), amount) << message;
    }
}

TEST_F(AdFrameworkTest, ASecondBridgeRemovesItselfAndLeavesTheFirstWorking) {
    Object::Create("Second").Add<AdFrameworkInterface>();
    // No frame has run, so the second bridge must be gone as soon as it is added. Bridge() goes
    // through ms_Instance, which has to stay with the first.
    EXPECT_FALSE(Object::Find("Second"));
    Bridge().ShowRewardedVideo("FreeGems", "FreeGems");
    WatchToTheEnd();
    EXPECT_EQ(Manager().GetLastReward("FreeGems"), 5);
}

} // namespace
