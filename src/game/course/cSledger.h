/*
 * Fits the shared moving obstacle with sledger clips and a fidget counter. It waits for the rider
 * once registered, and each new tile brings the next fidget closer.
 */
#pragma once

#include "game/course/cDynamicObstacle.h"

/// Slides straight across the rider's way, and never turns.
class cSledger final : public cDynamicObstacle {
public:
    static constexpr const char* ANIMATION_IDLE = "sledger_Idle";
    static constexpr const char* ANIMATION_FIDGET = "sledger_Fidget";
    static constexpr const char* ANIMATION_HIT_LEFT = "sledger_Hit_Left";
    static constexpr const char* ANIMATION_HIT_RIGHT = "sledger_Hit_Right";
    static constexpr const char* ANIMATION_TURN_LEFT = "sledger_Turn_Left";
    static constexpr const char* ANIMATION_TURN_RIGHT = "sledger_Turn_Right";

    bool RegisterTrigger(engine::Vec3 worldPosition, bool generatingToRight) override {
        WaitForRider(worldPosition, generatingToRight);
        return true;
    }
    void EnteredNewTile() override;
    void HitObstacle(eTileType tile) override { Crash(ANIMATION_HIT_LEFT, ANIMATION_HIT_RIGHT, tile); }
    // Uses the tile overload with a plain cube, so hitting another moving obstacle crashes the
    // sledger just as a block would.
    void HitObstacle(eDynamicTileType /*other*/) override { HitObstacle(eTileType::BASIC_CUBE); }

private:
    void Initialise(bool generatingToRight) override;
    void Move() override { Accelerate(); }

    int m_nTilesBeforeFidget = 0;
};
