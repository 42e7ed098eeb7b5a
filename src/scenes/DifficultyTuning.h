#pragma once

#include "game/flow/cDifficultyManager.h"

#include <vector>

/// How one stage rides and jumps.
struct StageTuning {
    /// Tiles a second, and tiles a second squared, on the course.
    float topSpeed, acceleration;
    float runUpSpeed;
    /// Where the ramp's best zone begins, as a share of its length.
    float bestZoneFrom;
    float greenAngle, goldShare, landingTime;
    std::vector<cDifficultyManager::eDifficulty> sections;
};

/// Degrees either way of its green angle that a stage's meter may draw its green zone.
constexpr float GREEN_ANGLE_PLAY = 2;

/// From the first stage on; the stages after the last are tuned as the last.
std::vector<StageTuning> TunedStages();
