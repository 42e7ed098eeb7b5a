// The difficulty's share of the remote "tweakables" set. A record is one text of fields with '|' between them.
#include "game/flow/cDifficultyManager.h"

#include "engine/core/Log.h"
#include "framework/remotedata/cRemoteData.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cMasterManager.h"
#include "platform/formats/Numbers.h"
#include "platform/formats/Texts.h"

#include <variant>

using namespace engine;
using Vantor::RemoteData::cRemoteData;

namespace {

using Level = cDifficultyManager::LevelSettings;
using Difficulty = cDifficultyManager::DifficultySettings;

template <class Record>
using Field = std::variant<float Record::*, int Record::*>;

const std::vector<Field<Level>> LEVEL_FIELDS{
    &Level::m_fPlayerMaxSpeed,        &Level::m_fPlayerMaxAcceleration, &Level::m_fSuperJumpStartSpeed,
    &Level::m_fSuperJumpAcceleration, &Level::m_fRampLowestZoneEndMin,  &Level::m_fRampLowestZoneEndMax,
    &Level::m_fRampMiddleZoneEndMin,  &Level::m_fRampMiddleZoneEndMax,  &Level::m_fSuperJumpEasyAngle,
    &Level::m_fSuperJumpHardAngle,    &Level::m_fSuperJumpGoldPercent,  &Level::m_fSuperJumpLandingTime,
};

const std::vector<Field<Difficulty>> DIFFICULTY_FIELDS{
    &Difficulty::m_fStaticObstacleMinChance,
    &Difficulty::m_fStaticObstacleMaxChance,
    &Difficulty::m_fDynamicObstacleMinChance,
    &Difficulty::m_fDynamicObstacleMaxChance,
    &Difficulty::m_fSledgerMinSpeed,
    &Difficulty::m_fSledgerMaxSpeed,
    &Difficulty::m_fSledgerMinAccelerationTime,
    &Difficulty::m_fSledgerMaxAccelerationTime,
    &Difficulty::m_fSledgerLaneTriggerDistance,
    &Difficulty::m_fSkierMinSpeed,
    &Difficulty::m_fSkierMaxSpeed,
    &Difficulty::m_fSkierMinAccelerationTime,
    &Difficulty::m_fSkierMaxAccelerationTime,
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

bool Parse(std::string_view text, float& value) {
    const std::optional<float> number = platform::ParseFloat(text);
    value = number.value_or(0.0f);
    return number && std::isfinite(value);
}

bool Parse(std::string_view text, int& value) {
    const std::optional<int> number = platform::ParseInt(text);
    value = number.value_or(0);
    return number && value >= -MOST_TILES && value <= MOST_TILES;
}

bool IsUsable(const Level& /*level*/) {
    return true;
}

/// A mover's acceleration is its speed divided by a time drawn between these.
bool IsUsable(const Difficulty& settings) {
    return std::min({settings.m_fSledgerMinAccelerationTime, settings.m_fSledgerMaxAccelerationTime,
                     settings.m_fSkierMinAccelerationTime, settings.m_fSkierMaxAccelerationTime}) > 0.0f;
}

/// Takes over all of a record's fields or none of them.
template <class Record>
void ReadRecord(const std::string& key, const std::string& text, const std::vector<Field<Record>>& fields,
                Record& record) {
    if (text.empty())
        return;
    const auto texts = platform::Split(text, '|');
    Record changed = record;
    bool valid = texts.size() >= fields.size();
    for (size_t i = 0; valid && i < fields.size(); ++i)
        valid = std::visit([&](auto field) { return Parse(texts[i], changed.*field); }, fields[i]);

    if (valid && IsUsable(changed))
        record = std::move(changed);
    else
        Log::Error("[cDifficultyManager] Skipped the remote record {}: a field is missing or unusable", key);
}

/// The premium pickup's row is drawn from what is left between the first window of tiles and the section's drop.
bool HasRoomForPickups(int stageLength) {
    const cMountainManager& course = *Hub()->m_MountainManager;
    const int window = course.m_WalkableSize + course.m_OffPisteSize;
    return stageLength > window + 3 * course.m_WalkableSize && stageLength <= MOST_TILES;
}

} // namespace

void cDifficultyManager::onRemoteDataProcessed(cRemoteData& remoteData, std::string_view crcName) {
    if (crcName != m_RemoteCRCName)
        return;
    const platform::XmlNode node = remoteData.GetNodeFromXML(m_RemoteCRCName, {});

    if (const int length = remoteData.GetIntFromXml("stageLength", node, m_nStageLength); HasRoomForPickups(length))
        m_nStageLength = length;
    else
        Log::Error("[cDifficultyManager] Ignored the remote stageLength {}", length);

    if (!remoteData.GetBoolFromXml("ChangeMadeToDifficultySettings", node, false))
        return;

    for (size_t i = 0; i < m_LevelSettings.size(); ++i) {
        const std::string key = fmt::format("LevelSettings_{}", i + 1);
        ReadRecord(key, remoteData.GetStringFromXml(key, node, ""), LEVEL_FIELDS, m_LevelSettings[i]);
    }
    for (const auto& [key, difficulty] : DIFFICULTY_KEYS)
        ReadRecord(key, remoteData.GetStringFromXml(key, node, ""), DIFFICULTY_FIELDS, SettingsOf(difficulty));

    m_nTutorialDifficultyStages =
        remoteData.GetIntFromXml("Tutorial_Difficulty_Stages", node, m_nTutorialDifficultyStages);
    m_nTutorialDifficultyLevels =
        remoteData.GetIntFromXml("Tutorial_Difficulty_Levels", node, m_nTutorialDifficultyLevels);
    m_nTutorialDifficultyRuns = remoteData.GetIntFromXml("Tutorial_Difficulty_Runs", node, m_nTutorialDifficultyRuns);
}
