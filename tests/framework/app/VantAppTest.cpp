/*
 * Tests the services of the app object, from its version text and unique id to alerts, sharing and
 * the trunk interface. Most tests launch the app, feed it messages or stubbed device calls, and
 * read the result from App(), the overlays, the files or a recorded string. The id and trunk tests
 * call static functions and launch nothing themselves. Where a check follows a call with no time
 * run in between, the effect has to be there at once.
 */
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Messages.h"
#include "engine/render/Texture.h"
#include "framework/app/ZezuDirUreraInterface.h"
#include "platform/Settings.h"
#include "platform/device/DeviceBridge.h"
#include "support/ScopedVariable.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace platform;
using namespace testing;
using Vantor::VantApp;

namespace {

using VantAppTest = ServicesTest;

TEST_F(VantAppTest, BuildsItsVersionTextFromTheVersionFile) {
    const auto version = [](const std::string& patch) {
        // The build number has to be read in spite of the spaces around it.
        return "<Version><P4> 7 </P4><StringVersionMajor>2</StringVersionMajor><StringVersionMinor>3"
               "</StringVersionMinor><StringVersionBuild>" +
               patch + "</StringVersionBuild><TestFlightVersion>41</TestFlightVersion></Version>";
    };
    // A patch of 0, or one that is not a number, is left out of the text. XML without a version
    // gives no text and build 0.
    for (const auto& [xml, text, build] :
         std::vector<std::tuple<std::string, std::string, int>>{{version("1"), "2.3.1 (41)", 7},
                                                                {version("0"), "2.3 (41)", 7},
                                                                {version("x"), "2.3 (41)", 7},
                                                                {"<Other/>", "", 0}}) {
        // Inside the lambda text is the XML, outside it the expected text. The field is set after
        // Add has returned, so the version cannot be read while the component is being added.
        Launch([text = xml] { Object::Create("Later").Add<VantApp>().m_VersionXML = text; });
        EXPECT_EQ(App().m_BundleVersion, text);
        EXPECT_EQ(App().m_P4Version, build);
    }
}

TEST_F(VantAppTest, KeepsAnyFormOfGuidAndReplacesAnythingElse) {
    const std::string path = Application::DataPath("vauid.txt");
    for (const char* stored :
         {"{0F8FAD5B-D9CB-469F-A165-70867728950E}\r\n", "0f8fad5bd9cb469fa16570867728950e\nmore"}) {
        // Braces, capitals, a carriage return or further lines do not spoil an id: both forms give
        // the same one with dashes and small letters, and the file stays as it was.
        Files::Write(path, stored);
        EXPECT_EQ(VantApp::GetUniqueID(), "0f8fad5b-d9cb-469f-a165-70867728950e");
        EXPECT_EQ(Files::Read(path), stored);
    }
    // An empty file, or a g among the hex digits, leads to a new id, which is written back for
    // later calls to find.
    for (const char* stored : {"", "0f8fad5b-d9cb-469f-a165-70867728950g\n"}) {
        Files::Write(path, stored);
        const std::string id = VantApp::GetUniqueID();
        EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
        EXPECT_EQ(Files::Read(path), id + "\n");
    }
}

TEST_F(VantAppTest, AnnouncesReachabilityWhenItChangesOrTheDeviceReportsIt) {
    Settings::Get().m_GraphUrl = "https://localhost";
    Launch();
    std::vector<std::pair<VantApp::eOnlineStatus, bool>> heard;
    VantApp::OnReachabilityChanged.Add(this,
                                       [&](auto status, bool wasOffline) { heard.emplace_back(status, wasOffline); });
    // Still offline after this. The change comes in the ten seconds that follow and is heard with
    // wasOffline true.
    RunSeconds(2.5f);
    EXPECT_FALSE(App().IsOnline());
    RunSeconds(10);
    // A report from the device is passed on even if the status stays the same, here "1" for Wi-Fi.
    // The empty payload and "fast" name no status and are dropped, so four messages add only two
    // entries.
    for (const char* payload : {"1", "", "fast", "2"})
        Messages::Send(VantApp::OBJECT_NAME, "onReachabilityChanged", payload);
    EXPECT_THAT(heard, ElementsAre(Pair(VantApp::ONLINE_STATUS_WIFI, true), Pair(VantApp::ONLINE_STATUS_WIFI, false),
                                   Pair(VantApp::ONLINE_STATUS_3G, false)));
}

TEST_F(VantAppTest, ReadsTheZoneFromANameOrAPath) {
    Launch();
    for (const char* variable : {"Europe/Paris", ":Europe/Paris", ":/usr/share/zoneinfo/Europe/Paris"}) {
        // Lives for one pass of the loop, so each form is tried by itself. The leading colon and
        // the folder of the zone files must not show in the answer.
        const ScopedVariable zone("TZ", variable);
        EXPECT_EQ(App().GetNativeTimeZone(), "Europe/Paris");
    }
}

TEST_F(VantAppTest, AlertsQueueAndEachIsAnsweredAsItsOwnKind) {
    Launch();
    std::vector<std::string> notices;
    Overlays().m_OnNotice.Add(this, [&](const std::string& term) { notices.push_back(term); });
    // All of these are asked for before the first is answered. An answer must therefore go by the
    // alert in front and not by the last one asked for: OK gives the store notice for one kind and
    // the settings notice for another.
    App().ShowVersionUpdate();
    App().ShowVersionForceUpdate();
    App().ShowVersionUpdate();
    Messages::Send(VantApp::OBJECT_NAME, "onDontHaveUserNotificationPermissions");

    EXPECT_EQ(Overlays().GetFront()->m_CloseLabel, "Not Now");
    Overlays().PressBack();
    Overlays().Close(OVERLAY_CLOSE);
    EXPECT_THAT(notices, IsEmpty());

    EXPECT_EQ(Overlays().GetFront()->m_CloseLabel, "");
    Overlays().Close(OVERLAY_OK);
    EXPECT_THAT(notices, ElementsAre("System/SYS_NO_STORE"));

    EXPECT_TRUE(App().IsShowingNativeMessage());
    // No frame has run since the last answer, so the next alert comes to the front as soon as one
    // is closed.
    EXPECT_THAT(Overlays().GetFront()->m_Message, HasSubstr("Block all for Pellomar"));
    Overlays().Close(OVERLAY_OK);
    EXPECT_THAT(notices, ElementsAre("System/SYS_NO_STORE", "System/SYS_NO_SETTINGS"));
    EXPECT_EQ(Overlays().GetKind(), eOverlay::NONE);
    EXPECT_FALSE(App().IsShowingNativeMessage());
}

TEST_F(VantAppTest, ChecksForBlockedNotificationsFourSecondsAfterRegistering) {
    Launch();
    DeviceBridge::Get().Define("android.app.NotificationManager").Constant("areNotificationsEnabled", false);
    // With false no check is started. The five seconds go past the mark of four, and still no
    // alert shows at the next look.
    App().RegisterUserNotificationService(false);
    RunSeconds(5);
    App().RegisterUserNotificationService(true);
    // Counted from the second call: nothing after 3.9 seconds, the alert after 4.1.
    RunSeconds(3.9f);
    EXPECT_FALSE(App().IsShowingNativeMessage());
    RunSeconds(0.2f);
    EXPECT_TRUE(App().IsShowingNativeMessage());
}

TEST_F(VantAppTest, SharesThePictureAndTheTextOrTheTextAloneWhenThePictureCannotBeSaved) {
    Launch();
    std::string clipboard;
    Application::CopyToClipboard().Add(this, [&](const std::string& text) { clipboard = text; });
    const auto picture = std::make_shared<Texture>(3, 5);

    // A plain file by the name of cache keeps the folder cache/images from being made, so the
    // picture cannot be saved. The text must reach the clipboard all the same.
    Files::Write(Application::DataPath("cache"), "in the way");
    App().ShowShareSheet("", "Pellomar", picture, "https://a.example");
    EXPECT_EQ(clipboard, "https://a.example");
    EXPECT_EQ(Overlays().GetFront()->m_Title, "Share your words");
    EXPECT_EQ(Overlays().GetFront()->m_PicturePath, "");
    Overlays().PressBack();

    Files::Remove(Application::DataPath("cache"));
    App().ShowShareSheet("Look!", "Pellomar", picture, "https://a.example");
    const std::string path = Application::DataPath("cache/images/screenshot_image.png");
    EXPECT_EQ(clipboard, "Look! https://a.example");
    EXPECT_EQ(Overlays().GetFront()->m_PicturePath, path);
    // The picture is 3 wide and 5 high, so a decoded height of 5 shows that the file holds it with
    // its sides the right way round.
    EXPECT_EQ(Texture::Decode(Files::Read(path).value())->height, 5);
}

TEST_F(VantAppTest, TheTrunkHearsOfEachChangeOnceHoweverManyClientsReportIt) {
    std::string calls;
    DeviceBridge::Get()
        .Define("com.vantor.zezudirurera.a")
        .StaticMethod("p", [&](const DeviceCall&) { calls += "p "; })
        .StaticMethod("q", [&](const DeviceCall& call) { calls += "q:" + call[0].ToString() + " "; })
        .StaticMethod("r", [&](const DeviceCall&) { calls += "r"; });
    using Trunk = ZezuDirUreraInterface;
    // Nothing is paused yet, so this leaves no trace in calls.
    Trunk::clientPause(false);
    // Two clients wake but the trunk hears of it once. Both are counted, which is why it takes two
    // clientDestroy calls to reach the end.
    Trunk::clientAwake();
    Trunk::clientAwake();
    // A repeated state is dropped: four reports leave only q:true and q:false.
    for (const bool paused : {true, true, false, false})
        Trunk::clientPause(paused);
    Trunk::clientDestroy();
    EXPECT_EQ(calls, "p q:true q:false ");
    // The last client to go brings a pause first and then the end, in that order.
    Trunk::clientDestroy();
    EXPECT_EQ(calls, "p q:true q:false q:true r");
}

} // namespace
