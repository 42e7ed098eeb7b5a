#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "game/course/TileTypes.h"
#include "game/course/cTrigger.h"

#include <string_view>

namespace engine {
class ClipPlayer;
class MeshRenderer;
} // namespace engine

class cMountainManager;

/// Something that moves over the course, cell by cell. It stands still, disabled, until the rider comes near; then it
/// gathers speed until it hits something, blinks for a moment, and goes back to the course's pool.
///
/// Like the rider, its object has local +z up, and a heading of 0 faces +z ("right"), 90 faces +x ("left").
class cDynamicObstacle : public engine::Component, public ITriggerable {
public:
    /// How it is going to move, in tiles and seconds.
    struct sPace {
        bool headingRight = true;
        float speed = 0, topSpeed = 0, acceleration = 0, speedLostInTurn = 0;
        /// Both 0 for one that never turns.
        int tilesBetweenTurns = 0, tilesToNextTurn = 0;
    };

    /// Puts it on a cell. False when it is on the course already.
    bool InitialiseInLevel(int stage, engine::Vec3 worldPosition, bool generatingToRight);
    /// Hands it back to the course, which must have listed it for removal.
    void RemoveFromMountain();

    void Trigger() override;
    bool RegisterTrigger(engine::Vec3 /*worldPosition*/, bool /*generatingToRight*/) override { return false; }
    virtual void EnteredNewTile() {}
    /// It ran into that tile, or into the rider.
    virtual void HitObstacle(eTileType /*tile*/) {}
    virtual void HitObstacle(eDynamicTileType /*other*/) {}

    virtual sPace GetPace() const {
        return {IsTurningToRight(), m_fCurrentSpeed, m_fTopSpeed, m_fAcceleration, m_fDirectionChangeSpeedChange};
    }
    const cTrigger& GetTrigger() const { return m_Trigger; }

    /// Progress of a turn to the share of the quarter turn made.
    engine::Curve m_RotationAnimationCurve;

    bool m_OnMountain = false;
    /// Whole cells, last frame and now.
    engine::Vec3 m_PreviousTilePosition{0};
    engine::Vec3 m_CurrentTilePosition{0};

protected:
    static constexpr engine::Vec3 m_Direction_Right{0, 0, 1};
    static constexpr engine::Vec3 m_Direction_Left{1, 0, 0};

    virtual void Initialise(bool /*generatingToRight*/) {}
    virtual void Move() {}

    // What skiers and sledgers make their behaviour from.

    /// Stands still, with a top speed and a time to reach it drawn from the ranges.
    void DrawPace(engine::Vec2 speedRange, engine::Vec2 accelerationTimeRange);
    /// Waits until the rider is `m_nTriggerDistance` rows away.
    void WaitForRider(engine::Vec3 worldPosition, bool generatingToRight);
    void Accelerate();
    /// Starts turning to the other heading. The way it travels follows at the next cell's centre.
    void ChangeRotation();
    bool IsTurningToRight() const { return m_fTargetDirectionAngle == 0; }
    void Crash(std::string_view leftClip, std::string_view rightClip, eTileType tile);

    engine::Ref<engine::ClipPlayer> m_Animation;
    engine::Vec3 m_Direction = m_Direction_Right;
    float m_fDirectionChangeSpeedChange = 2.0f;
    int m_nTriggerDistance = 3;
    bool m_bRotationEnabled = false;
    bool m_bLaneAlignmentEnabled = false;
    bool m_bCheckTilePositionEnabled = false;

private:
    void OnCreate() final;
    void OnUpdate() final;

    bool IsMovingRight() const { return m_Direction == m_Direction_Right; }
    /// Index into a position of the coordinate across the way it travels.
    int CrossAxis() const { return IsMovingRight() ? 0 : 2; }
    void Rotate();
    void ApplyHeading();
    void AlignPositionToLane();
    void CheckPosition();
    void CheckZone();
    void CheckForDirectionChange();
    void ChangeDirection();
    void CheckIfLaneAdjustmentNeeded();
    void StartFlashing();
    void Flashing();
    void StopFlashing();
    void DropTrailEffect();
    void DropWakeEffect();

    engine::Ref<cMountainManager> m_MountainManager;
    engine::Ref<engine::MeshRenderer> m_Renderer;
    cTrigger m_Trigger;
    engine::Ref<engine::Object> m_TrailEffect;
    engine::Ref<engine::Object> m_WakeEffect;

    /// The centre of the cell it is heading for.
    engine::Vec3 m_TargetPosition{1, 0, 1};
    eTileLocation m_LocationOnCurrentTile = eTileLocation::Centre;

    /// Tiles a second.
    float m_fTopSpeed = 15.0f;
    float m_fAcceleration = 5.0f;
    float m_fCurrentSpeed = 0.0f;
    /// Slows it while it faces away from where it is going.
    float m_fSpeedRotationMultiplier = 1.0f;
    float m_fMinSpeedRotationMultiplier = 0.4f;

    float m_fDirectionAngle = 0.0f;
    float m_fTargetDirectionAngle = 0.0f;
    float m_fRotationTime = 0.1f;
    float m_fRotationTimer = 0.0f; ///< 0 to 1.

    bool m_bAdjustingToLanePosition = false;
    float m_fAdjustingLaneTimer = 0.0f;
    float m_fMaxAdjustingLaneTimer = 0.75f;
    float m_fLaneAdjustmentStartPoint = 0.0f;

    float m_fFlashingTimer = 0.0f; ///< To the next blink; 0 when it is not blinking.
    int m_nFlashCount = 8;
};
