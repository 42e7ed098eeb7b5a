/*
 * Writes a settings file into the data folder, loads it and checks what comes of it. There are
 * three outcomes to keep apart: an unknown name is only logged, a mistake in the text or in a
 * known value throws with its line, and a file of the wrong kind or size is logged and leaves the
 * settings empty. The log is observed through a listener, which has to be added before the load.
 */
#include "platform/Settings.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

using namespace engine;
using namespace testing;
using platform::Settings;

namespace {

class SettingsTest : public EngineTest {
protected:
    static void Load(const std::string& text) {
        Files::Write(Application::DataPath(Settings::FILE_NAME), text);
        Settings::Load();
    }
};

// A content root loses its https scheme and closing slash, and a relative caFile is taken from the
// data folder. Names are case-sensitive: graphURL is unknown, so its value, a number, does no harm
// and graphUrl keeps its own.
TEST_F(SettingsTest, ReadsWhatIsSetAndWarnsOfWhatItDoesNotKnow) {
    Load(R"({"contentRoots": ["a.example/x", "https://b.example:8443/"], "caFile": "ca.pem",
             "graphUrl": "https://graph.example", "graphURL": 1})");
    EXPECT_THAT(Settings::Get().m_ContentRoots, ElementsAre("a.example/x", "b.example:8443"));
    EXPECT_EQ(Settings::Get().m_CaFile, Application::DataPath("ca.pem"));
    EXPECT_EQ(Settings::Get().m_GraphUrl, "https://graph.example");
    EXPECT_EQ(Settings::Get().m_RemoteConfigUrl, "");
    EXPECT_TRUE(Logged("no setting \"graphURL\""));

    // A key is quoted, but only so much of it.
    std::vector<std::string> lines;
    // Declared after lines and so destroyed before it, as the handler writes to lines by
    // reference.
    const Referable listener;
    Log::Written().Add(listener, [&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Load("{\"" + std::string(500'000, 'k') + "\": 1}");
    // Exactly one line is logged; it shows the start of the key and its full length, and stays
    // under 300 characters.
    EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("no setting \"kkk"), HasSubstr("(500000 bytes)"), SizeIs(Lt(300)))));
}

TEST_F(SettingsTest, NamesTheLineOfEachKindOfMistakeAndNeverQuotesAKey) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "line 1"},
        {"[]", "line 1"},
        {"{\n\"caFile\": \"x\"\n\"graphUrl\": \"\"}", "line 3"},
        {"{\n\"socialIdKey\": \"c2VjcmV0\n}", "line 2"},
        {"{\n\n\"socialIdKey\": \"c2VjcmV0\"}", "line 3: \"socialIdKey\": must be 32 bytes"},
        {"{\n\"socialIdVector\": \"!!!!\"}", "line 2"},
        {"{\n\"makerPageUrl\": \"file:///etc/passwd\"}", "line 2"},
        {"{\n\"storeUrl\": \"market://details?id=com.vantor.pellomar\"}", "line 2: \"storeUrl\": must be an http"},
        {"{\n\"graphUrl\": \"http://graph.example\"}", "line 2: \"graphUrl\": must be an https"},
        {"{\n\"contentRoots\": \"a.example\"}", "line 2"},
        {"{\n\"contentRoots\": [\"http://a.example\"]}", "line 2"},
    };
    for (const auto& mistake : cases) {
        // The load is wrapped in a lambda because the matcher has to make the call itself to catch
        // what it throws. Each message is also checked for the key text, which must not appear in
        // it.
        EXPECT_THAT([&] { Load(mistake.first); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("settings.json, " + mistake.second), Not(HasSubstr("c2VjcmV0")))))
            << mistake.first;
    }
}

TEST_F(SettingsTest, OnlyAPlainFileOfASaneSizeIsReadAndAnythingElseIsRefusedWithoutWaitingOnIt) {
    namespace fs = std::filesystem;
    const std::string path = Application::DataPath(Settings::FILE_NAME);
    // Left without its closing brace, so that each case can put spaces before it and reach a
    // chosen size with valid JSON.
    const std::string store = R"({"storeUrl": "https://store.example/pellomar")";
    Files::Write(Application::DataPath("elsewhere.json"), store + "}");
    // The 1 taken off is for the closing brace, so the file has exactly the size asked for. The
    // limit itself, 1 << 20 = 1048576 bytes, is still accepted, and one byte more is not.
    const auto padded = [&](std::size_t size) { return store + std::string(size - store.size() - 1, ' ') + "}"; };
    // A link to a plain file is followed. Opening a pipe that has no writer would normally block,
    // and /dev/zero never ends, so both have to be turned down by their kind before any reading.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { fs::create_symlink("elsewhere.json", path); }, ""},
        {[&] { mkfifo(path.c_str(), 0600); }, "it is not a plain file"},
        {[&] { fs::create_symlink("/dev/zero", path); }, "it is not a plain file"},
        {[&] { fs::create_directory(path); }, "it is not a plain file"},
        {[&] { Files::Write(path, store + std::string(1 << 20, ' ') + "}"); }, "it is larger than 1048576 bytes"},
        {[&] { Files::Write(path, padded(1 << 20)); }, ""},
        {[&] { Files::Write(path, padded((1 << 20) + 1)); }, "it is larger than 1048576 bytes"},
    };
    for (const auto& [make, refusal] : cases) {
        // Clears the path for the next case, since a link or pipe cannot be made where something
        // exists. Of a link only the link goes, so elsewhere.json stays.
        fs::remove_all(path);
        make();
        Restart();
        std::vector<std::string> lines;
        const Referable listener;
        Log::Written().Add(listener, [&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
        Settings::Load();
        // A refusal does not throw: the setting stays empty and a single line gives the path and
        // the reason. An accepted file logs nothing.
        EXPECT_EQ(Settings::Get().m_StoreUrl, refusal.empty() ? "https://store.example/pellomar" : "") << refusal;
        if (refusal.empty())
            EXPECT_THAT(lines, IsEmpty());
        else
            EXPECT_THAT(lines, ElementsAre(HasSubstr(path + " is refused: " + refusal +
                                                     ". The game goes on without settings.")));
    }
}

} // namespace
