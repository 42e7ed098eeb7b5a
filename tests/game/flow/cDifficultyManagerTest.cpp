/*
 * Checks how a section's difficulty is chosen and how downloaded values replace the built-in
 * tuning. Choose sets the completed runs and the stage before it asks for a section's difficulty,
 * since the choice depends on all three. Publish feeds a set of keys through the same announcement
 * that a download makes, and the fixture gathers the error lines that come of it. Values that
 * cannot be used must leave the tuning as it was and be reported once, however often they arrive.
 */
#include "game/flow/cDifficultyManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/remotedata/cRemoteData.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace engine;
using eDifficulty = cDifficultyManager::eDifficulty;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TuningTest : public GameTest {
protected:
    TuningTest() {
        LaunchSeasoned();
        // Registered after the launch, so errors logged while launching are not counted.
        Log::Written().Add(this, [this](Log::Level level, std::string_view line) {
            if (level == Log::Level::ERROR)
                m_Errors.emplace_back(line);
        });
    }

    static cDifficultyManager& Difficulty() { return *Hub()->m_DifficultyManager; }
    static cTweakablesManager& Tweakables() { return *Hub()->m_TweakablesManager; }

    // It changes the save data and the run in place, so each call builds on what earlier choices
    // left behind, which the forest test depends on.
    static eDifficulty Choose(int runs, int level, int section) {
        Hub()->m_SaveDataStats()->GetSaveData()->SetNumberOfCompletedRuns(runs);
        Game().m_RunData->m_nLevel = level;
        Difficulty().SetNewDifficultySetting(section);
        return Difficulty().GetCurrentDifficultyLevel();
    }

    /// Announces a set with these keys, as a download would.
    static void Publish(const std::string& keys, const std::string& setName = "tweakables") {
        auto& set = Object::Create("Set").Add<Vantor::RemoteData::cRemoteData>();
        set.m_CRCName = setName;
        set.SetData("<tweakables>" + keys + "</tweakables>");
        set.NotifyRemoteDataProcessed();
    }
    // Difficulty records are taken up only if the set also carries this flag.
    static void PublishRecord(const std::string& key, const std::string& fields) {
        Publish(fmt::format("<ChangeMadeToDifficultySettings>true</ChangeMadeToDifficultySettings><{0}>{1}</{0}>", key,
                            fields));
    }

    std::vector<std::string> m_Errors;
};

} // namespace

TEST_F(TuningTest, SectionsAreGentleForNewPlayersThenFollowTheStagesList) {
    using enum cDifficultyManager::eDifficulty;
    Difficulty().m_DifficultyPerLevel = {{{EASY, MEDIUM, MEDIUM, HARD}}, {{VERY_HARD}}};
    struct Case {
        int runs, level, section;
        eDifficulty expected;
    };
    // With four completed runs or fewer, section 3 of stage 1 is still TUTORIAL, and section 4
    // takes the fourth entry of the list, HARD. At four runs this protection covers stage 11 and
    // ends at stage 12. From five runs on the list counts from the start, and a stage past its
    // end, such as 99, uses the last entry.
    for (const Case& each : {Case{0, 1, 3, TUTORIAL}, Case{0, 1, 4, HARD}, Case{4, 11, 1, TUTORIAL},
                             Case{4, 12, 1, VERY_HARD}, Case{5, 1, 2, MEDIUM}, Case{5, 99, 1, VERY_HARD}})
        EXPECT_EQ(Choose(each.runs, each.level, each.section), each.expected)
            << each.runs << " runs, stage " << each.level;

    // The override beats both the stage and the protection of new players: stage 1 with no runs
    // gets the entry of stage 2.
    Difficulty().m_nLevelOverride = 2;
    EXPECT_EQ(Choose(0, 1, 1), VERY_HARD);
}

TEST_F(TuningTest, AForestComesLateAndThenRestsForThreeRuns) {
    // Asking 20 times tells a forest that comes once from one that keeps coming. The counter has
    // to stay at 1 even where a forest is allowed.
    const auto forests = [](int runs, int level, int section) {
        int count = 0;
        for (int i = 0; i < 20; ++i)
            count += Choose(runs, level, section) == eDifficulty::SPECIAL_TREE;
        return count;
    };
    EXPECT_EQ(forests(6, 2, 2), 0);
    EXPECT_EQ(forests(6, 3, 1), 0);
    // Stage 3 and section 2 are the earliest place. The forest seen at 6 runs blocks further ones
    // until 6 + 3 = 9, so 8 runs still give none. The order of these lines matters for that
    // reason.
    EXPECT_EQ(forests(6, 3, 2), 1);
    EXPECT_EQ(forests(8, 3, 2), 0);
    EXPECT_EQ(forests(9, 3, 2), 1);
}

TEST_F(TuningTest, RemoteValuesReplaceOnlyTheKeysThatTheyName) {
    // A set under another name is passed over, even though it holds a known key.
    Publish("<scoreForRampTile>9</scoreForRampTile>", "messages");
    EXPECT_EQ(Tweakables().m_fScoreForRampTile, 5);

    // One set mixes usable and unusable values: capitals are accepted for true, a word in place of
    // a number leaves 0, and the huge number of days ends up as 365. Keys that are not named keep
    // their values.
    Publish("<scoreForRampTile>7.5</scoreForRampTile><CanPurchasePremiumCharacters>TRUE</CanPurchasePremiumCharacters>"
            "<initialGems>10</initialGems><numberOfRunsForRateMe>many</numberOfRunsForRateMe>"
            "<premiumOfferTimeDays>2000000000</premiumOfferTimeDays>");
    EXPECT_EQ(Tweakables().m_fScoreForRampTile, 7.5f);
    EXPECT_TRUE(Tweakables().m_bCanPurchasePremiumCharacters);
    EXPECT_EQ(Tweakables().m_NumberOfRunsForRateMe, 0);
    EXPECT_EQ(Tweakables().m_OfferTimeDays, 365);
    EXPECT_EQ(Tweakables().m_fScoreForEmptyTile, 1);
    EXPECT_EQ(Gems(), 5) << "the initial gems are paid once";
}

TEST_F(TuningTest, ASectionLengthMustLeaveRoomForThePickups) {
    // The list ends with the smallest length allowed, 73, one above the rejected 72. Each rejected
    // value leaves 150 in place.
    for (const auto& [remote, expected] :
         {std::pair{"0", 150}, {"-5", 150}, {"72", 150}, {"2000000000", 150}, {"lots", 150}, {"73", 73}}) {
        // As at every poll: what is ignored is said once.
        for (int poll = 0; poll < 2; ++poll)
            Publish(fmt::format("<stageLength>{}</stageLength>", remote));
        EXPECT_EQ(Hub()->m_MountainManager->m_nStageLength, expected) << remote;
        const std::string line = fmt::format(R"(Remote data: "stageLength" in the set "tweakables" is "{}" where a )"
                                             "whole number from 73 to 100000 is wanted, so it is ignored.",
                                             remote);
        if (expected == 150)
            EXPECT_THAT(std::exchange(m_Errors, {}), ElementsAre(line)) << remote;
        else
            EXPECT_THAT(std::exchange(m_Errors, {}), testing::IsEmpty()) << remote;
    }
}

TEST_F(TuningTest, ARemoteRecordIsTakenWholeOrNotAtAll) {
    const float speed = Difficulty().m_LevelSettings[1].m_fPlayerMaxSpeed;
    const std::string elevenFields = "11|1|3|2|0.25|0.35|0.55|0.65|45|30|0.2";
    // A complete record of 12 fields, but without the flag, so it changes nothing and logs
    // nothing.
    Publish("<LevelSettings_2>" + elevenFields + "|2</LevelSettings_2>");
    const std::string set = R"( in the set "tweakables" is )";
    const std::string ignored = ", so the whole record is ignored.";
    // Each ending is put after the same eleven good fields. An empty one leaves a field too few,
    // "|" adds an empty field, and the rest are words or numbers that a float cannot hold as a
    // finite value, such as 1e99.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", R"("LevelSettings_2")" + set + "a record of 11 fields where one of 12 is wanted"},
        {"|", R"(field 12 of "LevelSettings_2")" + set + R"("" where a number is wanted)"},
        {"|soon", R"(field 12 of "LevelSettings_2")" + set + R"("soon" where a number is wanted)"},
        {"|nan", R"(field 12 of "LevelSettings_2")" + set + R"("nan" where a number is wanted)"},
        {"|inf", R"(field 12 of "LevelSettings_2")" + set + R"("inf" where a number is wanted)"},
        {"|1e99", R"(field 12 of "LevelSettings_2")" + set + R"("1e99" where a number is wanted)"},
    };
    for (const auto& [last, line] : cases) {
        for (int poll = 0; poll < 2; ++poll)
            PublishRecord("LevelSettings_2", elevenFields + last);
        EXPECT_THAT(std::exchange(m_Errors, {}), ElementsAre("Remote data: " + line + ignored)) << last;
    }
    EXPECT_EQ(Difficulty().m_LevelSettings[1].m_fPlayerMaxSpeed, speed);

    // Fields beyond the twelfth do no harm, so a longer record is still taken.
    PublishRecord("LevelSettings_2", elevenFields + "|1.5|ignored");
    EXPECT_EQ(Difficulty().m_LevelSettings[1].m_fPlayerMaxSpeed, 11);
    EXPECT_EQ(Difficulty().m_LevelSettings[1].m_fSuperJumpLandingTime, 1.5f);

    const auto& hard = Difficulty().m_HardDifficulty;
    // Fields 1 to 6 are valid and only field 7 is refused. The first field must not have been
    // applied either, which a reader that stores values as it goes along would get wrong.
    PublishRecord("Hard_Difficulty", "1|2|3|4|5|6|0|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23");
    EXPECT_NE(hard.m_fStaticObstacleMinChance, 1) << "an acceleration time of 0";
    EXPECT_THAT(m_Errors, ElementsAre(HasSubstr(R"(field 7 of "Hard_Difficulty")" + set +
                                                R"("0" where a number above 0 is wanted)" + ignored)));
    // Every field holds its own position, so a value of 18 in the ramp chance proves that it was
    // read from field 18 and that no field is shifted.
    PublishRecord("Hard_Difficulty", "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23");
    EXPECT_EQ(hard.m_fSledgerLaneTriggerDistance, 9);
    EXPECT_EQ(hard.m_fRampChance, 18);
    EXPECT_EQ(hard.m_nCrumblingGroundTriggerDistance, 23);
}
