/*
 * Runs the whole game through test scripts against a ContentHost and checks that published sets
 * reach what the player sees: rewards, scores, messages and alerts. A test publishes its content,
 * plays a script until the game has polled, and often restarts to see what lasts from one launch
 * to the next. Several tests then feed the game values that are broken or absurd and require that
 * the last good or built-in ones hold, or that no fault occurs.
 */
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdFrameworkInterface.h"
#include "framework/ads/AdFrameworkManager.h"
#include "framework/remotedata/ContentHost.h"
#include "framework/remotedata/cRemoteAssetData.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cFreeGemsManager.h"
#include "platform/formats/Texts.h"
#include "support/ScopedVariable.h"
#include "support/ScriptTest.h"
#include "ui/screens/cVQMessageScreen.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace Vantor::RemoteData;

namespace {

/// The whole game against a content host.
class RemoteGameTest : public ScriptTest {
protected:
    // The host is set before any script plays, so the first launch already polls it.
    RemoteGameTest() {
        m_Host.PointGameHere();
        SkipTutorials();
    }

    // The number decides whether a message counts as new: once shown, the same one does not
    // return. The extra text goes into the tag as it is, so it must be valid XML attributes.
    void PublishMessage(int id, const std::string& more) {
        m_Host.Publish("vq_message.xml",
                       fmt::format(R"(<MoreGames><GameNotification ID="{}" Title="Hi" Message="News" {}/></MoreGames>)",
                                   id, more));
    }

    ContentHost m_Host;
};

TEST_F(RemoteGameTest, TheExampleFolderWorksAsItStands) {
    const std::string folder = Assets::Path("../docs/remote-example");
    // Serve does not touch the list of checksums, so the folder's own crc.json is used and has to
    // agree with the files beside it.
    for (const std::string& file : Files::List(folder))
        m_Host.Serve("/a/" + file, Files::Read(folder + "/" + file).value());
    Play("until buttons TITLE_SCREEN_PLAY\nwait 1\nexpect overlay == none");
    EXPECT_EQ(Hub()->m_FreeGemsManager->m_FirstThreshold, 6);
    // Without remote data this reward is 5, as the tests below have it, so 8 can come from the
    // example alone.
    EXPECT_EQ(AdFrameworkInterface::ms_Instance->GetRewardValueForLocation("FreeGems"), 8);
    EXPECT_TRUE(Hub()->m_RemoteDataManager()->HasGotNewVQMessage());
    EXPECT_NE(Object::Find<cRemoteAssetData>()->GetAssetCRCValue("Example.json"), "");
    EXPECT_NE(Hub()->m_RemoteDataManager()->GetRemoteDataSetWithName("config")->GetSavedCRCValue(), "");
}

TEST_F(RemoteGameTest, ADestroyedAdvertManagerHearsOfNoMoreData) {
    Play("until buttons TITLE_SCREEN_PLAY");
    // The set outlives the manager that listened to it. Telling of a change afterwards must not
    // reach the destroyed object, and the reward stays at the built-in 5.
    AdFrameworkManager::m_Instance->GetObject().Destroy();
    cRemoteData& adverts = *Hub()->m_RemoteDataManager()->GetRemoteDataSetWithName("adverts");
    adverts.SetData(R"({"rewards": {"FreeGems": 9}})");
    adverts.DataHasChanged();
    EXPECT_EQ(AdFrameworkInterface::ms_Instance->GetRewardValueForLocation("FreeGems"), 5);
}

TEST_F(RemoteGameTest, AnAdvertSetCutShortLeavesTheVideosPayingWhatTheLastGoodOneSaid) {
    const auto pays = [] { return AdFrameworkInterface::ms_Instance->GetRewardValueForLocation("FreeGems"); };
    m_Host.Publish("adverts.json", R"({"rewards": {"FreeGems": 9}})");
    Play("until buttons TITLE_SCREEN_PLAY\nwait 1");
    ASSERT_EQ(pays(), 9);
    // Both closing braces are left out, which makes the text the 26 bytes that the log line names.
    m_Host.Publish("adverts.json", R"({"rewards": {"FreeGems": 7)");
    // The first round shows that the broken set is not used, the second that it was not saved over
    // the good copy either.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        Play("until buttons TITLE_SCREEN_PLAY\nwait 1");
        EXPECT_EQ(pays(), 9) << launch;
    }
    EXPECT_TRUE(Logged("the set \"adverts\" from \"https://" + m_Host.Host() + ContentHost::PathOf("adverts.json") +
                       "\" is refused: it is cut short after 26 bytes"));
}

TEST_F(RemoteGameTest, AnAdvertRewardOfTheWrongTypeIsNamedOnceAndTheBuiltInOneHolds) {
    // Declared before the listener and so destroyed after it, since the callback writes into this
    // list by reference.
    std::vector<std::string> lines;
    const Referable listener;
    Log::Written().Add(listener, [&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
    m_Host.Publish("adverts.json", R"({"rewards": {"FreeGems": "lots", "Lockers": 3}})");
    // The pause and resume bring a second poll, and the wrong value must still be named once.
    Play("until buttons TITLE_SCREEN_PLAY\nwait 1\npause\nresume\nwait 2");
    EXPECT_EQ(AdFrameworkInterface::ms_Instance->GetRewardValueForLocation("FreeGems"), 5);
    // One wrong entry does not cost the others: the value beside it is taken.
    EXPECT_EQ(AdFrameworkInterface::ms_Instance->GetRewardValueForLocation("Lockers"), 3);
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& line) {
                                        return line.find(R"(Remote data: "rewards"/"FreeGems" in the set "adverts" )"
                                                         "is a text where a whole number is wanted, so it is "
                                                         "ignored.") != std::string::npos;
                                    }),
              1);
}

TEST_F(RemoteGameTest, NewTunableValuesChangeARidesScore) {
    // Both launches ride for the same three seconds, so the difference in score comes from the
    // published value.
    const std::string ride = R"(until buttons TITLE_SCREEN_PLAY
                                wait 1
                                autopilot expert
                                press TITLE_SCREEN_PLAY
                                until rider PLAYING
                                wait 3
                                )";
    Play(ride + "expect score > 0\nexpect score < 1000");
    m_Host.Publish("tweakables.xml", "<tweakables><scoreForEmptyTile>1000</scoreForEmptyTile></tweakables>");
    Restart();
    Play(ride + "expect score > 3000");
}

TEST_F(RemoteGameTest, AMessageShowsOnceFromTheSecondLaunchAndItsLinkIsChecked) {
    PublishMessage(1, R"(URL="file:///etc/passwd")");
    // The first launch has the message but must not show it, even after a run.
    Include("short_run.inc");
    Play("expect pages lacks VQ_MESSAGE_SCREEN");

    Restart();
    // The message appears at the second launch without an OK button, because its link leads to a
    // file and not to a web page.
    Play("until buttons VQ_MESSAGE_CLOSE 5\nexpect buttons lacks VQ_MESSAGE_OK\npress VQ_MESSAGE_CLOSE");
    Include("short_run.inc");
    Restart();
    Play("until buttons TITLE_SCREEN_PLAY\nwait 1\nexpect pages lacks VQ_MESSAGE_SCREEN");

    // A new number makes it a new message. It has no link at all, so there is again no OK, and it
    // shows after a run without a restart.
    PublishMessage(2, "");
    Play("pause\nresume");
    Include("short_run.inc");
    Play("expect buttons lacks VQ_MESSAGE_OK\npress VQ_MESSAGE_CLOSE\nuntil buttons TITLE_SCREEN_PLAY 2");
}

TEST_F(RemoteGameTest, TheMessageOffersItsLinkOnlyWhereOpeningWouldTakeIt) {
    // The flag says whether OK is offered. Web addresses pass, also with a port, while other
    // schemes and addresses containing a blank do not. The links go into an XML attribute
    // unescaped, so none may hold a quote or an ampersand.
    const std::vector<std::pair<std::string, bool>> links = {
        {"https://news.example/pellomar?from=message", true},
        {"http://127.0.0.1:8000/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://news.example/a page", false},
        {" https://news.example/", false},
        {"market://details?id=com.example", false},
    };
    // A message is fetched again when the game comes back, and shown at the next launch.
    Play("until buttons TITLE_SCREEN_PLAY");
    int id = 0;
    for (const auto& [link, offered] : links) {
        SCOPED_TRACE(link);
        // Counted up each time, since a number already shown would keep the next message from
        // appearing.
        PublishMessage(++id, fmt::format(R"(URL="{}")", link));
        Play("pause\nresume\nwait 1");
        Restart();
        Play(fmt::format("until buttons VQ_MESSAGE_CLOSE 5\nexpect buttons {} VQ_MESSAGE_OK\npress VQ_MESSAGE_CLOSE",
                         offered ? "has" : "lacks"));
    }
}

TEST_F(RemoteGameTest, AMessageOfWordsTooLongForALineStaysOnItsCard) {
    // Neither text offers a place to break within its long word, so wrapping at blanks is not
    // enough to keep it inside its box.
    const std::string title(80, 'W');
    const std::string body = "Read this: " + std::string(578, 'x');
    m_Host.Publish(
        "vq_message.xml",
        fmt::format(R"(<MoreGames><GameNotification ID="1" Title="{}" Message="{}"/></MoreGames>)", title, body));
    Include("short_run.inc");
    Restart();
    Play("until buttons VQ_MESSAGE_CLOSE 5");
    const Ref<cVQMessageScreen> screen = Object::Find<cVQMessageScreen>();
    for (Text* text : {screen->m_Title.Get(), screen->m_Body.Get()}) {
        SCOPED_TRACE(text->GetText().substr(0, 20));
        const Rect box = text->GetRectTransform()->LocalRect();
        EXPECT_LE(text->RenderedSize().x, box.Width());
        EXPECT_LE(text->RenderedSize().y, box.Height());
    }
    // The title must fit as a whole, not by being cut off.
    EXPECT_EQ(screen->m_Title->GetText(), title);
}

TEST_F(RemoteGameTest, AVersionAlertCoversTheGameUntilItIsAnswered) {
    // Far above this build's number, yet within the range of an int, so it is read as a version
    // and not refused.
    m_Host.Publish("config.json", R"({"misc": {"v": 2000000000}})");
    // The tap lands while the alert is open and must have no effect beneath it. The title's
    // buttons come back once the alert is closed.
    Play(R"(until overlay alert 10
            wait 1
            tap 0.5 0.25
            wait 2
            expect state == TITLE_SCREEN_MENU
            expect buttons lacks TITLE_SCREEN_PLAY
            press OVERLAY_CLOSE
            wait 2
            expect state == TITLE_SCREEN_MENU
            expect buttons has TITLE_SCREEN_PLAY)");
}

TEST_F(RemoteGameTest, AbsurdNumbersNeitherHangNorBreakTheGame) {
    // The game's own listing of what it has read names every key, so a new key is covered too.
    const ScopedVariable workspace("WORKSPACE", m_Folder.Path());
    m_Host.Publish("tweakables.xml", "<tweakables/>");
    Play("until buttons TITLE_SCREEN_PLAY\nwait 1");
    // Called for the file it writes. It comes after the game has run, so that the keys have been
    // read by then.
    cRemoteData::GetTweakableData();
    const std::string listing = Files::Read(m_Folder.Path() + "/TweakableValues.txt").value();

    // The two ends of int, a number near the top of float and far beyond int, and a text that is
    // no number.
    for (const char* value : {"2147483647", "-2147483648", "3e38", "nonsense"}) {
        SCOPED_TRACE(value);
        std::string keys;
        // A key stands after a tab, a dash and a blank, three characters in all: "\t-
        // premiumOfferTimeDays" becomes <premiumOfferTimeDays>3e38</premiumOfferTimeDays>.
        for (const std::string_view line : platform::Split(listing, '\n'))
            if (const std::size_t at = line.find("\t- "); at != std::string_view::npos)
                keys += fmt::format("<{0}>{1}</{0}>", line.substr(at + 3), value);
        // Guards against a listing in another form, from which no keys would be taken and the rest
        // would pass without testing anything.
        ASSERT_THAT(keys, testing::HasSubstr("<premiumOfferTimeDays>"));
        m_Host.Publish("tweakables.xml", "<tweakables>" + keys + "</tweakables>");
        Restart();
        Play("wait 3\nskip 400000\nmonkey 90\nexpect faults == 0");
    }
}

TEST_F(RemoteGameTest, AbsurdDifficultyRecordsNeitherHangNorBreakARide) {
    // Has to match the number of fields the game expects in a record, or the record is ignored and
    // its values are never tried.
    constexpr int FIELDS = 23;
    // Repeats one value in all the fields: "0" gives <key>0|0|...|0</key>. An empty value leaves
    // the record out, so each case changes either the level or the difficulties.
    const auto record = [](const std::string& key, const std::string& value) {
        return value.empty() ? "" : fmt::format("<{0}>{1}</{0}>", key, fmt::join(std::vector(FIELDS, value), "|"));
    };
    const std::vector<std::pair<std::string, std::string>> cases = {{"3e38", ""}, {"-3e38", ""},  {"100000", ""},
                                                                    {"0", ""},    {"", "100000"}, {"", "1"}};
    for (const auto& [level, difficulty] : cases) {
        SCOPED_TRACE(level + "/" + difficulty);
        m_Host.Publish("tweakables.xml",
                       "<tweakables><ChangeMadeToDifficultySettings>true</ChangeMadeToDifficultySettings>" +
                           record("LevelSettings_1", level) + record("Tutorial_Difficulty", difficulty) +
                           record("Easy_Difficulty", difficulty) + "</tweakables>");
        Restart();
        Play(R"(until buttons TITLE_SCREEN_PLAY
                wait 1
                autopilot expert
                press TITLE_SCREEN_PLAY
                wait 60
                expect faults == 0)");
        // Shows that the records were really taken. A ride without faults would prove nothing if
        // they had been thrown away.
        EXPECT_FALSE(Logged("so the whole record is ignored"));
    }
}

} // namespace
