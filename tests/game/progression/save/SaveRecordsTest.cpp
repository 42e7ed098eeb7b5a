/*
 * Tests how the player, statistics and achievements records are written and read. Reference files
 * fix the exact bytes, for a fresh record and for a played one. Damaged streams, cut short or
 * mutated at random, must be refused with FormatError or load as something that can be saved
 * again. The last tests put impossible values into single fields and pass the record through
 * DeepClone, which hands back what a reader would make of it.
 */
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "framework/savedata/cSaveDataComponent_Achievements.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "support/EngineTest.h"

#include <limits>

using namespace engine;
using platform::nrbf::FormatError;

namespace {

using Record = Vantor::SaveData::cSaveDataComponent::cSaveData;
using Player = cSaveDataComponent_Player::cSaveDataPlayer;
using Stats = cSaveDataComponent_Stats::cSaveDataStats;
using Achievements = Vantor::SaveData::cSaveDataComponent_Achievements::cSaveDataAchievements;

std::string Reference(const std::string& folder, const std::string& key) {
    return Files::Read(TestFile("fixtures/saves/" + folder + "/vqsvg01_" + key + ".vqg")).value();
}

/// One of each record, with its defaults.
struct Records {
    // The keys are also the last part of the reference files' names. The pointers lead into this
    // very object and are made anew on each call, so a copied Records never points into the one it
    // was copied from.
    std::array<std::pair<std::string, Record*>, 3> ByKey() {
        return {{{"player", &player}, {"stats", &stats}, {"achievements", &achievements}}};
    }

    Player player;
    Stats stats;
    Achievements achievements;
};

// Must hold the very values that the "played" reference files were written with; a change here
// breaks the byte comparison.
Records Played() {
    Records played;
    played.player.m_PlayerSettings[5] = true;
    played.player.m_BronzeSnowboardsOwned = {2, 1, 0};
    played.player.m_BoardUnlockStats[0] = 12;
    played.player.m_HighScore = 4321;
    played.player.m_LastFreeGiftGiven = 1893456000;
    played.player.m_LastFreeGiftIndex = 1;
    played.player.m_FreeGiftsRecieved = 2;
    played.player.m_EquippedSnowboard = 0;
    played.stats.m_TempStats[4] = 2.5f;
    played.stats.m_nNumberOfCompletedRuns = 17;
    played.stats.m_SaveStats[3] = 4;
    played.achievements.m_AchievementProgressData[9] = 100;
    return played;
}

TEST(SaveRecords, AreWrittenAndReadAsTheReferenceFilesByteForByte) {
    // Taken by value, since the elements of an initializer list are const and ByKey needs a record
    // it may change.
    for (auto [folder, records] : {std::pair{"fresh", Records()}, std::pair{"played", Played()}}) {
        for (const auto& [key, record] : records.ByKey())
            EXPECT_EQ(record->Serialize(), Reference(folder, key)) << folder << ' ' << key;

        // Reading starts from the opposite state, played values for the fresh file and defaults
        // for the played one. A field that Deserialize passed over would keep its old value and
        // show up in the bytes. The string_view compares the text, where two plain pointers would
        // compare addresses.
        Records read = std::string_view(folder) == "fresh" ? Played() : Records();
        for (const auto& [key, record] : read.ByKey()) {
            record->Deserialize(Reference(folder, key));
            EXPECT_EQ(record->Serialize(), Reference(folder, key)) << folder << ' ' << key;
        }
    }
}

TEST(SaveRecords, RefuseEveryTruncation) {
    Records records;
    for (const char* folder : {"fresh", "played"}) {
        for (const auto& [key, record] : records.ByKey()) {
            const std::string whole = Reference(folder, key);
            // Runs from the empty stream to one that lacks just its last byte. The records are
            // reused after each refusal, so a failed read must leave them fit for another.
            for (size_t length = 0; length < whole.size(); ++length)
                ASSERT_THROW(record->Deserialize(whole.substr(0, length)), FormatError) << key << ' ' << length;
        }
    }
}

std::string Mutate(std::string stream, RandomStream& random) {
    for (int edits = random.Range(1, 4); edits > 0; --edits) {
        // The place is used as an index, so this counts on Range leaving out its upper end. Read
        // the same way, there are one to three edits, and five draws in eight overwrite a single
        // byte.
        const auto place = static_cast<size_t>(random.Range(0, static_cast<int>(stream.size())));
        const auto byte = static_cast<char>(random.Next());
        switch (random.Range(0, 8)) {
        case 0:
            stream.erase(place, 1);
            break;
        case 1:
            stream.insert(place, 1, byte);
            break;
        case 2:
            // The largest length there is, both as a count and as the start of a text's.
            stream.replace(place, 4, "\xff\xff\xff\x7f");
            break;
        default:
            stream[place] = byte;
        }
    }
    return stream;
}

TEST(SaveRecords, RefuseAMutationOrLoadSomethingThatSavesAndLoadsAgain) {
    constexpr int MUTATIONS_OF_EACH_FILE = 17000;
    // A fixed seed gives the same mutations on every run, so a failing round can be repeated.
    RandomStream random(2030);
    Records records;
    int loaded = 0;
    int refused = 0;
    for (const char* folder : {"fresh", "played"}) {
        for (const auto& [key, record] : records.ByKey()) {
            const std::string whole = Reference(folder, key);
            for (int round = 0; round < MUTATIONS_OF_EACH_FILE; ++round) {
                try {
                    record->Deserialize(Mutate(whole, random));
                } catch (const FormatError&) {
                    ++refused;
                    continue;
                }
                ++loaded;
                const std::string saved = record->Serialize();
                // Stands outside the try block on purpose: whatever was accepted and saved must
                // load again, and a FormatError here fails the test. The second save must then
                // match the first byte for byte.
                record->Deserialize(saved);
                ASSERT_EQ(record->Serialize(), saved) << key << ' ' << round;
            }
        }
    }
    // Two folders of three files make 102000 mutations, and more than a sixth must fall on either
    // side. Without this the test would pass if everything were refused.
    EXPECT_GT(loaded, MUTATIONS_OF_EACH_FILE);
    EXPECT_GT(refused, MUTATIONS_OF_EACH_FILE);
}

TEST(SaveRecords, RefuseNumbersThatAreNotFinite) {
    for (const float value : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        Stats stats;
        // The last element is used, so that a check which stopped short of the end of the array
        // would be noticed.
        stats.m_SaveStats.back() = value;
        EXPECT_THROW(Record::DeepClone(stats), FormatError);
    }
}

TEST(SaveRecords, ReadImpossibleBoardsCharactersAndDatesAsNone) {
    const struct {
        // A pointer to a member lets one table cover different fields of the record.
        int Player::*field;
        int stored, read;
    } cases[]{
        {&Player::m_EquippedSnowboard, 4002, 4002},      {&Player::m_EquippedSnowboard, 1003, -1},
        {&Player::m_EquippedSnowboard, 5000, -1},        {&Player::m_EquippedSnowboard, -1000, -1},
        {&Player::m_PremiumOfferCharacter, 38, 38},      {&Player::m_PremiumOfferCharacter, 39, -1},
        {&Player::m_PremiumOfferCharacter, 4, -1},       {&Player::m_PreviousPremiumOfferCharacter, -9, -1},
        {&Player::m_PremiumPickupSpawnChance, 999, 100},
    };
    for (const auto& [field, stored, read] : cases) {
        Player player;
        player.*field = stored;
        // The star in front binds tighter than the member access, so the clone is dereferenced
        // first and the field is then picked from it.
        EXPECT_EQ(*Record::DeepClone(player).*field, read) << stored;
    }

    Player player;
    player.m_PremiumOfferYear = 2031;
    player.m_PremiumOfferMonth = 2;
    // The time of day is set to a valid one, so that the day alone decides. February 2031 has 28
    // days: the 28th is a date, and the 29th reads as none, which is a date in year 1.
    player.m_PremiumOfferHour = player.m_PremiumOfferMinute = player.m_PremiumOfferSecond = 0;
    player.m_PremiumOfferDay = 28;
    EXPECT_EQ(player.GetOfferStartDate().year, 2031);
    player.m_PremiumOfferDay = 29;
    EXPECT_EQ(player.GetOfferStartDate().year, 1);
}

// The least value depends on the field. Counts and scores go up to 0, while the free gems
// threshold and the last gift's index go up to -1, which is itself kept as it is.
TEST(SaveRecords, ReadImpossibleCountsScoresAndStatisticsAsTheirLeast) {
    constexpr int LEAST = std::numeric_limits<int>::min();
    const struct {
        int Player::*field;
        int stored, read;
    } cases[]{
        {&Player::m_HighScore, 4321, 4321},        {&Player::m_HighScore, -16775198, 0},
        {&Player::m_FreeGiftsRecieved, -1, 0},     {&Player::m_nFreeGemsGameCount, LEAST, 0},
        {&Player::m_PremiumOffersBought, -2, 0},   {&Player::m_nFreeGemsThreshold, 6, 6},
        {&Player::m_nFreeGemsThreshold, -1, -1},   {&Player::m_nFreeGemsThreshold, -16777215, -1},
        {&Player::m_LastFreeGiftIndex, LEAST, -1}, {&Player::m_LastFreeGiftIndex, 2, 2},
    };
    for (const auto& [field, stored, read] : cases) {
        Player player;
        player.*field = stored;
        EXPECT_EQ(*Record::DeepClone(player).*field, read) << stored;
    }

    Player player;
    player.m_BoardUnlockStats = {7, -16777209};
    EXPECT_EQ(Record::DeepClone(player)->m_BoardUnlockStats, (decltype(player.m_BoardUnlockStats){7, 0}));

    Stats stats;
    stats.m_nNumberOfCompletedRuns = -16777214;
    // These are read as whole numbers, so 2.5 becomes 2 and -3 becomes 0. The two arrays below
    // keep their fractions and lose just their negatives.
    stats.m_SaveStats = {4, -3, 2.5f};
    stats.m_TempStats = {2.5f, -1};
    stats.m_PreviousTempStats = {-0.5f, 1.5f};
    const auto statsRead = Record::DeepClone(stats);
    EXPECT_EQ(statsRead->m_nNumberOfCompletedRuns, 0);
    EXPECT_EQ(statsRead->m_SaveStats, (decltype(stats.m_SaveStats){4, 0, 2}));
    EXPECT_EQ(statsRead->m_TempStats, (decltype(stats.m_TempStats){2.5f, 0}));
    EXPECT_EQ(statsRead->m_PreviousTempStats, (decltype(stats.m_PreviousTempStats){0, 1.5f}));

    Achievements achievements;
    // Progress is held between 0 and 100 at both ends: -5 becomes 0, and 250 becomes 100.
    achievements.m_AchievementProgressData = {100, -5, 250, 40};
    EXPECT_EQ(Record::DeepClone(achievements)->m_AchievementProgressData,
              (decltype(achievements.m_AchievementProgressData){100, 0, 100, 40}));
}

} // namespace
