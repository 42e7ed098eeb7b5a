#pragma once

#include "engine/core/Component.h"
#include "game/course/TileTypes.h"
#include "game/course/cShuffleBag.h"

#include <string_view>
#include <vector>

namespace Vantor::RemoteData {
class cRemoteData;
}

/// Decides how hard each section of the course is, and how fast each stage's ride and super jump go.
/// In the names here a "level" is what the player sees as a stage, and a "stage" is one section of its course.
class cDifficultyManager final : public engine::Component {
public:
    enum class eDifficulty { EASY, MEDIUM, HARD, VERY_HARD, TUTORIAL, SPECIAL_TREE };

    /// The speeds of one level, and the tuning of its super jump.
    struct LevelSettings {
        float m_fPlayerMaxSpeed = 0.0f;
        float m_fPlayerMaxAcceleration = 0.0f;
        float m_fSuperJumpStartSpeed = 3.0f;
        float m_fSuperJumpAcceleration = 2.0f;
        // Where the ramp's rating zones end, as shares of its length.
        float m_fRampLowestZoneEndMin = 0.25f;
        float m_fRampLowestZoneEndMax = 0.35f;
        float m_fRampMiddleZoneEndMin = 0.55f;
        float m_fRampMiddleZoneEndMax = 0.65f;
        // The angle meter: its green zone in degrees, and the share of that zone that is gold.
        float m_fSuperJumpEasyAngle = 45.0f;
        float m_fSuperJumpHardAngle = 30.0f;
        float m_fSuperJumpGoldPercent = 0.2f;
        float m_fSuperJumpNeedleSlowSpeed = 90.0f;
        float m_fSuperJumpNeedleFastSpeed = 180.0f;
        float m_fSuperJumpLandingTime = 2.0f;

        // Each is a fresh draw from its range.
        float GetRampLowestZoneEnd() const;
        float GetRampMiddleZoneEnd() const;
        float GetRandomAngleMeterAngle() const;
        float GetRandomAngleMeterSpeed() const;
    };

    struct StaticObstacleWeighting {
        eTileType tile = eTileType::EMPTY;
        int weighting = 0;
    };
    struct DynamicObstacleWeighting {
        eDynamicTileType tile = eDynamicTileType::EMPTY;
        int weighting = 0;
    };

    /// What a section is generated with. Chances are percent per cell, speeds tiles per second, distances tiles.
    struct DifficultySettings {
        float m_fStaticObstacleMinChance = 0.0f;
        float m_fStaticObstacleMaxChance = 0.0f;
        std::vector<StaticObstacleWeighting> m_StaticObstacleWeightings;
        cShuffleBag<eTileType> m_StaticObstacleShuffleBag;

        float m_fDynamicObstacleMinChance = 0.0f;
        float m_fDynamicObstacleMaxChance = 0.0f;
        std::vector<DynamicObstacleWeighting> m_DynamicObstacleWeightings;
        cShuffleBag<eDynamicTileType> m_DynamicObstacleShuffleBag;

        float m_fSledgerMinSpeed = 0.0f;
        float m_fSledgerMaxSpeed = 0.0f;
        float m_fSledgerMinAccelerationTime = 0.0f;
        float m_fSledgerMaxAccelerationTime = 0.0f;
        int m_fSledgerLaneTriggerDistance = 0;

        float m_fSkierMinSpeed = 0.0f;
        float m_fSkierMaxSpeed = 0.0f;
        float m_fSkierMinAccelerationTime = 0.0f;
        float m_fSkierMaxAccelerationTime = 0.0f;
        int m_nSkierTilesBeforeDirectionChange = 0;
        float m_fSkierDirectionChangeSpeedChange = 0.0f;
        int m_fSkierLaneTriggerDistance = 0;

        float m_fGrindrailChance = 0.0f;
        int m_nLowGrindrailWeighting = 0;
        int m_nTallGrindrailWeighting = 0;
        /// True is a tall rail.
        cShuffleBag<bool> m_GrindrailShuffleBag;
        int m_nGrindrailMinLength = 0;
        int m_nGrindrailMaxLength = 0;
        int m_nGrindrailMinExitSafeTiles = 0;

        float m_fRampChance = 0.0f;
        int m_nLowRampWeighting = 0;
        int m_nTallRampWeighting = 0;
        /// True is a tall ramp.
        cShuffleBag<bool> m_RampShuffleBag;
        int m_nRampMinExitSafeTiles = 0;

        int m_nGateMinTilesToTravel_Forwards = 0;
        int m_nGateMinTilesToTravel_ToSide = 0;
        int m_nGateSpawnableArea_Forwards = 0;
        int m_nGateSpawnableArea_ToSide = 0;

        int m_nCrumblingGroundTriggerDistance = 0;

        /// Fills the four bags afresh from the weights.
        void InitShuffleBags();
    };

    /// The difficulty of each section of one level.
    struct cLevelDifficulty {
        std::vector<eDifficulty> m_StageDifficultyList;
    };

    /// Chooses the difficulty of a section of the present level, counted from 1. The settings stay this manager's.
    DifficultySettings* SetNewDifficultySetting(int stage);
    DifficultySettings* GetCurrentDifficultySetting() const { return m_CurrentDifficultySetting; }
    eDifficulty GetCurrentDifficultyLevel() const { return m_CurrentDifficultyLevel; }
    const LevelSettings& GetCurrentLevelSettings() const;
    /// How many sections the present level has.
    int GetCurrentLevelStageCount() const;
    void GetPlayerSpeedValues(float& playerSpeed, float& playerAcceleration) const;
    void onRemoteDataProcessed(Vantor::RemoteData::cRemoteData& remoteData, std::string_view crcName);

    eDifficulty m_CurrentDifficultyLevel = eDifficulty::EASY;
    /// None until the first section is chosen.
    DifficultySettings* m_CurrentDifficultySetting = nullptr;

    // Set in the scene. Levels beyond the end of a list use its last entry.
    std::vector<LevelSettings> m_LevelSettings;
    std::vector<cLevelDifficulty> m_DifficultyPerLevel = std::vector<cLevelDifficulty>(10);
    /// Rows in one section.
    int m_nStageLength = 150;
    DifficultySettings m_TutorialDifficulty;
    DifficultySettings m_EasyDifficulty;
    DifficultySettings m_MediumDifficulty;
    DifficultySettings m_HardDifficulty;
    DifficultySettings m_VeryHardDifficulty;
    DifficultySettings m_SpecialTreeDifficulty;

    // A new player's sections are gentle, up to this section, level and number of runs.
    int m_nTutorialDifficultyStages = 3;
    int m_nTutorialDifficultyLevels = 10;
    int m_nTutorialDifficultyRuns = 4;

    // Now and then a section is a forest: from this section and level, with this many runs between two.
    int m_TreeDifficulty_MinStage = 2;
    int m_TreeDifficulty_MinLevel = 3;
    int m_TreeDifficulty_MinRuns = 3;
    /// Out of ten.
    int m_TreeDifficulty_Chance = 3;

    // For tuning: play every level as this one (from 1), or every section as a forest.
    int m_nLevelOverride = 0;
    bool m_bOverrideTreeStage = false;

private:
    static constexpr const char* m_RemoteCRCName = "tweakables";

    void OnCreate() override;
    void OnStart() override;

    eDifficulty ChooseDifficulty(int stage);
    DifficultySettings& SettingsOf(eDifficulty difficulty);
    size_t CurrentLevelIndex(size_t entries) const;
    const std::vector<eDifficulty>& CurrentSections() const;

    int m_TreeDifficulty_NextRunCountAvailable = 0;
    cShuffleBag<bool> m_SpawnTreeStage;
};
