#pragma once

#include "game/course/cShuffleBag.h"

class cLevelData;

/// The numbers of one run. The game manager owns the only record; it keeps a finished run's values until the next
/// one starts.
class cRunData {
public:
    enum class eDeathType { BOARDING, SUPER_JUMP, LANDING };

    /// Links the stage's record, and fills the gem bags from the tunable chances as they stand.
    void Init(cLevelData* levelData);
    void StartNewRun();
    /// Adds the completed stage to the run. A tutorial stage does not count as a stage.
    void AdvanceToNextLevel();
    /// Hands the run to the store, the best score, the boards' goals, the statistics and the leaderboard.
    void SetRunFinished();
    /// The score with the stage in progress.
    int GetLiveScore() const;

    // Gems are held here when they are picked up, and given to the store when the ride stops.
    bool ShouldSpawnGemThisLevel();
    void GemCollected(int amount) { m_nGemsCollectedThisRun += amount * m_nGemDoublerMutliplier; }
    void ApplyLocallyCollectedGems();
    int GetUnappliedCollectedGems() const { return m_nGemsCollectedThisRun - m_nCollectedGemsAplliedThisRun; }
    int GetTotalCollectedGems() const { return m_nGemsCollectedThisRun; }

    // Failing and continuing.
    void SetDeathType(eDeathType deathType) { m_DeathType = deathType; }
    eDeathType GetDeathType() const { return m_DeathType; }
    int GetContinueGemsPrice() const { return m_nContinueGemsPrice; }
    /// Doubles the price of the next continue.
    void ContinueForGems();
    bool CanContinueForAds() const;
    void ContinueForAds() { ++m_nWatchToContinueUsed; }

    eDeathType m_DeathType = eDeathType::BOARDING;
    cLevelData* m_LevelData = nullptr;
    bool m_bHighScoreAchieved = false;
    /// The stage, from 1.
    int m_nLevel = 1;
    float m_fPreviousBestScore = 0.0f;
    int m_nScoreMultiplier = 1;

    // Of the stages that have been added to the run.
    float m_fScore = 0.0f;
    int m_nRunGrindrails = 0;
    int m_nRunRamps = 0;
    int m_nRunGatesHit = 0;

    int m_nWatchToContinueUsed = 0;
    int m_nContinueGemsPrice = 4;
    int m_nGemDoublerMutliplier = 1;
    int m_nGemsCollectedThisRun = 0;
    int m_nCollectedGemsAplliedThisRun = 0;

private:
    void AddLevelToRun();
    void RecordHighScore(int score);
    void RecordBoardGoals(int score) const;

    // Whether a stage holds a gem, while the run has none, one or two.
    cShuffleBag<bool> m_SpawnFirstGem;
    cShuffleBag<bool> m_SpawnSecondGem;
    cShuffleBag<bool> m_SpawnThirdGem;
};
