/*
 * Writes preferences, databases and logs into the engine's data folder, restarts or replaces the
 * engine, and reads back what reached the disk. Damage is done by overwriting a database while no
 * connection to it is open; the next Database on that path must move the old bytes to a name
 * beside it and begin with an empty schema. The log tests follow pellomar.log and
 * pellomar.previous.log over several launches. Order matters here, because an engine has to let go
 * of a folder before another can start in it.
 */
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>

using namespace engine;
using testing::MatchesRegex;

namespace {

using PlayerFiles = EngineTest;

class LastWords final : public Component {
    // Runs while the engine is being torn down, after the test's explicit Save, so the value
    // survives if preferences are still open then and are stored once more. The quotes and the
    // dashes would break a statement that pasted the text into SQL.
    void OnDestroy() override { Prefs::SetString("last", "it's \"over\"; --"); }
};

TEST_F(PlayerFiles, PreferencesKeepTheirTypesThroughARestart) {
    Prefs::SetInt("count", -7);
    Prefs::SetFloat("whole", 2);
    Prefs::SetString("digits", "12");
    Prefs::SetInt("gone", 1);
    Prefs::Save();
    // The row was already saved, so the deletion itself must reach the disk; otherwise the restart
    // would bring the key back.
    Prefs::Delete("gone");
    Object::Create("Owner").Add<LastWords>();
    Restart();

    EXPECT_EQ(Prefs::GetInt("count"), -7);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    EXPECT_EQ(Prefs::GetString("digits"), "12");
    // The stored text "12" is not converted: asking for an integer under a key that holds a string
    // gives the fallback, 5.
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs::GetString("last"), "it's \"over\"; --");
    EXPECT_FALSE(Prefs::Has("gone"));

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::Has("count"));
}

TEST_F(PlayerFiles, ADamagedDatabaseIsSetAsideAndAFailedTransactionLeavesNothing) {
    const std::string path = Application::DataPath("test.db");
    const std::string garbage(4096, 'x');
    Files::Write(path, garbage);
    Database database(path);
    EXPECT_EQ(Files::Read(path + ".bad"), garbage);

    database.Run("CREATE TABLE numbers (number UNIQUE)");
    // The first insert succeeds and the second breaks the UNIQUE rule, so an empty table
    // afterwards proves that the good insert was rolled back too.
    const auto insertTwice = [&] {
        database.Run("INSERT INTO numbers VALUES (1)");
        database.Run("INSERT INTO numbers VALUES (1)");
    };
    EXPECT_THROW(database.Transaction(insertTwice), DatabaseError);
    EXPECT_TRUE(database.Run("SELECT * FROM numbers").empty());
}

TEST_F(PlayerFiles, AnEmptiedDatabaseIsSetAsideWithItsJournal) {
    for (const bool withJournal : {false, true}) {
        const std::string name = withJournal ? "journal.db" : "alone.db";
        const std::string path = Application::DataPath(name);
        SCOPED_TRACE(name);
        // The temporary closes at the end of the statement, which leaves the file free to be
        // overwritten below.
        Database(path).Run("CREATE TABLE numbers (number)");
        const std::string journal = "what the journal held";
        if (withJournal)
            Files::Write(path + "-wal", journal);
        // No bytes at all is a case of its own: SQLite takes an empty file for a new database, so
        // the loss would pass unnoticed without the check that logs it.
        Files::Write(path, "");

        Database database(path);
        EXPECT_TRUE(Logged(name + " is empty; it is kept as"));
        EXPECT_EQ(Files::Read(path + ".bad"), "");
        EXPECT_EQ(Files::Read(path + ".bad-wal"), withJournal ? std::optional(journal) : std::nullopt);
        // Compared with the old journal and not with nullopt, since the fresh database may have a
        // -wal file of its own by now. The old one must not stay, or it would be paired with a
        // database it does not belong to.
        EXPECT_NE(Files::Read(path + "-wal"), journal);
        EXPECT_TRUE(database.Run("SELECT * FROM sqlite_master").empty());
    }
}

TEST_F(PlayerFiles, EveryDamagedDatabaseIsKeptUnderANameOfItsOwnWithItsOwnJournal) {
    enum class Damage { GARBAGE, EMPTIED, EMPTIED_WITH_JOURNAL };
    using enum Damage;
    const std::vector<std::vector<Damage>> orders = {
        {GARBAGE, GARBAGE, GARBAGE, GARBAGE, GARBAGE},
        {EMPTIED_WITH_JOURNAL, EMPTIED_WITH_JOURNAL, EMPTIED_WITH_JOURNAL, EMPTIED_WITH_JOURNAL},
        {GARBAGE, EMPTIED, EMPTIED_WITH_JOURNAL, GARBAGE},
    };
    for (size_t order = 0; order < orders.size(); ++order) {
        SCOPED_TRACE(order);
        const std::string path = Application::DataPath("order" + std::to_string(order) + ".db");
        const std::vector<std::string> copies = Files::AsideNames(path);
        struct Damaged {
            std::string file;
            std::optional<std::string> journal;
        };
        // What each round left on disk, oldest first, to be matched with the copies at the end.
        std::vector<Damaged> damaged;
        for (const Damage damage : orders[order]) {
            Database(path).Run("CREATE TABLE IF NOT EXISTS numbers (number)");
            // A letter for each round, 'a', 'b' and so on, tells the copies apart, so a copy under
            // the wrong name or with another's journal is noticed.
            const char mark = static_cast<char>('a' + damaged.size());
            Damaged& done = damaged.emplace_back(Damaged{damage == GARBAGE ? std::string(512, mark) : ""});
            if (damage == EMPTIED_WITH_JOURNAL)
                done.journal = std::string("what the journal held, ") + mark;
            // The journal is written or removed to fit the round, so that a -wal file left from
            // before cannot be taken for this round's.
            Files::Write(path, done.file);
            if (done.journal)
                Files::Write(path + "-wal", *done.journal);
            else
                Files::Remove(path + "-wal");

            Database database(path);
            // The list already includes this round, hence the - 1: the first damage gives min(1,
            // size) - 1 = 0, the first name. Once the names run out the index stays at the last
            // one, which is then used again.
            EXPECT_TRUE(Logged("it is kept as " + copies[std::min(damaged.size(), copies.size()) - 1]));
            EXPECT_TRUE(database.Run("SELECT * FROM sqlite_master").empty());
        }
        for (size_t place = 0; place < copies.size(); ++place) {
            // Names before the last keep the damage of their own round, while the last has been
            // overwritten by the newest. This needs at least copies.size() - 1 rounds in an order,
            // or damaged[place] would be out of range.
            const Damaged& held = place + 1 < copies.size() ? damaged[place] : damaged.back();
            EXPECT_EQ(Files::Read(copies[place]), held.file) << place;
            EXPECT_EQ(Files::Read(copies[place] + "-wal"), held.journal) << place;
        }
    }
}

TEST_F(PlayerFiles, TheLogOfTheLaunchBeforeIsKeptForOneLaunch) {
    Log::Info("the first launch");
    Restart();
    Log::Info("the second launch");
    // This second turnover replaces the previous log, so the first launch's line is gone, and the
    // current log exists but is empty.
    Restart();
    EXPECT_EQ(Files::Read(Application::DataPath("pellomar.previous.log")), "the second launch\n");
    EXPECT_EQ(Files::Read(Application::DataPath("pellomar.log")), "");
}

TEST_F(PlayerFiles, RefusedLaunchesKeepTheLogOfTheLastOneThatRan) {
    const std::string folder = m_Folder.Path();
    const std::string log = folder + "/pellomar.log";
    const std::string previous = folder + "/pellomar.previous.log";
    Log::Info("the launch that ran");
    Restart();
    Log::Refused("the settings are malformed");
    // The running engine must end first: its folder is in use, and a new Engine would be refused
    // for that reason instead of the one tested.
    m_Engine.reset();
    // Preferences that cannot be opened refuse a launch before it has a log of its own.
    for (const std::string name : {"preferences.db", "preferences.db-wal", "preferences.db-shm"})
        std::filesystem::remove(folder + "/" + name);
    // A folder cannot be opened as a database file, so preferences fail and the constructor
    // throws.
    std::filesystem::create_directory(folder + "/preferences.db");
    EXPECT_THROW(Engine({.dataFolder = folder}), std::runtime_error);
    std::filesystem::remove(folder + "/preferences.db");
    m_Engine.emplace(Engine::Options{.dataFolder = folder, .echoLogFrom = Log::Level::FAULT});
    EXPECT_EQ(Files::Read(previous), "the launch that ran\n");
    // A missing log makes value() throw, which fails the test before the text is compared.
    const std::string refusals = Files::Read(log).value();
    EXPECT_THAT(refusals, MatchesRegex("error: The launch is refused: the settings are malformed\n"
                                       "error: The launch is refused: [^\n]*preferences.db[^\n]*\n"));

    // The launch that runs goes on with their lines, and is turned over in its turn.
    Log::Info("the launch after");
    Restart();
    EXPECT_EQ(Files::Read(previous), refusals + "the launch after\n");
    EXPECT_EQ(Files::Read(log), "");
}

TEST_F(PlayerFiles, AReasonOverSeveralLinesIsRefusedOnOne) {
    // Such as one that names a data folder with a line break in its name.
    const std::string previous = m_Folder.Path() + "/pellomar.previous.log";
    Log::Info("the launch that ran");
    Restart();
    // Each break character becomes one space: "a\nb" turns into "a b", and the two characters of
    // "\r\n" leave two spaces before the c.
    Log::Refused("the settings in /tmp/a\nb\r\nc are malformed");
    Restart();
    Log::Refused("the same again");
    Restart();
    EXPECT_EQ(Files::Read(previous), "the launch that ran\n");
    EXPECT_EQ(Files::Read(m_Folder.Path() + "/pellomar.log"),
              "error: The launch is refused: the settings in /tmp/a b  c are malformed\n"
              "error: The launch is refused: the same again\n");
}

TEST_F(PlayerFiles, WhatIsNoPlainFileIsNeitherWaitedOnNorReadForEver) {
    // As a kept message or the install's identity might be, in a folder that anyone can write to.
    const std::string pipe = Application::DataPath("vqmessage01.dat");
    const std::string device = Application::DataPath("vauid.txt");
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does; the link to /dev/zero below would supply bytes without end.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", device);
    EXPECT_EQ(Files::Read(pipe), std::nullopt);
    EXPECT_EQ(Files::Read(device), std::nullopt);
    EXPECT_EQ(Files::Read(m_Folder.Path()), std::nullopt);
    // The write has to replace the link itself. If it followed the link, the text would vanish
    // into the device and could not be read back.
    Files::Write(device, "a plain file in its place");
    EXPECT_EQ(Files::Read(device), "a plain file in its place");
}

TEST_F(PlayerFiles, AFolderInUseOrOutOfReachIsRefused) {
    // The fixture's own engine is still running in this folder.
    EXPECT_THROW(Engine({.dataFolder = m_Folder.Path()}), std::runtime_error);
    EXPECT_THROW(Engine({.dataFolder = Application::DataPath("lock/below")}), std::runtime_error);
}

} // namespace
