/*
 * Drives the remote data components against a ContentHost and checks what they request, what they
 * keep on disk and which errors they log. Most tests publish content, start the game with
 * LaunchWith, publish something else, force a poll with PollAgain, and then compare the data read,
 * the saved copy and the checksum with what they were. The host's requests and the logged errors
 * are handed over and emptied by TakeRequests and TakeErrors, so a call just before a step limits
 * the next check to that step. A second LaunchWith in a test starts the game again over the files
 * and preferences of the first, which is how caching and recovery are checked. Publish keeps
 * crc.json in step with the file it puts up, while Serve changes one answer alone, and many of the
 * failure cases rest on that difference.
 */
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "framework/remotedata/ContentHost.h"
#include "framework/remotedata/IRemoteAsset.h"
#include "framework/remotedata/cRemoteAssetData.h"
#include "framework/remotedata/cRemoteConfigClient.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "framework/util/StreamEncryption.h"
#include "platform/Settings.h"
#include "platform/crypto/Base64.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

using namespace engine;
using namespace testing;
using namespace Vantor::RemoteData;
using platform::Settings;

namespace {

// A set with one number that Gems reads back. A different number gives a different text and so a
// different checksum, which is what makes the game fetch the set again.
std::string Tuning(int gems) {
    return "<tweakables><gems>" + std::to_string(gems) + "</gems></tweakables>";
}

// Target for the asset tests. Its defaults differ from the values that the tests publish, so an
// untouched field can be told from a written one.
struct Sledge final : Component, IRemoteAsset {
    // The pointers lead into this component, so an asset's values land directly in speed and
    // seats. Their types also decide what is accepted: a number for one, a list of whole numbers
    // for the other.
    std::vector<sField> GetSerialisedFields() override { return {{"speed", &speed}, {"seats", &seats}}; }

    float speed = 1;
    std::vector<int> seats = {1};
    // Left out of GetSerialisedFields, so an asset that names it must not change it.
    int secret = 7;
};

class RemoteDataTest : public ServicesTest {
protected:
    // One launch from start to quiet: the roots are set before Launch, because the first poll goes
    // out during it, and Settle lets that poll end. Errors already gathered are not dropped here,
    // so a test that counts them calls TakeErrors itself.
    void LaunchWith(const std::vector<std::string>& roots = {"a"}) {
        Restart();
        // Added again at each launch and ahead of Launch, so that errors from startup are gathered
        // too. Tests that launch in a loop expect each error once, so a listener from the launch
        // before must not be left beside this one.
        Log::Written().Add(this, [this](Log::Level level, std::string_view line) {
            if (level == Log::Level::ERROR)
                m_Errors.emplace_back(line);
        });
        m_Host.PointGameHere(roots);
        // Drops what the previous launch asked for, so the next TakeRequests lists this launch
        // alone.
        m_Host.TakeRequests();
        Launch(AddRemoteData);
        Settle();
    }

    // The checksum name is the file name without its ending: "tweakables" goes with
    // tweakables.xml, and "remote_data", being JSON, with remote_data.json. Config.json is taken
    // in several tests although no set for it is added here.
    static void AddRemoteData() {
        Object& object = Object::Create("RemoteData");
        object.Add<cRemoteDataManager>().m_RemoteGameName = "pellomar";
        object.Add<cRemoteData>().m_CRCName = "tweakables";
        auto& assets = object.Add<cRemoteAssetData>();
        assets.m_CRCName = "remote_data";
        assets.m_FileType = cRemoteData::eFileType::JSON;
        assets.m_SaveAsFileName = "assets.dat";
    }

    /// Enough frames, each waiting for the network, for any poll here to end.
    void Settle(int frames = 40) {
        for (; frames > 0; --frames) {
            // Waiting comes before the frame, so the frame finds the answer and can send the
            // request that follows from it. A list, then a set, then its assets therefore need
            // several rounds, not one.
            m_Engine->WaitWhileBusy();
            RunFrames();
        }
    }

    // The negative minimum lets the forced poll through however soon it follows the last one. It
    // is set at each call because every launch makes a new manager with its own value.
    void PollAgain() {
        Manager().m_MinTimeBetweenForceRequests = -1;
        Manager().ForceDownload();
        Settle();
    }

    // The map is the whole list: an asset left out of it is no longer listed, and an empty map
    // publishes a list of none. The list goes up last, through Publish, so that crc.json gets the
    // checksum of its new text and the game notices the change.
    void PublishAssets(const std::map<std::string, std::string>& assets) {
        // The explicit object keeps "crcs" an object even when no asset follows, where a null
        // would be refused as a list of the wrong shape.
        platform::Json list = {{"crcs", platform::Json::object()}};
        for (const auto& [name, text] : assets) {
            list["crcs"][name] = cRemoteData::ComputeChecksumText(text);
            m_Host.Serve(Path("remote_data/files/" + name), text);
        }
        m_Host.Publish("remote_data.json", list.dump());
    }

    static std::string Path(const std::string& file, const std::string& root = "a") {
        return ContentHost::PathOf(file, root);
    }
    // Valid from Launch on. The manager is looked up at each call, since a restart replaces it.
    static cRemoteDataManager& Manager() { return *cRemoteDataManager::m_Instance; }
    static cRemoteData& Set() { return *Manager().GetRemoteDataSetWithName("tweakables"); }
    static cRemoteAssetData& Assets() { return *Object::Find<cRemoteAssetData>(); }
    // Tells three cases apart: the number itself, 0 for a value that is no whole number, and -1
    // when the element is absent.
    static int Gems() { return Set().GetIntFromXml("tweakables/gems", {}, -1); }
    /// The saved copy and its checksum.
    static auto Stored() { return std::pair(Files::Read(Set().GetFileName()), Set().GetSavedCRCValue()); }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }

    ContentHost m_Host;

private:
    // Filled by the listener that LaunchWith adds and emptied by TakeErrors alone, so it can span
    // several launches.
    std::vector<std::string> m_Errors;
};

TEST_F(RemoteDataTest, ASetIsDownloadedOnceAndThenComesFromItsSavedCopy) {
    // The padding brings the text to 251 bytes, past the 127 that one byte of the length prefix
    // can hold.
    const std::string text = "<tweakables><gems>12</gems><pad>" + std::string(200, 'x') + "</pad></tweakables>";
    m_Host.Publish("tweakables.xml", text);
    // Listed in crc.json, but no component here takes it, so it must not be requested.
    m_Host.Publish("stranger.xml", "<a/>");
    LaunchWith();
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre(Path("crc.json"), Path("tweakables.xml")));
    // The saved copy begins with its length in groups of seven bits, lowest first, the high bit
    // meaning that more follow. 251 is 123 + 1 * 128, so the first byte is 0x7b with the high bit
    // set, 0xfb, and the second is 0x01.
    EXPECT_EQ(Stored().first, "\xfb\x01" + text);

    // The checksum stored by the first launch still matches, so the list is the one thing asked
    // for.
    LaunchWith();
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre(Path("crc.json")));
    int heard = 0;
    // No frame runs between this call and the check, so a set that already has its data must call
    // a new listener from within the registration.
    cRemoteDataManager::RegisterComponent(
        &App(), [&](cRemoteData&, const std::string&) { heard = Gems(); }, "tweakables");
    EXPECT_EQ(heard, 12);
}

TEST_F(RemoteDataTest, AMissingOrDamagedCopyIsFetchedAgain) {
    m_Host.Publish("tweakables.xml", Tuning(12));
    LaunchWith();
    const std::string path = Set().GetFileName();
    // In order: no file, an empty one, a length too large for 32 bits, a length whose bytes never
    // end, and a length of 3 that fits its text but leaves an element unclosed. "gone" comes
    // first, while no load error has been logged yet.
    for (const std::string damage : {"gone", "", "\xff\xff\xff\xff\x7f<a/>", "\x80\x80\x80\x80\x80\x80", "\x03<a>"}) {
        // Both arms of a conditional must be void if one of them is, hence the cast on Remove.
        damage == "gone" ? void(Files::Remove(path)) : Files::Write(path, damage);
        LaunchWith();
        EXPECT_EQ(Gems(), 12) << damage;
        // An absent copy is the normal state of a first launch and logs nothing. A copy that is
        // there but cannot be read is an error, and either way the set is fetched again.
        EXPECT_EQ(Logged("Error trying to load saved downloaded file " + path + " of the set \"tweakables\""),
                  damage != "gone")
            << damage;
    }
}

TEST_F(RemoteDataTest, ABadHostLeavesTheDataTheSavedCopyAndTheChecksumAsTheyWere) {
    m_Host.Publish("tweakables.xml", Tuning(1));
    LaunchWith();
    // The text and the checksum are compared as a pair, so a refusal that changed just one of them
    // is caught as well.
    const auto before = Stored();
    const std::string path = Path("tweakables.xml");
    const std::string set = "the set \"tweakables\" from \"https://" + m_Host.Host() + path + "\" is refused: ";
    const std::string list = "the checksum list \"https://" + m_Host.Host() + Path("crc.json") + "\" is refused: ";
    // One way for the host to go wrong. The function is run after good content has been put up, so
    // it needs to spoil just the part it is about.
    struct Trouble {
        std::string name;
        std::function<void()> make;
        /// What each line that it leaves in the log says.
        std::string line;
    };
    // Cases using Publish carry a matching checksum, so they must be stopped by the parser or the
    // size limit. Those using Serve leave the list as it was: in "garbage" the file is Tuning(3)
    // while the list still gives the checksum of Tuning(2), hence the mismatch. "[1, 2" is five
    // characters long, the count its message gives.
    const std::vector<Trouble> troubles = {
        {"an error", [&] { m_Host.Serve(path, Tuning(2), 500); }, set + "the download failed (HTTP status 500)"},
        {"cut short", [&] { m_Host.ServeCutShort(path, Tuning(2)); }, set + "the download failed"},
        {"garbage", [&] { m_Host.Serve(path, Tuning(3)); },
         set + "CRC Mismatch: the file's checksum is " + cRemoteData::ComputeChecksumText(Tuning(3)) +
             ", and the checksum list gives " + cRemoteData::ComputeChecksumText(Tuning(2))},
        {"not XML", [&] { m_Host.Publish("tweakables.xml", "<tweakables><gems>2</gems>"); }, set + "Malformed XML"},
        {"not UTF-8",
         [&] { m_Host.Publish("tweakables.xml", "<tweakables><gems>2</gems><n>caf\xe9</n></tweakables>"); },
         set + "Malformed XML: it is not UTF-8"},
        {"a reference to no character",
         [&] { m_Host.Publish("tweakables.xml", R"(<tweakables><gems t="a&#xD800;b">2</gems></tweakables>)"); },
         set + R"(Malformed XML: the reference "&#xD800;" names no character that a text can hold)"},
        {"too much", [&] { m_Host.Publish("tweakables.xml", Tuning(2) + std::string(3'000'000, ' ')); },
         set + "the download failed"},
        {"a garbage list", [&] { m_Host.Serve(Path("crc.json"), "[1, 2"); }, list + "it is cut short after 5 bytes"},
        {"a wordy checksum", [&] { m_Host.Serve(Path("crc.json"), R"({"crcs": {"tweakables": "new"}})"); },
         list + "the checksum of \"tweakables\" is not a whole number"},
        {"a wordy stranger",
         [&] {
             // The entry for "tweakables" is correct here, yet the set must not be fetched: a bad
             // checksum before it in the list, even for a set this game does not have, stops the
             // reading at that point.
             m_Host.Serve(Path("crc.json"), R"({"crcs": {"stranger": 1.5, "tweakables": )" +
                                                cRemoteData::ComputeChecksumText(Tuning(2)) + "}}");
         },
         list + "the checksum of \"stranger\" is not a whole number"},
        {"untrusted", [&] { Settings::Get().m_CaFile.clear(); }, list + "the download failed"},
    };
    for (const auto& [name, makeTrouble, line] : troubles) {
        // Brings back settings that an earlier trouble changed, such as the cleared certificate
        // file. Without it the rounds after that one would fail for the wrong reason.
        Settings::Load();
        // Repairs both the file and the list, so each trouble starts from a host that offers a
        // good newer version.
        m_Host.Publish("tweakables.xml", Tuning(2));
        makeTrouble();
        TakeErrors();
        PollAgain();
        EXPECT_EQ(Stored(), before) << name;
        EXPECT_EQ(Gems(), 1) << name;
        // Each holds for an empty list as well, so the test for not being empty is what proves
        // that the trouble was reported at all.
        EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(line)))) << name;
    }
    // With the host well again the same Tuning(2) is accepted, so none of the refusals may have
    // marked its checksum as done with.
    Settings::Load();
    PollAgain();
    EXPECT_EQ(Gems(), 2);
}

TEST_F(RemoteDataTest, ABrokenChecksumListIsRefusedOnceAndLeadsToNoSet) {
    m_Host.Publish("tweakables.xml", Tuning(1));
    LaunchWith();
    m_Host.Publish("tweakables.xml", Tuning(2));
    const std::string list = "the checksum list \"https://" + m_Host.Host() + Path("crc.json") + "\" is refused: ";
    // Checksums are signed 32-bit numbers. Two of the cases lie one step outside that range,
    // 2147483648 and -2147483649, where a reader that wrapped round would see a valid number.
    const std::string outOfRange = R"(the checksum of "tweakables" is not a whole number from -2147483648 to )"
                                   "2147483647, so that set and those after it wait for the next poll.";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"crcs": "tweakables"})", R"(its "crcs" is a text, not an object.)"},
        {R"({"misc": {"v": 1}})", R"(it names no "crcs".)"},
        {R"({"crcs": {"tweakables": )", "it is cut short after "},
        {R"({"crcs": {"tweakables": "new"}})", outOfRange},
        {R"({"crcs": {"tweakables": 99999999999}})", outOfRange},
        {R"({"crcs": {"tweakables": 2147483648}})", outOfRange},
        {R"({"crcs": {"tweakables": -2147483649}})", outOfRange},
    };
    for (const auto& [broken, reason] : cases) {
        // Serve replaces the list alone. The newer set stays in place behind it, so a request for
        // tweakables.xml would show that a broken list had been acted on.
        m_Host.Serve(Path("crc.json"), broken);
        TakeErrors();
        m_Host.TakeRequests();
        // A list that does not parse is asked for again at once, and each poll asks for it again.
        PollAgain();
        PollAgain();
        // Two polls, and for some cases more than two requests, must add up to a single line in
        // the log.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(list + reason))) << broken;
        EXPECT_THAT(m_Host.TakeRequests(), Each(Path("crc.json"))) << broken;
        EXPECT_EQ(Gems(), 1) << broken;
    }
    // Publishing writes a good list again. The set published earlier now arrives, which shows that
    // the refusals did not stop later polls.
    m_Host.Publish("tweakables.xml", Tuning(2));
    PollAgain();
    EXPECT_EQ(Gems(), 2);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(RemoteDataTest, AJsonSetThatDoesNotParseKeepsItsCopyItsChecksumAndItsAssets) {
    PublishAssets({{"Sledge.json", R"({"speed": 2})"}});
    LaunchWith();
    // Does for the asset list what Stored does for the tweakables, looking the set up afresh since
    // each launch replaces it.
    const auto stored = [] {
        const cRemoteData& list = *Manager().GetRemoteDataSetWithName("remote_data");
        return std::pair(Files::Read(list.GetFileName()), list.GetSavedCRCValue());
    };
    const auto before = stored();
    const std::string refusal =
        "the set \"remote_data\" from \"https://" + m_Host.Host() + Path("remote_data.json") + "\" is refused: ";
    // The first text ends in a space that counts: with it the text is 25 bytes long, as the
    // message says.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"crcs": {"Sledge.json": )", "it is cut short after 25 bytes"},
        {"[]", "it is a list, not an object"},
        {R"("crcs")", "it is a text, not an object"},
        {"{} {}", "it is not JSON at line 1, column 4: syntax error while parsing value - unexpected '{'; expected end "
                  "of input"},
        {"", "it is empty"},
        {R"({"crcs": ["Sledge.json"]})", "its \"crcs\" is a list, not an object"},
        {R"({"crcs": 5})", "its \"crcs\" is a whole number, not an object"},
    };
    for (const auto& [broken, reason] : cases) {
        // Published with a matching checksum, so the parser is what has to refuse it.
        m_Host.Publish("remote_data.json", broken);
        // A refusal is remembered for one launch, so a fresh one has to report each case once
        // more.
        LaunchWith();
        EXPECT_EQ(stored(), before) << broken;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(refusal + reason + ". The copy held is kept."))) << broken;
        // The same file is not fetched again in this launch, nor its refusal repeated.
        m_Host.TakeRequests();
        PollAgain();
        EXPECT_THAT(m_Host.TakeRequests(), ElementsAre(Path("crc.json"))) << broken;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << broken;
        // The component is made after the refusal, so its speed of 2 can come just from the asset
        // saved before the list was broken.
        auto& sledge = Object::Create("Sledge").Add<Sledge>();
        EXPECT_TRUE(Assets().RegisterAsset(&sledge)) << broken;
        EXPECT_EQ(sledge.speed, 2) << broken;
    }
}

TEST_F(RemoteDataTest, AnAssetThatMatchesItsChecksumButDoesNotParseReplacesNothing) {
    PublishAssets({{"Sledge.json", R"({"speed": 2})"}});
    LaunchWith();
    const std::string good = Assets().GetAssetCRCValue("Sledge.json");
    // The closing brace is left out, which makes the text 11 bytes long. Its checksum in the list
    // is correct, so it passes that check and fails in the parser.
    PublishAssets({{"Sledge.json", R"({"speed": 3)"}});
    TakeErrors();
    PollAgain();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the asset \"Sledge.json\" of the set \"remote_data\" is refused: "
                                                    "it is cut short after 11 bytes. It is not asked for again until "
                                                    "its checksum changes.")));
    // Neither fetched nor logged again in this launch, until it changes.
    m_Host.TakeRequests();
    PollAgain();
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre(Path("crc.json")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Equally broken, but with another checksum, and that alone is enough for it to be fetched and
    // reported again.
    PublishAssets({{"Sledge.json", R"({"speed": 4)"}});
    PollAgain();
    EXPECT_THAT(m_Host.TakeRequests(), Contains(Path("remote_data/files/Sledge.json")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is cut short after 11 bytes")));
    LaunchWith();
    // Reported as the checksum of the copy held, not of the last one seen. Otherwise the refused
    // text would pass for the current one.
    EXPECT_EQ(Assets().GetAssetCRCValue("Sledge.json"), good);
    auto& sledge = Object::Create("Sledge").Add<Sledge>();
    EXPECT_TRUE(Assets().RegisterAsset(&sledge));
    EXPECT_EQ(sledge.speed, 2);
}

TEST_F(RemoteDataTest, EachRefusalIsLoggedOnceAndAGameThatAsksNobodyLogsNone) {
    // Started without LaunchWith, so no root has been set and there is nobody to poll.
    Launch(AddRemoteData);
    Settle();
    EXPECT_EQ(Manager().GetDownloadState(), cRemoteDataManager::eState::STATE_NONE);
    EXPECT_FALSE(Logged("Remote data:"));

    // A root, which a host may also set, is quoted only so far.
    LaunchWith({"a", std::string(5'000, 'b')});
    std::vector<std::string> all;
    for (int poll = 0; poll < 3; ++poll) {
        RunSeconds(30);
        const std::vector<std::string> errors = TakeErrors();
        // Nothing is published, so each request fails and each failure must have its own line, no
        // more and no less.
        EXPECT_EQ(errors.size(), m_Host.TakeRequests().size());
        EXPECT_THAT(errors, AllOf(Not(IsEmpty()), Each(AllOf(HasSubstr(" is refused: the download failed (HTTP "
                                                                       "status 404)"),
                                                             SizeIs(Lt(300))))));
        all.insert(all.end(), errors.begin(), errors.end());
        // The loop goes round again because the roots take turns: several polls are needed before
        // both the short and the long one have failed.
        PollAgain();
    }
    // The number is the length of the whole address. The root makes up 5000 of the 5049 bytes, and
    // the rest is the scheme, the host and the remaining path.
    EXPECT_THAT(all,
                AllOf(Contains(HasSubstr("/crc.json\" is refused")), Contains(HasSubstr("bbb\"... (5049 bytes)"))));
    const std::string root(5'000, 'r');
    m_Host.Publish("tweakables.xml", Tuning(1), root);
    // Served after Publish, so the list is good and the failure falls on the set itself. Its
    // address is 5055 bytes long, since "tweakables.xml" is six characters longer than "crc.json".
    m_Host.Serve(Path("tweakables.xml", root), Tuning(1), 500);
    TakeErrors();
    LaunchWith({root});
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("the set \"tweakables\" from \"https://"),
                                                HasSubstr("rrr\"... (5055 bytes) is refused"), SizeIs(Lt(300)))));
}

TEST_F(RemoteDataTest, ASlowSetStallsNoFrameAndALaterPollWaitsForIt) {
    m_Host.Publish("tweakables.xml", Tuning(1));
    LaunchWith();
    const auto before = Stored();
    m_Host.Publish("tweakables.xml", Tuning(2));
    // Same text as published, so the checksum fits, but the answer is kept back until Release.
    m_Host.ServeHeld(Path("tweakables.xml"), Tuning(2));
    m_Host.TakeRequests();
    Manager().StartCRCDownload();
    // Waits until both the list and the set have been requested, adding up the counts because
    // TakeRequests empties itself. The frames pass no time, and Settle cannot be used while an
    // answer is held, since it waits for the network.
    for (std::size_t requests = 0; requests < 2; requests += m_Host.TakeRequests().size())
        RunFrames(1, 0);

    // Replaces what the host offers while the first answer is still on its way, so the second poll
    // learns a checksum that the running download will not match.
    m_Host.Publish("tweakables.xml", Tuning(3));
    Manager().StartCRCDownload();
    while (Manager().GetDownloadState() != cRemoteDataManager::eState::STATE_DOWNLOADED_CRC)
        RunFrames(1, 0);
    RunSeconds(5);
    EXPECT_TRUE(Set().IsDownloading());
    EXPECT_EQ(Stored(), before);

    std::vector<int> heard;
    cRemoteDataManager::OnRemoteDataProcessed.Add(this,
                                                  [&](cRemoteData&, const std::string&) { heard.push_back(Gems()); });
    m_Host.Release();
    Settle();
    // Both versions are processed, in order. The later poll neither cancels the download under way
    // nor is forgotten when it ends.
    EXPECT_THAT(heard, ElementsAre(2, 3));
}

TEST_F(RemoteDataTest, NoChecksumIsStoredForACopyThatCouldNotBeSaved) {
    m_Host.Publish("tweakables.xml", Tuning(1));
    LaunchWith();
    const std::string checksum = Set().GetSavedCRCValue();
    Files::Remove(Set().GetFileName());
    // A folder in the place of the saved copy makes writing the file fail.
    std::filesystem::create_directory(Set().GetFileName());
    m_Host.Publish("tweakables.xml", Tuning(2));
    PollAgain();
    EXPECT_EQ(Gems(), 2);
    // The new data is used for this launch, but the old checksum stays. Storing the new one would
    // let the next launch take the set for up to date without a copy of it on disk.
    EXPECT_EQ(Set().GetSavedCRCValue(), checksum);
}

TEST_F(RemoteDataTest, ASetThatAConsumerChokedOnCanBeTakenBack) {
    m_Host.Publish("tweakables.xml", Tuning(1));
    LaunchWith();
    // Throws from inside the processing of the set, and for the value 2 alone.
    cRemoteDataManager::OnRemoteDataProcessed.Add(this, [](cRemoteData&, const std::string&) {
        if (Gems() == 2)
            throw std::runtime_error("too many");
    });
    // The second round puts the first version back. It gets through just if the exception in the
    // first left the set able to download again.
    for (const int gems : {2, 1}) {
        m_Host.Publish("tweakables.xml", Tuning(gems));
        PollAgain();
    }
    // The consumer's own defect is the game's, not the host's.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("too many")));
    LaunchWith();
    EXPECT_EQ(Gems(), 1);
}

TEST_F(RemoteDataTest, MalformedValuesReadAsZeroAndMissingOnesAsTheDefault) {
    LaunchWith();
    // Handed over directly, with no host involved. The document covers blanks around a number, one
    // past the largest int, a fraction, a nan, upper case and an empty element.
    Set().SetData("<t id='7'><i> -12 </i><big>2147483648</big><f>1.5</f><nan>nan</nan><b>TRUE</b><one>1</one><e/></t>");
    const platform::XmlNode root = Set().GetNodeFromXML("t");
    // 2147483648 is one more than an int holds and 1.5 is not whole, so both read as 0, not as the
    // default of 5, which is kept for the absent element.
    for (const auto& [name, value] : std::map<std::string, int>{{"i", -12}, {"big", 0}, {"f", 0}, {"absent", 5}})
        EXPECT_EQ(Set().GetIntFromXml(name, root, 5), value) << name;
    EXPECT_EQ(Set().GetFloatFromXml("f", root, 5), 1.5f);
    EXPECT_EQ(Set().GetFloatFromXml("nan", root, 5), 0);
    EXPECT_TRUE(Set().GetBoolFromXml("b", root, false));
    // "1" does not count as true. The default passed is true, so the false must come from the
    // text.
    EXPECT_FALSE(Set().GetBoolFromXml("one", root, true));
    EXPECT_EQ(Set().GetStringFromXml("e", root, "default"), "");
    EXPECT_EQ(Set().GetIntFromXmlAttribute("id", root, 5), 7);
}

TEST_F(RemoteDataTest, TheRootsRotateOnFailureAndASuccessReturnsToTheFirst) {
    const std::string first = Path("crc.json", "a");
    const std::string second = Path("crc.json", "b");
    LaunchWith({"a", "b"});
    // Nothing is published, so each attempt fails. The launch makes three of them, moving to the
    // other root each time and going round after the last.
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre(first, second, first));
    PollAgain();
    PollAgain();
    // Once those attempts are used up, a forced poll makes one request and leaves the turn to the
    // other root.
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre(second, first));

    m_Host.Publish("tweakables.xml", Tuning(4), "b");
    PollAgain();
    PollAgain();
    // The first poll is due at "b" and succeeds there, which sends the next one back to "a". That
    // one fails, and the success before it has restored the immediate second try at "b".
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre(second, Path("tweakables.xml", "b"), first, second));
}

TEST_F(RemoteDataTest, PollsEveryTenScaledMinutesAndOnResumeButNotTwiceInARow) {
    // Makes crc.json exist while naming no set that this game has, so that one poll is exactly one
    // request and the counts below can be read as polls.
    m_Host.Publish("stranger.xml", "<a/>");
    LaunchWith();
    m_Host.TakeRequests();
    // Steps of a quarter second, so seconds * 4 frames pass the time asked for. Settle then adds a
    // few frames of its own, which the checks leave room for.
    const auto pollsIn = [this](int seconds) {
        RunFrames(seconds * 4, 0.25f);
        Settle();
        return m_Host.TakeRequests().size();
    };
    Time::SetScale(0);
    EXPECT_EQ(pollsIn(700), 0U);
    Time::SetScale(1);
    EXPECT_EQ(pollsIn(590), 0U);
    // 590 and 20 seconds add up to 610, past the 600 at which a poll is due. The 700 seconds at
    // scale 0 before them must not have counted.
    EXPECT_EQ(pollsIn(20), 1U);
    // PollAgain is not used in this test, so the manager's own minimum between forced polls
    // applies. The second resume, some six seconds after the first, falls within it, and the third
    // no longer does.
    for (const std::size_t expected : {1U, 0U, 1U}) {
        m_Engine->SetPaused(true);
        m_Engine->SetPaused(false);
        EXPECT_EQ(pollsIn(6), expected);
    }
}

TEST_F(RemoteDataTest, TheConfigurationMovesTheRootsUntilTheSettingsChange) {
    const std::string moved = R"({"config": {"cdn": [")" + m_Host.Root("b") + "\"]}}";
    m_Host.Publish("tweakables.xml", Tuning(1));
    m_Host.Publish("config.json", moved);
    // The two roots hold different numbers, so Gems tells which of them the set came from.
    m_Host.Publish("tweakables.xml", Tuning(2), "b");
    m_Host.Publish("config.json", moved, "b");
    LaunchWith();
    EXPECT_EQ(Gems(), 2);
    LaunchWith();
    // The move is remembered: the next launch starts at "b", although the settings still name "a".
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre(Path("crc.json", "b")));

    // Published under "b", where the game now polls. Besides wrong types and an empty root, the
    // last case shows that a plain http address is refused.
    for (const char* unusable : {R"({"config": 3})", R"({"config": {"cdn": "x"}})", R"({"config": {"cdn": [1]}})",
                                 R"({"config": {"urls": {"root": 1}}})", R"({"config": {"urls": {"root": ""}}})",
                                 R"({"config": {"cdn": ["http://example.com"]}})"}) {
        m_Host.Publish("config.json", unusable, "b");
        TakeErrors();
        PollAgain();
        PollAgain(); // which finds it unchanged, twice over
        EXPECT_EQ(Manager().GetDownloadRoot(), m_Host.Root("b")) << unusable;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the set \"config\" names roots that are refused")))
            << unusable;
    }
    // Other roots in the settings outweigh the remembered move, so a game can be pointed
    // elsewhere.
    LaunchWith({"c"});
    EXPECT_EQ(Manager().GetDownloadRoot(), m_Host.Root("c"));

    // A remembered value that does not parse must not stop the launch. The roots then come from
    // the settings.
    Prefs::SetString(cRemoteDataManager::m_PrefKey_CRC, R"(["x", 1)");
    LaunchWith({"c"});
    EXPECT_EQ(Manager().GetDownloadRoot(), m_Host.Root("c"));
}

TEST_F(RemoteDataTest, TheConfigurationWritesItsRootsAsTheSettingsDo) {
    // Two places for a root, "cdn" and "urls", here written with the scheme and in one case a
    // closing slash. Both must come out as the bare root.
    for (const std::string& config : {R"({"config": {"cdn": ["https://)" + m_Host.Root("b") + R"(/"]}})",
                                      R"({"config": {"urls": {"root": "https://)" + m_Host.Root("b") + R"("}}})"}) {
        m_Host.Publish("config.json", config);
        m_Host.Publish("config.json", config, "b");
        // The settings are the same in both rounds, so what the first one remembered is dropped.
        // Otherwise the second spelling would find the game already at "b".
        Prefs::Delete(cRemoteDataManager::m_PrefKey_CRC);
        LaunchWith();
        EXPECT_EQ(Manager().GetDownloadRoot(), m_Host.Root("b")) << config;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << config;
    }
}

TEST_F(RemoteDataTest, RootsThatSendTheGameBackAndForthEndThePoll) {
    // "a" sends the game to "b", and the empty list at "b" sends it back to the roots of the
    // settings. The two texts differ, so the checksum kept from one root never fits the other and
    // config.json is fetched at each visit.
    m_Host.Publish("config.json", R"({"config": {"urls": {"root": ")" + m_Host.Root("b") + "\"}}}");
    m_Host.Publish("config.json", R"({"config": {"cdn": []}})", "b");
    LaunchWith();
    Settle();
    // The chain has to end by itself. 22 requests are eleven visits of two each, the list and the
    // configuration.
    EXPECT_EQ(m_Host.TakeRequests().size(), 22U);
    EXPECT_EQ(Manager().GetDownloadState(), cRemoteDataManager::eState::STATE_NONE);
}

TEST_F(RemoteDataTest, AnOldBuildIsOfferedAnUpdateOnceAndATooOldOneIsToldEveryTime) {
    // Neither entry may raise a message: 100 is not newer than this build, and the minimum is a
    // text, which is ignored. Taken as a number it would force an update, as the last part of the
    // test shows.
    m_Host.Publish("config.json", R"({"misc": {"v": 100, "kmin": "101"}})");
    LaunchWith();
    EXPECT_FALSE(App().IsShowingNativeMessage());

    m_Host.Publish("config.json", R"({"misc": {"v": 101}})");
    PollAgain();
    EXPECT_EQ(App().GetLastShownNativeMessage(), Vantor::VantApp::NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION);
    Overlays().Close(OVERLAY_CLOSE);
    PollAgain();
    EXPECT_FALSE(App().IsShowingNativeMessage());

    // Here "misc" lies inside "config", while above it stood at the top. Both places are read.
    m_Host.Publish("config.json", R"({"config": {"misc": {"kmin": 101}}})");
    // The file does not change between the two polls, yet the demand returns each time, unlike the
    // offer, which is made once.
    for (int poll = 0; poll < 2; ++poll) {
        PollAgain();
        EXPECT_TRUE(App().IsShowingNativeMessage());
        EXPECT_EQ(App().GetLastShownNativeMessage(), Vantor::VantApp::NATIVE_MESSAGE_FORCE_UPDATE_VERSION);
        Overlays().Close(OVERLAY_OK);
        EXPECT_FALSE(App().IsShowingNativeMessage());
    }
}

TEST_F(RemoteDataTest, AValueOfTheWrongTypeIsNamedWithItsSetOnceInALaunch) {
    PublishAssets({{"Sledge.json", R"({"speed": "fast", "seats": [2, "x"]})"}});
    m_Host.Publish("tweakables.xml", "<tweakables><gems>lots</gems></tweakables>");
    m_Host.Publish("config.json", R"({"config": {"misc": {"v": "new", "kmin": 1.5}}})");
    LaunchWith();
    auto& sledge = Object::Create("Sledge").Add<Sledge>();
    // Each round registers the asset, reads the number and polls, so every wrong value is met more
    // than once in the launch.
    for (int poll = 0; poll < 2; ++poll) {
        EXPECT_TRUE(Assets().RegisterAsset(&sledge));
        EXPECT_EQ(Gems(), 0);
        PollAgain();
    }
    EXPECT_EQ(sledge.speed, 1);
    // A list with one wrong entry is refused as a whole, and the valid 2 in it is not taken.
    EXPECT_THAT(sledge.seats, ElementsAre(1));
    const std::string wanted = " where a whole number is wanted, so it ";
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre(
                    HasSubstr(R"("config"/"misc"/"v" in the set "config" is a text)" + wanted + "is ignored."),
                    HasSubstr(R"("config"/"misc"/"kmin" in the set "config" is a number with a point)" + wanted +
                              "is ignored."),
                    HasSubstr(R"("tweakables/gems" in the set "tweakables" is "lots")" + wanted + "reads as 0."),
                    HasSubstr(R"("speed" in the asset "Sledge.json" is a text where a number is wanted)"),
                    HasSubstr(R"("seats" in the asset "Sledge.json" is a list holding a text where a list of whole )"
                              "numbers is wanted")));
}

TEST_F(RemoteDataTest, AnAssetSetsOnlyDeclaredFieldsAndIsKeptEnciphered) {
    LaunchWith();
    // The "(Clone)" at the end of the object's name does not count when its asset, Sledge.json, is
    // looked up. The variable is a pointer since it is set to another component after the
    // relaunch.
    auto* sledge = &Object::Create("Sledge(Clone)").Add<Sledge>();
    // False says that there is no asset yet. The component is registered all the same, and the
    // poll below fills it in without a second call.
    EXPECT_FALSE(Assets().RegisterAsset(sledge));
    PublishAssets({{"Sledge.json", R"({"speed": 2.5, "seats": [2, "x"], "secret": 0})"}});
    PollAgain();
    EXPECT_EQ(sledge->speed, 2.5f);
    EXPECT_THAT(sledge->seats, ElementsAre(1));
    EXPECT_EQ(sledge->secret, 7);
    // Optional also requires that the file exists. The field's name must not be readable in it.
    // The blank before ".dat" belongs to the file name.
    EXPECT_THAT(Files::Read(Application::DataPath("remote_data_manifest .dat")), Optional(Not(HasSubstr("speed"))));

    LaunchWith();
    EXPECT_THAT(m_Host.TakeRequests(), ElementsAre(Path("crc.json")));
    sledge = &Object::Create("Sledge").Add<Sledge>();
    EXPECT_TRUE(Assets().RegisterAsset(sledge));
    EXPECT_EQ(sledge->speed, 2.5f);

    // An asset that the list no longer names is dropped, so registering finds nothing again.
    PublishAssets({});
    PollAgain();
    EXPECT_FALSE(Assets().RegisterAsset(sledge));
}

TEST_F(RemoteDataTest, AManifestThatDoesNotParseSaysWhy) {
    for (const auto& [text, reason] :
         {std::pair{R"({"Sledge.json": )", "it is cut short after 16 bytes"}, {"[]", "it is a list, not an object"}}) {
        std::ostringstream file;
        // The manifest is written by hand with the key the game itself uses, so it deciphers
        // properly and the failure lies in the JSON.
        auto stream = Vantor::StreamEncryption::CreateEncryptionStream(
            platform::Base64::Decode(Vantor::VantApp::GetUniqueGameID()), file);
        stream.Write(text);
        // Closed before the text is taken from the file, so that whatever the stream still holds
        // back has been written out.
        stream.Close();
        Files::Write(Application::DataPath("remote_data_manifest .dat"), file.str());
        LaunchWith();
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("remote_data_manifest .dat does not hold a JSON object: " +
                                                     std::string(reason))))
            << text;
    }
}

TEST_F(RemoteDataTest, AVariantIsPreferredAsSoonAsItArrives) {
    PublishAssets({{"Sledge.json", R"({"speed": 2})"}});
    LaunchWith();
    auto& sledge = Object::Create("Sledge").Add<Sledge>();
    Assets().RegisterAsset(&sledge);
    // A variant's file is the plain name, an underscore and the suffix, here Sledge.json_B. None
    // is published yet, so the plain file stays in use.
    Assets().SetVariantSuffix("B");
    EXPECT_EQ(sledge.speed, 2);
    PublishAssets({{"Sledge.json", R"({"speed": 2})"}, {"Sledge.json_B", R"({"speed": 3})"}});
    PollAgain();
    // Components registered earlier are filled again as soon as the variant arrives.
    EXPECT_EQ(sledge.speed, 3);
    LaunchWith();
    auto& again = Object::Create("Sledge").Add<Sledge>();
    Assets().RegisterAsset(&again);
    // The suffix was not set again in this launch, so it must have been saved.
    EXPECT_EQ(again.speed, 3);
    Assets().SetVariantSuffix("");
    EXPECT_EQ(again.speed, 2);
    // The game's own words, with the names as they are.
    for (const char* line :
         {"cRemoteAssetData: Switching to remote_data variant suffix B", "Using remote_data variant file Sledge.json_B",
          "cRemoteAssetData: remote_data variant suffix is currently _B"})
        EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(RemoteDataTest, UnsafeAssetNamesAreNeverAskedForAndAFailedAssetIsTriedAgain) {
    // The names try parent folders, a backslash, a line break, a leading dot and an escaped
    // parent. The escaped one is taken literally and not decoded, so it is the one name that is
    // requested.
    PublishAssets(
        {{"../x", "{}"}, {"a/../../x", "{}"}, {"a\\b", "{}"}, {"a\nb", "{}"}, {".hidden", "{}"}, {"%2e%2e/a?b", "{}"}});
    // One blank more than the text whose checksum the list gives, so the download succeeds and the
    // comparison fails.
    m_Host.Serve(Path("remote_data/files/%2e%2e/a?b"), "{ }");
    LaunchWith();
    EXPECT_THAT(m_Host.TakeRequests(),
                ElementsAre(Path("crc.json"), Path("remote_data.json"), Path("remote_data/files/%2e%2e/a?b")));
    EXPECT_EQ(Assets().GetAssetCRCValue("%2e%2e/a?b"), "");
    const auto unsafe = [](const std::string& name) {
        return HasSubstr("the set \"remote_data\" lists the asset " + name +
                         ", whose name would lead out of its "
                         "folder. It is not asked for.");
    };
    // In the sorted order of the list, with the line break escaped so that a name cannot start a
    // line of its own in the log. ".hidden" is passed over without an entry.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(unsafe(R"("../x")"), unsafe(R"("a\nb")"), unsafe(R"("a/../../x")"), unsafe(R"("a\\b")"),
                            HasSubstr("the asset \"%2e%2e/a?b\" of the set \"remote_data\" is refused: "
                                      "CRC Mismatch: the file's checksum is")));
    m_Host.Serve(Path("remote_data/files/%2e%2e/a?b"), "{}");
    // The list has not changed. A mismatch is not remembered as an asset that does not parse would
    // be, so the file is asked for again.
    PollAgain();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(Assets().GetAssetCRCValue("%2e%2e/a?b"), cRemoteData::ComputeChecksumText("{}"));
}

TEST_F(RemoteDataTest, AssetsCannotFillTheDiskButOneCanBeReplaced) {
    // Each large text is about 1.5 million bytes: one fits under the limit, two do not, and the
    // tiny "c" still does. The second round works just if the old copy of "a" is not counted
    // against its replacement.
    for (const char filler : {'x', 'y'}) {
        const std::string large = R"({"pad": ")" + std::string(1'500'000, filler) + R"("})";
        PublishAssets({{"a", large}, {"b", large}, {"c", "{}"}});
        LaunchWith();
        EXPECT_EQ(Assets().GetAssetCRCValue("a"), cRemoteData::ComputeChecksumText(large));
        EXPECT_EQ(Assets().GetAssetCRCValue("b"), "");
        EXPECT_NE(Assets().GetAssetCRCValue("c"), "");
    }
}

TEST_F(RemoteDataTest, TheRemoteConfigurationIsCachedForAnHourAndSurvivesGarbage) {
    // Starts the game with nothing but the configuration client and returns "lives", or -1 when
    // there is no such value. The address and the certificate file are set after PointGameHere and
    // before Launch, when the client comes into being.
    const auto launch = [this](const std::string& caFile = "") {
        Restart();
        m_Host.PointGameHere();
        Settings::Get().m_RemoteConfigUrl = m_Host.Address("/values");
        if (!caFile.empty())
            Settings::Get().m_CaFile = caFile;
        Launch([] { Object::Create(cRemoteConfigClient::OBJECT_NAME).Add<cRemoteConfigClient>(); });
        Settle();
        const auto client = Object::Find<cRemoteConfigClient>();
        EXPECT_THAT(client->m_InstanceIdToken, Not(IsEmpty()));
        int lives = -1;
        EXPECT_FALSE(client->TryGetValue("name", lives));
        client->TryGetValue("lives", lives);
        return lives;
    };
    m_Host.Serve("/values", R"({"lives": "12", "nested": {}, "name": "abc", "late": 1})");
    EXPECT_EQ(launch(), 12);
    // Of the four keys in the answer, this is the one that is passed on as a user property.
    EXPECT_THAT(platform::RemoteConfig::Get().m_UserProperties, ElementsAre(Pair("lives", "12")));
    m_Host.Serve("/values", R"({"lives": 3})");
    // 3500 seconds leave the first answer in use, and the 100 that follow complete the hour.
    Clock::Skip(3500);
    EXPECT_EQ(launch(), 12);
    Clock::Skip(100);
    EXPECT_EQ(launch(), 3);
    m_Host.Serve("/values", "[");
    Clock::Skip(3600);
    // A failed fetch after the hour leaves no value at all. The 3 from before is not brought back.
    EXPECT_EQ(launch(), -1);
    m_Host.Serve("/values", R"({"lives": 4})");
    // No time is skipped, yet a fetch is tried, so the failure before it was not cached like an
    // answer.
    EXPECT_EQ(launch(Application::DataPath("missing.pem")), -1);
    // Each failure says why, as the reader of the answer or the transfer has it.
    EXPECT_TRUE(Logged("Vantor RemoteConfig: the fetch failed: it is cut short after 1 bytes"));
    EXPECT_TRUE(Logged("Vantor RemoteConfig: the fetch failed: Problem with the SSL CA cert"));
    EXPECT_FALSE(Logged("unspecified"));
}

} // namespace
