/*
 * Adds turn and fidget counters to the shared moving obstacle. Registering makes it wait for the
 * rider; each new tile then advances the counters.
 */
#pragma once

#include "game/course/cDynamicObstacle.h"

/// Sets off the way the rider is going, and zig-zags down the mountain.
class cSkier final : public cDynamicObstacle {
public:
    static constexpr const char* ANIMATION_IDLE = "skiier_Idle";
    static constexpr const char* ANIMATION_FIDGET = "skiier_Fidget";
    static constexpr const char* ANIMATION_HIT_LEFT = "skiier_Hit_Left";
    static constexpr const char* ANIMATION_HIT_RIGHT = "skiier_Hit_Right";
    static constexpr const char* ANIMATION_TURN_LEFT = "skiier_Turn_Left";
    static constexpr const char* ANIMATION_TURN_RIGHT = "skiier_Turn_Right";

    bool RegisterTrigger(engine::Vec3 worldPosition, bool generatingToRight) override {
        WaitForRider(worldPosition, generatingToRight);
        return true;
    }
    void EnteredNewTile() override;
    sPace GetPace() const override;
    void HitObstacle(eTileType tile) override { Crash(ANIMATION_HIT_LEFT, ANIMATION_HIT_RIGHT, tile); }
    // Another moving obstacle counts as a plain cube, so both kinds of hit end in the same crash.
    void HitObstacle(eDynamicTileType /*other*/) override { HitObstacle(eTileType::BASIC_CUBE); }

private:
    void Initialise(bool generatingToRight) override;
    void Move() override { Accelerate(); }

    int m_nTilesBeforeDirectionChange = 1;
    // Goes back to 0 at each turn, so it stays below m_nTilesBeforeDirectionChange between tiles.
    int m_nTilesTravelledCount = 0;
    int m_nTilesBeforeFidget = 0;
};
