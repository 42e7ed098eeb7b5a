/*
 * Starts the engine as a desktop build against a temporary folder that is the whole PATH, so the
 * programs it launches are small recording scripts. The address, store link and alarm tests act
 * through the game's own classes and then compare the complete record of calls, so a launch that
 * should not have happened shows up as an extra line. The browser notice test instead swaps the
 * opener script and listens for notices while frames run. The last test starts no program and
 * exercises the table behind the device bridge.
 */
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "platform/Settings.h"
#include "platform/device/DeviceAlarms.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/DeviceOverlays.h"
#include "platform/device/UrlOpener.h"
#include "support/EngineTest.h"
#include "support/ScopedVariable.h"

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace engine;
using namespace platform;

namespace {

/// A desktop whose only programs write down their arguments, one to a line.
class DesktopTest : public EngineTest {
protected:
    DesktopTest() {
        for (const char* program : {"/xdg-open", "/notify-send"}) {
            Files::Write(m_Programs.Path() + program, "#!/bin/sh\nprintf '%s\\n' \"$@\" >>\"${0%/*}/calls\"\n");
            std::filesystem::permissions(m_Programs.Path() + program, std::filesystem::perms::owner_all);
        }
        // The engine is built in the constructor's body, after the members below, so it already
        // starts with the replaced PATH.
        m_Engine.emplace(Engine::Options{.dataFolder = m_Folder.Path(),
                                         .clock = START_OF_TIME,
                                         .echoLogFrom = Log::Level::FAULT,
                                         .hasDesktop = true});
    }

    // Waits for every child process to end before reading, since a launched script may still be
    // writing. wait gives -1 once no child is left, which ends the loop. It also takes the
    // children's exit statuses, so code that wants to see how a program ended must do so before
    // this is called. With no launch there is no file, and the answer is empty.
    std::string Calls() const {
        while (wait(nullptr) > 0) {
        }
        return Files::Read(m_Programs.Path() + "/calls").value_or("");
    }

    // Must stay declared before m_Path, whose initialiser reads this folder's path.
    TemporaryFolder m_Programs;
    ScopedVariable m_Path{"PATH", m_Programs.Path()};
};

TEST_F(DesktopTest, OpensOnlyWebAddressesAndNeverThroughAShell) {
    // Nothing is checked inside the loop: a refused address that was launched after all would add
    // its own line ahead of the one expected below.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "--help", "example.com", "",
                                "https://a.example/\nb", "market://details?id=x"})
        UrlOpener::Open(refused);
    // A shell would have run or stripped parts of this address, so its arriving unchanged shows
    // that it was passed as a plain argument.
    UrlOpener::Open("https://a.example/$(reboot);`x`?q='1'");
    EXPECT_EQ(Calls(), "https://a.example/$(reboot);`x`?q='1'\n");
}

TEST_F(DesktopTest, OnlyTheGamesOwnStoreLinkOpensAndOnlyTheStorePageThatTheSettingsName) {
    const std::string own = std::string("market://details?id=") + DeviceBridge::PACKAGE_NAME;
    const std::vector<std::string> others = {"market://details?id=com.example", "market://search?q=pub:Vantor"};
    // While the settings name no store page, even the game's own link cannot be opened, and the
    // Open that follows must leave no trace in the calls.
    EXPECT_FALSE(UrlOpener::CanOpen(own));
    UrlOpener::Open(own);
    Settings::Get().m_StoreUrl = "https://store.example/pellomar";
    EXPECT_TRUE(UrlOpener::CanOpen(own));
    for (const std::string& other : others) {
        EXPECT_FALSE(UrlOpener::CanOpen(other)) << other;
        UrlOpener::Open(other);
    }
    // What gets launched is the page from the settings, not the market link that was asked for.
    // The single line expected below also covers the earlier Open and the two foreign links.
    UrlOpener::Open(own);
    EXPECT_EQ(Calls(), "https://store.example/pellomar\n");
}

TEST_F(DesktopTest, AnOpenerThatFindsNoBrowserGivesTheNoticeOfOneThatCannotStart) {
    std::vector<std::string> notices;
    DeviceOverlays::Get().m_OnNotice.Add(this, [&](const std::string& term) { notices.push_back(term); });
    // What the opener ends with: found a browser, found none, was killed.
    for (const auto& [ending, heard] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"exit 0", {}}, {"exit 3", {"System/SYS_NO_BROWSER"}}, {"kill -9 $$", {"System/SYS_NO_BROWSER"}}}) {
        SCOPED_TRACE(ending);
        Files::Write(m_Programs.Path() + "/xdg-open", "#!/bin/sh\n" + ending + "\n");
        std::filesystem::permissions(m_Programs.Path() + "/xdg-open", std::filesystem::perms::owner_all);
        UrlOpener::Open("https://a.example/");
        // The script ends in real time, so each frame is followed by a 10 ms sleep. A notice ends
        // the loop early, while the "exit 0" case expects none and sits through all 200 frames,
        // about two seconds.
        for (int frame = 0; frame < 200 && notices.empty(); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The exchange empties the list as it is compared, so the next ending starts with nothing
        // heard.
        EXPECT_EQ(std::exchange(notices, {}), heard);
    }
    // With no opener in the PATH at all, the notice is expected straight after Open, without a
    // frame in between.
    std::filesystem::remove(m_Programs.Path() + "/xdg-open");
    UrlOpener::Open("https://a.example/");
    EXPECT_EQ(notices, std::vector<std::string>{"System/SYS_NO_BROWSER"});
}

TEST_F(DesktopTest, AnAlarmReachesTheDesktopOnlyFromTheBackgroundAndOnlyOnce) {
    // Alarm "0" comes due during the two seconds of play and alarm "1" long after them, so the
    // first background tick must show neither.
    DeviceAlarms::Get().Set("0", {.m_DueAt = START_OF_TIME + 1, .m_Title = "In play"});
    DeviceAlarms::Get().Set("1", {.m_DueAt = START_OF_TIME + 60, .m_Title = "-u critical", .m_Text = "a; b"});
    RunSeconds(2);
    m_Engine->SetPaused(true);
    m_Engine->TickInBackground();
    EXPECT_EQ(Calls(), "");

    // Two seconds played and 60 skipped put the clock past the alarm due at 60. The second tick
    // then finds it already shown.
    Clock::Skip(60);
    m_Engine->TickInBackground();
    m_Engine->TickInBackground();
    // The "--" ends the options, so a title that begins with a dash, such as "-u critical", is
    // taken as text.
    EXPECT_EQ(Calls(), "--app-name=Pellomar\n--urgency=normal\n--\n-u critical\na; b\n");
}

TEST_F(DesktopTest, TheBridgeAnswersOnlyWhatIsInItsTableAndCanBeExtended) {
    EXPECT_THROW(DeviceObject::FindClass("com.example.Adder"), DeviceError);
    // The function checks neither the number nor the kind of its arguments, so the errors expected
    // below for {2} and {2, "3"} have to come from the bridge.
    DeviceBridge::Get().Define("com.example.Adder").StaticMethod("add", [](const DeviceCall& call) {
        return call[0].AsInt() + call[1].AsInt();
    });
    const DeviceObject adder = DeviceObject::FindClass("com.example.Adder");
    EXPECT_EQ(adder.CallStatic("add", {2, 3}).AsInt(), 5);
    EXPECT_THROW(adder.CallStatic("add", {2}), DeviceError);
    EXPECT_THROW(adder.CallStatic("add", {2, "3"}), DeviceError);
    EXPECT_THROW(adder.CallStatic("subtract", {2, 3}), DeviceError);
}

} // namespace
