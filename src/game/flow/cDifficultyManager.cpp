/*
 * Picks the settings for each section of the course and reports the present level's speeds and
 * section count. OnStart fills the weighted bags and the bag that decides on forests, so it has to
 * run before SetNewDifficultySetting. That call goes through ChooseDifficulty, which tries the
 * tutorial, then the forest, then the level's own list, and it keeps the result for the getters.
 * Lookups by level share CurrentLevelIndex, which fits the running level to the length of the
 * list.
 */
#include "game/flow/cDifficultyManager.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "framework/remotedata/cRemoteData.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"

using namespace engine;
using namespace Vantor::RemoteData;

namespace {

constexpr int TREE_BAG_SIZE = 10;

// The ends may come in either order: the default easy angle of 45 is above the hard one of 30, and
// the draw still runs from 30 to 45.
float DrawBetween(float a, float b) {
    return Random::Range(std::min(a, b), std::max(a, b));
}

template <class T>
void AddTimes(cShuffleBag<T>& bag, T value, int times) {
    // A weight is a number of copies: weights of 3 and 1 make a bag of four, three of them the
    // first value. A weight of 0 or less leaves the value out.
    for (int i = 0; i < times; ++i)
        bag.Add(value);
}

int CompletedRuns() {
    return Hub()->m_SaveDataStats()->GetNumberOfCompletedRuns();
}

int CurrentLevel() {
    return Hub()->m_GameManager->m_RunData->m_nLevel;
}

} // namespace

float cDifficultyManager::LevelSettings::GetRampLowestZoneEnd() const {
    return DrawBetween(m_fRampLowestZoneEndMin, m_fRampLowestZoneEndMax);
}

float cDifficultyManager::LevelSettings::GetRampMiddleZoneEnd() const {
    return DrawBetween(m_fRampMiddleZoneEndMin, m_fRampMiddleZoneEndMax);
}

float cDifficultyManager::LevelSettings::GetRandomAngleMeterAngle() const {
    return DrawBetween(m_fSuperJumpEasyAngle, m_fSuperJumpHardAngle);
}

float cDifficultyManager::LevelSettings::GetRandomAngleMeterSpeed() const {
    return DrawBetween(m_fSuperJumpNeedleSlowSpeed, m_fSuperJumpNeedleFastSpeed);
}

void cDifficultyManager::DifficultySettings::InitShuffleBags() {
    // Each bag is emptied first, so a second call replaces the old entries and does not add to
    // them. Changed weights have no effect until this runs again.
    m_StaticObstacleShuffleBag = {};
    for (const auto& [tile, weighting] : m_StaticObstacleWeightings)
        AddTimes(m_StaticObstacleShuffleBag, tile, weighting);

    m_DynamicObstacleShuffleBag = {};
    for (const auto& [tile, weighting] : m_DynamicObstacleWeightings)
        AddTimes(m_DynamicObstacleShuffleBag, tile, weighting);

    m_GrindrailShuffleBag = {};
    AddTimes(m_GrindrailShuffleBag, false, m_nLowGrindrailWeighting);
    AddTimes(m_GrindrailShuffleBag, true, m_nTallGrindrailWeighting);

    m_RampShuffleBag = {};
    AddTimes(m_RampShuffleBag, false, m_nLowRampWeighting);
    AddTimes(m_RampShuffleBag, true, m_nTallRampWeighting);
}

void cDifficultyManager::OnCreate() {
    GetObject().KeepAcrossScenes();
    Hub()->m_DifficultyManager = this;
}

void cDifficultyManager::OnStart() {
    cRemoteDataManager::RegisterComponent(this, &cDifficultyManager::onRemoteDataProcessed, m_RemoteCRCName);

    using enum eDifficulty;
    for (const eDifficulty difficulty : {EASY, MEDIUM, HARD, VERY_HARD, TUTORIAL, SPECIAL_TREE})
        SettingsOf(difficulty).InitShuffleBags();

    // A forest needs at least one more completed run after this start. With a minimum of 3, no
    // completed runs give 4, and 7 completed runs give 8.
    m_TreeDifficulty_NextRunCountAvailable = std::max(m_TreeDifficulty_MinRuns, CompletedRuns()) + 1;
    // With a chance of 3, the values 0, 1 and 2 add true and the other seven add false.
    for (int i = 0; i < TREE_BAG_SIZE; ++i)
        m_SpawnTreeStage.Add(i < m_TreeDifficulty_Chance);
}

cDifficultyManager::DifficultySettings* cDifficultyManager::SetNewDifficultySetting(int stage) {
    m_CurrentDifficultyLevel = ChooseDifficulty(stage);
    Log::Warning("Difficulty Set To: {}", EnumName(m_CurrentDifficultyLevel));
    m_CurrentDifficultySetting = &SettingsOf(m_CurrentDifficultyLevel);
    return m_CurrentDifficultySetting;
}

cDifficultyManager::eDifficulty cDifficultyManager::ChooseDifficulty(int stage) {
    // A level override skips both the tutorial and the forest, m_bOverrideTreeStage included, and
    // goes straight to that level's list.
    if (m_nLevelOverride == 0) {
        const int runs = CompletedRuns();
        const int level = CurrentLevel();
        // All three limits must hold. With the defaults, section 4 or a fifth completed run is
        // enough to end the tutorial.
        if (runs <= m_nTutorialDifficultyRuns && stage <= m_nTutorialDifficultyStages &&
            level - 1 <= m_nTutorialDifficultyLevels)
            return eDifficulty::TUTORIAL;

        const bool treesMayCome = runs >= m_TreeDifficulty_NextRunCountAvailable &&
                                  stage >= m_TreeDifficulty_MinStage && level >= m_TreeDifficulty_MinLevel;
        // The bag is drawn from only when a forest is allowed, so sections that cannot be one do
        // not use up its entries.
        if ((treesMayCome && m_SpawnTreeStage.GetNext()) || m_bOverrideTreeStage) {
            // After a forest at 7 completed runs with a minimum of 3, the next can come at 10.
            // This also rules out a second draw in the same run.
            m_TreeDifficulty_NextRunCountAvailable = runs + m_TreeDifficulty_MinRuns;
            return eDifficulty::SPECIAL_TREE;
        }
    }
    // Sections count from 1. A stage of 0 wraps to a huge index, and at throws for it as it does
    // for one past the list.
    return CurrentSections().at(static_cast<size_t>(stage - 1));
}

cDifficultyManager::DifficultySettings& cDifficultyManager::SettingsOf(eDifficulty difficulty) {
    // The order must match eDifficulty, whose value is the index: HARD is 2 and picks the third
    // entry. A new difficulty needs its entry here, or at throws.
    const std::array inEnumOrder{&m_EasyDifficulty,     &m_MediumDifficulty,   &m_HardDifficulty,
                                 &m_VeryHardDifficulty, &m_TutorialDifficulty, &m_SpecialTreeDifficulty};
    return *inEnumOrder.at(static_cast<size_t>(difficulty));
}

size_t cDifficultyManager::CurrentLevelIndex(size_t entries) const {
    // With 10 entries, level 14 is held to 10 and gives index 9. An override is used as it is, so
    // it must lie within both lists. Neither list may be empty, as the callers' at would throw.
    const int level = m_nLevelOverride != 0 ? m_nLevelOverride : Clamp(CurrentLevel(), 1, static_cast<int>(entries));
    return static_cast<size_t>(level - 1);
}

const std::vector<cDifficultyManager::eDifficulty>& cDifficultyManager::CurrentSections() const {
    return m_DifficultyPerLevel.at(CurrentLevelIndex(m_DifficultyPerLevel.size())).m_StageDifficultyList;
}

const cDifficultyManager::LevelSettings& cDifficultyManager::GetCurrentLevelSettings() const {
    // The settings and the section lists can differ in length, so each lookup passes the size of
    // its own list.
    return m_LevelSettings.at(CurrentLevelIndex(m_LevelSettings.size()));
}

int cDifficultyManager::GetCurrentLevelStageCount() const {
    return static_cast<int>(CurrentSections().size());
}

void cDifficultyManager::GetPlayerSpeedValues(float& playerSpeed, float& playerAcceleration) const {
    const LevelSettings& level = GetCurrentLevelSettings();
    playerSpeed = level.m_fPlayerMaxSpeed;
    playerAcceleration = level.m_fPlayerMaxAcceleration;
    Log::Info("Player Speed Values Set To - Max Speed: {}  Acceleration: {}", playerSpeed, playerAcceleration);
}
