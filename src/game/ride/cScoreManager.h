#pragma once

#include "engine/core/Component.h"
#include "game/flow/ITweakable.h"

class c3DScoring;
class cLevelData;
class cRunData;

/// Turns what the rider does into points for the stage: a base score, times the run's multiplier, times the fire
/// factor while the rider is on fire.
class cScoreManager final : public engine::Component, public ITweakable {
public:
    enum class eScoreType {
        NONE,
        EMPTY_TILE,
        GRINDRAIL_LOW,
        GRINDRAIL_HIGH,
        RAMP,
        /// The drop at the end of each section.
        STAGE_COMPLETE,
        MOUNTAIN_COMPLETE,
        BONUS_1,
        BONUS_2,
        COUNT,
    };

    /// Adds the points and shows them beside the rider. Plain tiles are shown only while on fire.
    void AddScore(float baseScore, eScoreType type);
    /// `AddScore` with the type's own base score, if it has one.
    void ScoringTileEntered(eScoreType type);
    /// Adds exactly this much, and shows nothing.
    void AddScoreSilent(int score);

    void SetOnFire(bool onFire) { m_bOnFire = onFire; }
    void Set3DScoringUIReference(engine::Ref<c3DScoring> scoring) { m_3dScoring = scoring; }

    void RegisterForTweakablesUpdate() override;
    void UpdateTweakables() override;

    engine::Ref<c3DScoring> m_3dScoring;
    float m_fScoreForEmptyTile = 1;
    float m_fScoreForLowGrindrailTile = 5;
    float m_fScoreForHighGrindrailTile = 10;
    float m_fScoreForRampTile = 5;
    float m_fScoreForStageComplete = 15;
    float m_fScoreForBonus_1 = 1;
    float m_fScoreForBonus_2 = 5;
    /// The fire factor.
    float m_bOnFireMultiplier = 2;
    bool m_bOnFire = false;

private:
    void OnCreate() override;
    void OnStart() override;

    // The game manager's.
    cRunData* m_RunData = nullptr;
    cLevelData* m_LevelData = nullptr;
};
