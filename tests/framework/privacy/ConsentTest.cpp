/*
 * Checks when adverts and analytics may run, depending on the device's time zone and the player's
 * answer. LaunchIn starts the three services in a given zone; the tests then answer through
 * cPrivacyHelper and look at two outward signs, whether a rewarded video can be shown and what the
 * event file holds. Further tests cover the matching of zones, the size limit of the event file
 * and the bands of play time.
 */
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "framework/ads/AdFrameworkInterface.h"
#include "framework/ads/AdFrameworkManager.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "framework/privacy/cPrivacyHelper.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/DeviceBridge.h"
#include "support/ScopedVariable.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;
using platform::Analytics;

namespace {

class ConsentTest : public ServicesTest {
protected:
    void LaunchIn(const char* zone) {
        // The variable is set back when this method returns, so the zone counts only during the
        // launch.
        const ScopedVariable variable("TZ", zone);
        Launch([] {
            Object::Create("Adverts").Add<AdFrameworkInterface>();
            Object::Create("Privacy").Add<cPrivacyHelper>().m_EUZoneStrings = {"EUROPE"};
            Object::Create("Analytics").Add<cAnalyticsManager>();
        });
    }

    // A rewarded video on offer is taken as the sign that the adverts have started.
    static bool AdvertsRun() { return AdFrameworkInterface::ms_Instance->CanShowRewardedVideo("FreeGems"); }
    static cAnalyticsManager& Manager() { return *cAnalyticsManager::m_Instance; }
    // Empty as long as no event file exists, which is how the tests tell "nothing written" from
    // "nothing new".
    static std::optional<std::string> Events() { return Files::Read(Application::DataPath(Analytics::FILE_NAME)); }
};

TEST_F(ConsentTest, NothingStartsWhileTheAnswerIsAwaitedAndNothingIsSentLater) {
    LaunchIn("Europe/Paris");
    // Logged before the answer. It must be dropped and not kept back, so "Early" may not show up
    // after the consent either.
    Manager().LogVideoWatched("Early");
    EXPECT_TRUE(cPrivacyHelper::GetConsentRequired());
    EXPECT_FALSE(AdvertsRun());
    EXPECT_EQ(Events(), std::nullopt);

    cPrivacyHelper::SetConsentGiven(true);
    Manager().LogVideoUnavailable("Lockers");
    EXPECT_TRUE(AdvertsRun());
    EXPECT_THAT(*Events(), AllOf(HasSubstr("Video:Unavailable:Lockers:Offline"), Not(HasSubstr("Early"))));
}

TEST_F(ConsentTest, AFragmentMatchesWholeWordsOfTheZoneInAnyCase) {
    // No fragments ask nobody, while an empty fragment asks everybody. "eet" is found in
    // "EET-2EEST", where the hyphen ends the word, but not inside "Freetown". A fragment may
    // itself contain a slash.
    const std::vector<std::tuple<std::vector<std::string>, const char*, bool>> cases = {
        {{}, "Europe/Paris", false},
        {{""}, "Etc/UTC", true},
        {{"EUROPE"}, "europe/Paris", true},
        {{"nicosia"}, "Asia/Nicosia", true},
        {{"eet"}, "EET", true},
        {{"eet"}, "EET-2EEST", true},
        {{"eet"}, "Africa/Freetown", false},
        {{"met"}, "America/Metlakatla", false},
        {{"asia/nicosia", "cet"}, "CET", true},
    };
    for (const auto& [fragments, zone, asked] : cases) {
        Restart();
        const ScopedVariable variable("TZ", zone);
        Launch([&fragments] { Object::Create("Privacy").Add<cPrivacyHelper>().m_EUZoneStrings = fragments; });
        EXPECT_EQ(cPrivacyHelper::GetConsentRequired(), asked) << zone;
    }
}

TEST_F(ConsentTest, ARefusalStartsTheAdvertsButNeverTheAnalyticsInAnyZone) {
    LaunchIn("Europe/Paris");
    cPrivacyHelper::SetConsentGiven(false);
    EXPECT_TRUE(AdvertsRun());
    // The refusal has to outlast the launch. The new zone requires no question, yet analytics must
    // stay off.
    Restart();
    LaunchIn("Etc/UTC");
    Manager().LogVideoWatched("FreeGems");
    EXPECT_FALSE(cPrivacyHelper::GetConsentRequired());
    EXPECT_TRUE(AdvertsRun());
    EXPECT_EQ(Events(), std::nullopt);
}

TEST_F(ConsentTest, ALaterRefusalSilencesTheServicesOwnReportsToo) {
    LaunchIn("Etc/UTC");
    // Faults are reported as events too, so they have to fall silent with the rest.
    Log::Fault("first");
    const auto before = Events();
    EXPECT_THAT(*before, HasSubstr("first"));

    cPrivacyHelper::SetConsentGiven(false);
    Log::Fault("second");
    Manager().NewProgressionEvent(cAnalyticsManager::eStatus::START, "Stage", 3);
    // Gives a delayed or periodic report the chance to appear before the file is compared.
    RunFrames(400, 1);
    EXPECT_EQ(Events(), before);
    // Both faults still reach the log; only the sending has stopped.
    EXPECT_EQ(TakeFaults().size(), 2U);
}

TEST_F(ConsentTest, AnInterstitialIsOnlyRecordedAsBlockedAndMilestonesSendNothing) {
    LaunchIn("Etc/UTC");
    auto& adverts = Object::Create("AdvertManager").Add<AdFrameworkManager>();
    adverts.m_AdNetworkInterface = *AdFrameworkInterface::ms_Instance;
    // Nothing is shown, but the attempt leaves a "Blocked" event, so the file is read after this
    // call.
    EXPECT_FALSE(adverts.ShowInterstitial("CharSelect"));
    EXPECT_FALSE(adverts.IsActive());
    const auto before = Events();
    EXPECT_THAT(*before, HasSubstr("Interstitial:Blocked:CharSelect"));

    // These calls are accepted and must leave the file just as it was.
    Manager().LogFreeGift();
    Manager().LogLockerScreen();
    Manager().LogVQMessagePress();
    Manager().LogPremiumCharacterScreenEnter(cAnalyticsManager::ePremiumCharacterScreen::MENU_BUTTON);
    Manager().LogFTUE(cAnalyticsManager::eFTUE::LOCKER_SCREEN);
    RunFrames(10);
    EXPECT_EQ(Events(), before);
}

TEST_F(ConsentTest, ADeviceThatCannotTellItsZoneAsks) {
    // Without its static methods the Java class cannot name the zone. The game then asks to be on
    // the cautious side, although "Etc/UTC" alone would not require it, and logs one fault.
    platform::DeviceBridge::Get().Define("java.util.TimeZone").m_StaticMethods.clear();
    LaunchIn("Etc/UTC");
    EXPECT_TRUE(cPrivacyHelper::GetConsentRequired());
    EXPECT_EQ(TakeFaults().size(), 1U);
}

TEST_F(ConsentTest, DestroyedListenersAreNotTold) {
    LaunchIn("Europe/Paris");
    // Both go before the answer arrives. The consent must neither reach them nor start their
    // services, so no file may appear.
    Object::Find("Adverts")->Destroy();
    Object::Find("Analytics")->Destroy();
    cPrivacyHelper::SetConsentGiven(true);
    EXPECT_EQ(Events(), std::nullopt);
    EXPECT_FALSE(Files::Exists(Application::DataPath("vauid.txt")));
}

TEST_F(ConsentTest, TheEventFileKeepsItsNewestWholeLinesWithinItsLimit) {
    LaunchIn("Etc/UTC");
    // Together more than 400,000 characters. Older events must give way by whole lines: the file
    // still begins with the start of a record and ends with the last event, 399.
    for (int event = 0; event < 400; ++event)
        Manager().NewDesignEvent(std::string(1000, 'x') + std::to_string(event));
    EXPECT_LE(Events()->size(), Analytics::SIZE_LIMIT);
    EXPECT_THAT(*Events(), AllOf(StartsWith("{\"time\""), EndsWith("x399\"}\n")));
}

TEST_F(ConsentTest, PlayTimeAddsUpOverLaunchesAndFallsIntoBands) {
    // A stored value that is no number counts as zero, so 14 seconds fall into the first band.
    Prefs::SetString("PLAY_TIME", "a while");
    LaunchIn("Etc/UTC");
    Clock::Skip(14);
    EXPECT_EQ(Manager().GetTimePlayedCategory(), "< 15 seconds");
    Restart();
    LaunchIn("Etc/UTC");
    // 14 seconds from the first launch and 1 from this one make 15, which already belongs to the
    // next band.
    Clock::Skip(1);
    EXPECT_EQ(Manager().GetTimePlayedCategory(), "15-30 seconds");
    // Brings the total to 259199 seconds, one short of three days; the next second crosses over.
    Clock::Skip(259200 - 16);
    EXPECT_EQ(Manager().GetTimePlayedCategory(), "2-3 days");
    Clock::Skip(1);
    EXPECT_EQ(Manager().GetTimePlayedCategory(), "3+ days");
}

} // namespace
