/*
 * Saves progress, restarts the engine on the same data folder and checks what the next launch
 * reads back. Two kinds of data are followed: the save records, with one file for the player and
 * one for the statistics, and the store balances, whose changes set off a save. Load() and
 * Relaunch() mark the launches, and files are damaged or blocked before or between them. The last
 * test works without the fixture: it forks children that buy without pause, kills them, and opens
 * the folder they leave.
 */
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "framework/savedata/cSaveDataManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "scenes/ProgressionScene.h"
#include "support/EngineTest.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using namespace Vantor::SaveData;
using namespace Vantor::Store;

namespace {

using Player = cSaveDataComponent_Player;
using Stats = cSaveDataComponent_Stats;

constexpr const char* PLAYER_FILE = "vqsvg01_player.vqg";
constexpr const char* TAPES = VantStore::TAPES_CURRENCY_ITEM_ID;
constexpr const char* DOOR = VantStore::DOOR_OPEN_01_ITEM_ID;

// Looked up anew at each call, as is Shop(), so that no test holds a reference across a Restart().
cSaveDataManager& Saves() {
    return *cSaveDataManager::GetInstance();
}

cVantStoreManager& Shop() {
    return *cVantStoreManager::GetInstance();
}

class SavedState : public EngineTest {
protected:
    void Load() {
        BuildTogether(BuildSavedState);
        RunFrames();
    }

    void Relaunch() {
        Restart();
        Load();
    }

    void SaveBestScore(int score) {
        Player::Record().TrySetHighScore(score);
        Saves().SaveGame();
    }
};

// Only the committed amount outlives the launch. 2.9 is committed and comes back as 2, without its
// fraction; the 5 added afterwards was still temporary and is gone. The test never calls
// SaveGame() for the best score of 77: giving the currency is what puts it on the disk.
TEST_F(SavedState, KeepsTotalsButNotTemporaryStatisticsAndSavesWhenACurrencyChanges) {
    Load();
    const auto played = Stats::eStats::LOCKER_GAMES_PLAYED;
    Stats::GetInstance()->IncreaseTempStat(played, 2.9f);
    Stats::GetInstance()->CommitStatsToSaveDataWithAchievements();
    EXPECT_FLOAT_EQ(Stats::GetInstance()->GetStatAsFloat(played, Stats::eStatType::PREVIOUS_TEMP_STAT), 2.9f);
    Stats::GetInstance()->IncreaseTempStat(played, 5);
    Player::Record().TrySetHighScore(77);
    Shop().GiveItemForFree(TAPES, 1, "test", true);

    Relaunch();
    EXPECT_EQ(Player::Record().GetHighScore(), 77);
    EXPECT_EQ(Saves().GetSaveDataVersion(), 2);
    EXPECT_EQ(Stats::GetInstance()->GetNumberOfCompletedRuns(), 1);
    EXPECT_EQ(Stats::GetInstance()->GetStatAsFloat(played, Stats::eStatType::SAVE_STAT), 2);
    EXPECT_EQ(Stats::GetInstance()->GetStatAsInt(played, Stats::eStatType::TEMP_STAT), 0);
    EXPECT_EQ(Stats::GetInstance()->GetStatAsInt(played, Stats::eStatType::PREVIOUS_TEMP_STAT), 0);
}

// Both the saved game and the preferences are wiped, yet the 2 tapes remain, so balances have to
// be kept where neither call reaches them. The score is read again after the relaunch to see that
// no file brings 77 back.
TEST_F(SavedState, ADataResetLeavesTheBalances) {
    Load();
    SaveBestScore(77);
    Shop().GiveItemForFree(TAPES, 2, "test", true);
    Saves().DeleteSave();
    Prefs::DeleteAll();
    EXPECT_EQ(Player::Record().GetHighScore(), 0);

    Relaunch();
    EXPECT_EQ(Player::Record().GetHighScore(), 0);
    EXPECT_EQ(Shop().GetItemBalance(TAPES), 2);
}

TEST_F(SavedState, AnUnreadableFileIsKeptBesideTheNewOne) {
    const std::string path = Application::DataPath(PLAYER_FILE);
    // A well-formed record of the wrong class, so the file has to be refused for its type and not
    // for broken encoding.
    const std::string ofAnotherClass = Stats::cSaveDataStats().Serialize();
    Files::Write(path, ofAnotherClass);
    Load();
    SaveBestScore(5);
    EXPECT_EQ(Files::Read(path + ".bad"), ofAnotherClass);
    Relaunch();
    EXPECT_EQ(Player::Record().GetHighScore(), 5);
}

TEST_F(SavedState, ARecordFollowedByStrayBytesIsReadAndItsFileKeptAside) {
    const std::string path = Application::DataPath(PLAYER_FILE);
    // The extra bytes follow a complete record, so 4321 can still be read. The file is therefore
    // copied and not moved: after loading, the original and the .bad copy hold the same bytes.
    const std::string followed = Files::Read(TestFile("fixtures/saves/played/vqsvg01_player.vqg")).value() + "\x0b\x01";
    Files::Write(path, followed);
    Load();
    EXPECT_EQ(Player::Record().GetHighScore(), 4321);
    EXPECT_TRUE(Logged("vqsvg01_player.vqg holds 2 bytes after its record, beginning 0b 01"));
    EXPECT_EQ(Files::Read(path + ".bad"), followed);
    EXPECT_EQ(Files::Read(path), followed);

    Relaunch();
    // Nothing has been saved since, so this launch meets the same bytes again. It has to recognise
    // its earlier copy, or each start would use up another name. The next save then drops the
    // stray bytes.
    EXPECT_TRUE(Logged("the file is already kept as vqsvg01_player.vqg.bad"));
    EXPECT_FALSE(Files::Exists(path + ".bad2"));
    Saves().SaveGame();
    EXPECT_EQ(Files::Read(path), Player::Record().Serialize());
    Relaunch();
    EXPECT_EQ(Player::Record().GetHighScore(), 4321);
}

TEST_F(SavedState, OnlyAPlainFileCountsAsACopyKeptAside) {
    // A pipe would wait for a writer for ever, and the device would be read until memory ran out.
    const std::string path = Application::DataPath(PLAYER_FILE);
    // The candidate names come in the order in which they are tried. The first two are taken by
    // things that are not plain files, so they are passed over and the copy lands in copies[2],
    // which is .bad3.
    const std::vector<std::string> copies = Files::AsideNames(path);
    ASSERT_EQ(mkfifo(copies[0].c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", copies[1]);
    const std::string followed = Files::Read(TestFile("fixtures/saves/played/vqsvg01_player.vqg")).value() + "\x0b\x01";
    Files::Write(path, followed);
    Load();
    EXPECT_EQ(Player::Record().GetHighScore(), 4321);
    EXPECT_TRUE(Logged("the file is kept as vqsvg01_player.vqg.bad3"));
    EXPECT_EQ(Files::Read(copies[2]), followed);
    Relaunch();
    EXPECT_TRUE(Logged("the file is already kept as vqsvg01_player.vqg.bad3"));
}

TEST_F(SavedState, WhatStandsInARecordsPlaceAndIsNoPlainFileIsKeptAsideUnread) {
    // The pipe would wait for a writer for ever, and the device would be read until memory ran out.
    const std::string player = Application::DataPath(PLAYER_FILE);
    const std::string stats = Application::DataPath("vqsvg01_stats.vqg");
    ASSERT_EQ(mkfifo(player.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", stats);
    Load();
    EXPECT_TRUE(
        Logged("vqsvg01_player.vqg is unreadable (it is not a plain file) and is kept as vqsvg01_player.vqg.bad"));
    EXPECT_TRUE(
        Logged("vqsvg01_stats.vqg is unreadable (it is not a plain file) and is kept as vqsvg01_stats.vqg.bad"));
    // is_symlink() does not follow the link, so this proves that the link itself was moved and not
    // that its target was copied. With the names free again, an ordinary save can create the
    // files.
    EXPECT_TRUE(std::filesystem::is_fifo(player + ".bad"));
    EXPECT_TRUE(std::filesystem::is_symlink(stats + ".bad"));
    SaveBestScore(5);
    Relaunch();
    EXPECT_EQ(Player::Record().GetHighScore(), 5);
}

TEST_F(SavedState, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    const std::string path = Application::DataPath(PLAYER_FILE);
    const std::string damaged = Stats::cSaveDataStats().Serialize();
    Files::Write(path, damaged);
    for (const std::string& copy : Files::AsideNames(path))
        std::filesystem::create_directory(copy);
    Load();
    EXPECT_TRUE(Logged("and cannot be kept as vqsvg01_player.vqg.bad3, so it is left as it is, and this launch does "
                       "not save over it"));
    // Saving, deleting and saving again are three chances to lose the damaged bytes, and none may
    // touch them. The block covers just this file: the statistics are still written beside it.
    SaveBestScore(5);
    Saves().DeleteSave();
    SaveBestScore(6);
    EXPECT_EQ(Files::Read(path), damaged);
    EXPECT_EQ(Saves().GetSaveDataVersion(), 2);
    EXPECT_TRUE(Files::Exists(Application::DataPath("vqsvg01_stats.vqg")));

    // Once a copy can be kept, the game saves as ever.
    std::filesystem::remove(path + ".bad");
    Relaunch();
    EXPECT_EQ(Files::Read(path + ".bad"), damaged);
    SaveBestScore(7);
    Relaunch();
    EXPECT_EQ(Player::Record().GetHighScore(), 7);
}

// The first damage goes to .bad, the second to .bad2, and from the third on the last name is used
// again, so after five damages .bad3 holds the fifth. Each order needs at least as many damages as
// there are names, because the final loop expects every copy to exist and indexes damaged by its
// place.
TEST_F(SavedState, EveryDamagedRecordIsKeptUnderANameOfItsOwn) {
    enum class Damage { CUT_SHORT, STRAY_BYTES, OF_ANOTHER_CLASS };
    using enum Damage;
    const std::vector<std::vector<Damage>> orders = {
        {CUT_SHORT, CUT_SHORT, CUT_SHORT, CUT_SHORT},
        {STRAY_BYTES, CUT_SHORT, STRAY_BYTES, CUT_SHORT, STRAY_BYTES},
        {OF_ANOTHER_CLASS, STRAY_BYTES, OF_ANOTHER_CLASS},
    };
    const std::string path = Application::DataPath(PLAYER_FILE);
    const std::vector<std::string> copies = Files::AsideNames(path);
    ASSERT_EQ(copies.front(), path + ".bad");
    for (size_t order = 0; order < orders.size(); ++order) {
        SCOPED_TRACE(order);
        // The orders share one folder, so the copies of the order before have to go, or the new
        // one would start at a later name.
        for (const std::string& copy : copies)
            Files::Remove(copy);
        // Each damage strikes a record of its own, as one played after the damage before.
        std::vector<std::string> damaged;
        for (const Damage damage : orders[order]) {
            Player::cSaveDataPlayer record;
            record.m_HighScore = 100 * static_cast<int>(damaged.size() + 1);
            const std::string bytes = record.Serialize();
            damaged.push_back(damage == CUT_SHORT     ? bytes.substr(0, bytes.size() / 2)
                              : damage == STRAY_BYTES ? bytes + "\x0b\x01"
                                                      : Stats::cSaveDataStats().Serialize());
            Files::Write(path, damaged.back());
            Relaunch();
            // The launch's own log names the copy in full.
            const std::string& copy = copies[std::min(damaged.size(), copies.size()) - 1];
            // The line break belongs to the search: without it, a copy named .bad2 would also pass
            // for .bad.
            const std::string keptAs = "kept as " + std::string(PLAYER_FILE) + copy.substr(path.size()) + "\n";
            const std::string log = Files::Read(Application::DataPath("pellomar.log")).value();
            EXPECT_NE(log.find(keptAs), std::string::npos) << keptAs;
        }
        for (size_t place = 0; place < copies.size(); ++place)
            EXPECT_EQ(Files::Read(copies[place]), place + 1 < copies.size() ? damaged[place] : damaged.back()) << place;
    }
}

TEST_F(SavedState, AFailedKeyCheckNeverWritesOverGoodFiles) {
    Load();
    SaveBestScore(77);
    for (const auto& [key, error] : {std::pair{"player", "duplicate save game"}, std::pair{"", "must have a key"}}) {
        Restart();
        BuildTogether(BuildSavedState);
        // The key is spoilt between building and the first frames, where it is checked, so Load()
        // cannot be used here.
        Stats::GetInstance()->m_SaveKey = key;
        RunFrames();
        EXPECT_TRUE(Logged(error));
        EXPECT_EQ(Player::Record().GetHighScore(), 0);
        // After a failed check the record holds its default score of 0. Writing that would replace
        // the 77 on the disk, so both the full save and the save of a single key have to be
        // refused.
        Saves().SaveGame();
        EXPECT_FALSE(Saves().SaveGame("player"));
    }
    Relaunch();
    EXPECT_EQ(Player::Record().GetHighScore(), 77);
}

TEST_F(SavedState, AFailedWriteIsNeitherCountedNorAnnouncedAndThePurchaseGoesOn) {
    Load();
    // A directory with something in it stands in the file's place, so the file can neither be
    // opened for writing nor be put there by a rename. It is made after Load(), so that only the
    // later saves fail.
    std::filesystem::create_directories(Application::DataPath(PLAYER_FILE) + "/in the way");
    int announced = 0;
    cSaveDataManager::OnGameDataSaved.Add(this, [&] { ++announced; });

    bool bought = false;
    Shop().GiveItemForFree(TAPES, 1, "test", true);
    Shop().StartPurchaseItem(DOOR, false, {}, [&] { bought = true; }, {});
    EXPECT_TRUE(bought);
    EXPECT_TRUE(Logged("could not be written"));
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(Saves().GetSaveDataVersion(), 0);

    std::filesystem::remove_all(Application::DataPath(PLAYER_FILE));
    Saves().SaveGame();
    EXPECT_EQ(announced, 1);
}

/// While it lives, no file of this process can take another byte.
class FullDisk {
public:
    // A write past the size limit raises SIGXFSZ, which by default ends the process. Ignoring it
    // before the limit drops makes such a write return an error instead.
    FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        // Only the soft limit becomes 0. An unprivileged process could not raise a lowered hard
        // limit again, and the destructor could not restore it.
        const rlimit nothing{0, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    FullDisk(const FullDisk&) = delete;
    // The limit goes back up before the signal gets its old handler, so no write meets the limit
    // while the signal can end the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    void (*m_Handler)(int);
    rlimit m_Limit{};
};

TEST_F(SavedState, TheGameStartsOnAFullDiskAndCatchesUpOnceThereIsRoom) {
    Load();
    Shop().GiveItemForFree(TAPES, 2, "test", true);
    SaveBestScore(77);
    Restart();
    {
        const FullDisk full;
        Load();
        Shop().StartPurchaseItem(DOOR, false, {}, {}, {});
    }
    EXPECT_TRUE(Logged("The balances could not be written"));
    EXPECT_EQ(Player::Record().GetHighScore(), 77);
    Shop().GiveItemForFree(TAPES, 1, "test", true);

    Relaunch();
    // A door costs one tape: 2 given, 1 spent on the full disk and 1 given later make 2. That last
    // gift also carries the door to the disk, since the purchase itself could not be written.
    EXPECT_EQ(Shop().GetItemBalance(TAPES), 2);
    EXPECT_EQ(Shop().GetItemBalance(DOOR), 1);
}

TEST_F(SavedState, TheGiftClockRunsOnThrough2038) {
    Load();
    // Stops 10 seconds short of the largest int, so the skip of 100 ends 90 seconds beyond it. The
    // gift is stamped before that point and measured after it.
    Clock::Skip(std::numeric_limits<int>::max() - 10 - Clock::Now());
    Player::Record().SetLastFreeGiftData(0);
    Clock::Skip(100);
    EXPECT_EQ(Player::Record().GetLastFreeGiftData().m_SecondsSince, 100);
}

TEST_F(SavedState, ARecordTravelsAsBase64AndOnlyToItsOwnComponent) {
    Load();
    Player::Record().TrySetHighScore(9);
    const std::string text = cSaveDataComponent::SerializeObjectToString(Player::Record());
    Player::GetInstance()->ResetData();
    Player::GetInstance()->ObjectToSaveData(Player::GetInstance()->DeserializeObjectFromString(text));
    EXPECT_EQ(Player::Record().GetHighScore(), 9);
    // A mismatch is caught at two places: a component refuses text that holds another's record,
    // and it refuses a finished object of another type.
    EXPECT_THROW(Stats::GetInstance()->DeserializeObjectFromString(text), platform::nrbf::FormatError);
    EXPECT_THROW(Player::GetInstance()->ObjectToSaveData(std::make_unique<Stats::cSaveDataStats>()), std::bad_cast);
}

/// The store and the saves in a life of their own, which can be a forked one.
struct Life {
    explicit Life(const std::string& folder) : engine({.dataFolder = folder}) {
        BuildTogether(BuildSavedState);
        engine.RunFrame(0);
    }

    Engine engine;
};

/// Buys doors for ever, with the best score following their number. It says when the first has been bought.
[[noreturn]] void BuyUntilKilled(const std::string& folder, int pipe) try {
    const Life life(folder);
    for (;;) {
        // The score is raised first because the purchase sets off the save. With 4 doors it
        // becomes 5, the fifth door is bought, and the save writes 5.
        Player::Record().m_HighScore = Shop().GetItemBalance(DOOR) + 1;
        Shop().StartPurchaseItem(DOOR, false, {}, {}, [] { _exit(1); });
        if (pipe >= 0)
            close(std::exchange(pipe, -1));
    }
} catch (...) {
    // An exception must not carry the forked child back into the test runner, where it would go on
    // with the parent's tests.
    _exit(1);
}

TEST(SavedStateKilled, AlwaysRestartsWithWholeFilesAndBalancesThatAddUp) {
    constexpr int TAPES_AT_FIRST = 1000000;
    const TemporaryFolder folder;
    {
        // This life ends with its block, so no engine is open on the folder when the first child
        // is forked.
        const Life life(folder.Path());
        Shop().GiveItemForFree(TAPES, TAPES_AT_FIRST, "test", true);
    }

    RandomStream random(7);
    int doorsBefore = 0;
    for (int round = 0; round < 40; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            BuyUntilKilled(folder.Path(), ends[1]);
        // The parent has to drop its own write end, or the read below would wait for ever. No byte
        // is sent: read() returns 0 once the child has closed its end after the first purchase.
        close(ends[1]);
        char nothing = 0;
        ASSERT_EQ(read(ends[0], &nothing, 1), 0);
        close(ends[0]);
        usleep(random.Range(0, 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that left through _exit(1), after an exception or a refused purchase, fails
        // here.
        ASSERT_TRUE(WIFSIGNALED(status));

        const Life life(folder.Path());
        const int doors = Shop().GetItemBalance(DOOR);
        // Each door costs one tape, so a purchase written by halves would break this sum. The
        // doors must also grow in each round, since the kill waits for a purchase.
        ASSERT_EQ(doors + Shop().GetItemBalance(TAPES), TAPES_AT_FIRST);
        ASSERT_GT(doors, std::exchange(doorsBefore, doors));
        // The purchase is on the disk before the save that it sets off.
        const int unsaved = doors - Player::Record().GetHighScore();
        ASSERT_TRUE(unsaved == 0 || unsaved == 1) << unsaved;
        for (const std::string& file : Files::List(folder.Path()))
            ASSERT_FALSE(file.ends_with(".bad")) << file;
    }
}

} // namespace
