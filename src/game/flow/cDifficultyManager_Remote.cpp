// The difficulty's share of the remote "tweakables" set. A record is one text of fields with '|' between them.
#include "game/flow/cDifficultyManager.h"

#include "framework/remotedata/cRemoteData.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cMasterManager.h"
#include "platform/formats/Json.h"
#include "platform/formats/Numbers.h"
#include "platform/formats/Texts.h"

#include <variant>

using namespace engine;
using Vantor::RemoteData::cRemoteData;

namespace {

using Level = cDifficultyManager::LevelSettings;
using Difficulty = cDifficultyManager::DifficultySettings;

/// A field of a record, and whether it must be above 0.
template <class Record>
struct Field {
    // Not explicit, so the lists below can name a bare member pointer; only an entry that sets the
    // flag needs braces.
    template <class Member>
    Field(Member Record::*member, bool aboveZero = false) : m_Member(member), m_bAboveZero(aboveZero) {}

    // Holds either kind of member pointer, which lets one list mix float and int fields. The kind
    // held here later picks the matching Parse overload.
    std::variant<float Record::*, int Record::*> m_Member;
    bool m_bAboveZero;
};

/// A mover's acceleration is its speed divided by a time drawn between two of these.
constexpr bool ACCELERATION_TIME = true;

// The order here is the order of the fields in the text: entry i takes the text at position i. An
// entry added or moved in the middle shifts the meaning of the fields after it in every stored
// record. A level record needs at least these 12 fields.
const std::vector<Field<Level>> LEVEL_FIELDS{
    &Level::m_fPlayerMaxSpeed,        &Level::m_fPlayerMaxAcceleration, &Level::m_fSuperJumpStartSpeed,
    &Level::m_fSuperJumpAcceleration, &Level::m_fRampLowestZoneEndMin,  &Level::m_fRampLowestZoneEndMax,
    &Level::m_fRampMiddleZoneEndMin,  &Level::m_fRampMiddleZoneEndMax,  &Level::m_fSuperJumpEasyAngle,
    &Level::m_fSuperJumpHardAngle,    &Level::m_fSuperJumpGoldPercent,  &Level::m_fSuperJumpLandingTime,
};

// Positional like the level list, with 23 entries. Only the four acceleration times carry the
// flag, because a speed is divided by them; the other fields may be 0 or negative. The flag has an
// effect on float fields only, as the int overload of Parse ignores it.
const std::vector<Field<Difficulty>> DIFFICULTY_FIELDS{
    &Difficulty::m_fStaticObstacleMinChance,
    &Difficulty::m_fStaticObstacleMaxChance,
    &Difficulty::m_fDynamicObstacleMinChance,
    &Difficulty::m_fDynamicObstacleMaxChance,
    &Difficulty::m_fSledgerMinSpeed,
    &Difficulty::m_fSledgerMaxSpeed,
    {&Difficulty::m_fSledgerMinAccelerationTime, ACCELERATION_TIME},
    {&Difficulty::m_fSledgerMaxAccelerationTime, ACCELERATION_TIME},
    &Difficulty::m_fSledgerLaneTriggerDistance,
    &Difficulty::m_fSkierMinSpeed,
    &Difficulty::m_fSkierMaxSpeed,
    {&Difficulty::m_fSkierMinAccelerationTime, ACCELERATION_TIME},
    {&Difficulty::m_fSkierMaxAccelerationTime, ACCELERATION_TIME},
    &Difficulty::m_nSkierTilesBeforeDirectionChange,
    &Difficulty::m_fSkierDirectionChangeSpeedChange,
    &Difficulty::m_fSkierLaneTriggerDistance,
    &Difficulty::m_fGrindrailChance,
    &Difficulty::m_fRampChance,
    &Difficulty::m_nGateMinTilesToTravel_Forwards,
    &Difficulty::m_nGateMinTilesToTravel_ToSide,
    &Difficulty::m_nGateSpawnableArea_Forwards,
    &Difficulty::m_nGateSpawnableArea_ToSide,
    &Difficulty::m_nCrumblingGroundTriggerDistance,
};

// Pairs each key of the remote set with the settings that its record overwrites. All six keys use
// the same record layout.
constexpr std::array<std::pair<const char*, cDifficultyManager::eDifficulty>, 6> DIFFICULTY_KEYS{{
    {"Tutorial_Difficulty", cDifficultyManager::eDifficulty::TUTORIAL},
    {"Easy_Difficulty", cDifficultyManager::eDifficulty::EASY},
    {"Medium_Difficulty", cDifficultyManager::eDifficulty::MEDIUM},
    {"Hard_Difficulty", cDifficultyManager::eDifficulty::HARD},
    {"VeryHard_Difficulty", cDifficultyManager::eDifficulty::VERY_HARD},
    {"Tree_Difficulty", cDifficultyManager::eDifficulty::SPECIAL_TREE},
}};

/// Counts of rows and tiles are added and multiplied all over the course; within this they cannot overflow.
constexpr int MOST_TILES = 100'000;

/// What is wanted, for the log, when the text is not it.
std::optional<std::string> Parse(std::string_view text, float& value, bool aboveZero) {
    // Returns nothing on success. The value is written even when the text is refused, as 0 if it
    // did not parse, so the caller has to parse into a copy that it can throw away.
    const std::optional<float> number = platform::ParseFloat(text);
    value = number.value_or(0.0f);
    // An infinity or a NaN is refused as well, since it would spread through whatever is
    // calculated from it. With the flag set, "0" fails here and "0.5" passes.
    if (number && std::isfinite(value) && (!aboveZero || value > 0.0f))
        return std::nullopt;
    return aboveZero ? "a number above 0" : "a number";
}

std::optional<std::string> Parse(std::string_view text, int& value, bool /*aboveZero*/) {
    const std::optional<int> number = platform::ParseInt(text);
    value = number.value_or(0);
    // Both ends are allowed: 100000 and -100000 pass, 100001 is refused.
    if (number && value >= -MOST_TILES && value <= MOST_TILES)
        return std::nullopt;
    return fmt::format("a whole number from {} to {}", -MOST_TILES, MOST_TILES);
}

std::string SetOf(std::string_view crcName) {
    return "the set " + platform::Quoted(crcName);
}

/// Takes over all of a record's fields or none of them.
template <class Record>
void ReadRecord(std::string_view crcName, const std::string& key, const std::string& text,
                const std::vector<Field<Record>>& fields, Record& record) {
    // An empty text leaves the record as it is and reports nothing, unlike one that is too short.
    if (text.empty())
        return;
    const auto texts = platform::Split(text, '|');
    // Only too few fields are refused. Surplus ones at the end are never looked at, so a level
    // record of 13 fields is read by its first 12.
    if (texts.size() < fields.size()) {
        platform::ReportMistyped(SetOf(crcName), platform::Quoted(key),
                                 fmt::format("a record of {} fields", texts.size()),
                                 fmt::format("one of {}", fields.size()), "the whole record is ignored");
        return;
    }
    // The fields go into a copy, so that a bad one halfway through cannot leave the record with a
    // mix of new and old values.
    Record changed = record;
    for (size_t i = 0; i < fields.size(); ++i) {
        // The lambda is compiled once for each kind of member pointer. What it passes on is a
        // reference to a float or an int inside the copy, and that type selects the Parse
        // overload.
        const std::optional<std::string> wanted = std::visit(
            [&](auto member) { return Parse(texts[i], changed.*member, fields[i].m_bAboveZero); }, fields[i].m_Member);
        if (wanted) {
            platform::ReportMistyped(SetOf(crcName), fmt::format("field {} of {}", i + 1, platform::Quoted(key)),
                                     platform::Quoted(texts[i]), *wanted, "the whole record is ignored");
            return;
        }
    }
    // Reached only when every listed field has parsed.
    record = std::move(changed);
}

/// The premium pickup's row is drawn from what is left between the first window of tiles and the section's drop.
int FewestTilesInAStage() {
    // Worked out from the course's present sizes at each call, so the hub and its course must
    // exist by then. With a walkable size of 10 and an off-piste size of 6, the window is 16 and
    // the result is 16 + 30 + 1 = 47.
    const cMountainManager& course = *Hub()->m_MountainManager;
    const int window = course.m_WalkableSize + course.m_OffPisteSize;
    return window + 3 * course.m_WalkableSize + 1;
}

} // namespace

// Sets with another name are skipped. The stage length is taken first and on its own terms; the
// level records, difficulty records and tutorial counts follow only if the set says that they were
// changed.
void cDifficultyManager::onRemoteDataProcessed(cRemoteData& remoteData, std::string_view crcName) {
    if (crcName != m_RemoteCRCName)
        return;
    const platform::XmlNode node = remoteData.GetNodeFromXML(m_RemoteCRCName, {});

    // Read as a text, since a length that is not a number is ignored like one that is too short, not read as 0.
    const std::string length = remoteData.GetStringFromXml("stageLength", node, std::to_string(m_nStageLength));
    const std::optional<int> tiles = platform::ParseInt(length);
    // The upper bound is the same one that the whole-number fields have. A refused length is
    // reported and the present one stays.
    if (tiles && *tiles >= FewestTilesInAStage() && *tiles <= MOST_TILES)
        m_nStageLength = *tiles;
    else
        platform::ReportMistyped(SetOf(crcName), platform::Quoted("stageLength"), platform::Quoted(length),
                                 fmt::format("a whole number from {} to {}", FewestTilesInAStage(), MOST_TILES),
                                 "it is ignored");

    // With the flag absent or false the method ends here, but a stage length accepted above stays
    // in force.
    if (!remoteData.GetBoolFromXml("ChangeMadeToDifficultySettings", node, false))
        return;

    for (size_t i = 0; i < m_LevelSettings.size(); ++i) {
        // The keys count from 1 and the array from 0, so LevelSettings_1 fills element 0.
        const std::string key = fmt::format("LevelSettings_{}", i + 1);
        ReadRecord(crcName, key, remoteData.GetStringFromXml(key, node, ""), LEVEL_FIELDS, m_LevelSettings[i]);
    }
    // Each record is judged by itself: one that is refused does not keep the others from being
    // taken over.
    for (const auto& [key, difficulty] : DIFFICULTY_KEYS)
        ReadRecord(crcName, key, remoteData.GetStringFromXml(key, node, ""), DIFFICULTY_FIELDS, SettingsOf(difficulty));

    // The present values are handed over as the fallbacks for these three counts.
    m_nTutorialDifficultyStages =
        remoteData.GetIntFromXml("Tutorial_Difficulty_Stages", node, m_nTutorialDifficultyStages);
    m_nTutorialDifficultyLevels =
        remoteData.GetIntFromXml("Tutorial_Difficulty_Levels", node, m_nTutorialDifficultyLevels);
    m_nTutorialDifficultyRuns = remoteData.GetIntFromXml("Tutorial_Difficulty_Runs", node, m_nTutorialDifficultyRuns);
}
