#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "game/course/TileTypes.h"
#include "game/course/cShuffleBag.h"
#include "game/flow/IReceiveInput.h"
#include "game/flow/ITweakable.h"
#include "game/flow/cAudioManager.h"

#include <memory>
#include <string_view>

class cCharacterManager;
class cEffectsManager;
class cLanePathing;
class cMountainManager;
class cOnFirePFX;
class cPlayerSetup;
class cScoreManager;

namespace engine {
class ClipPlayer;
class Material;
} // namespace engine

/// The rider on the course. It always travels right (+z, facing angle 0) or left (+x, facing angle 90), one tile to
/// the unit, with tile centres on whole numbers. A tap turns its facing at once; its travel follows in the centre
/// zone of a tile. Leaving that zone is a tile step, which asks the course for a new row.
///
/// The object's local +z is up. Its height when the component starts is the ground height, and only a rider at
/// exactly that height is stopped by obstacles.
class cPlayerController final : public engine::Component, public IReceiveInput, public ITweakable {
public:
    enum class ePlayerState {
        /// Resets to the start of a stage, and passes at once to `INITIALISED`.
        INITIALISING,
        INITIALISED,
        COUNTDOWN_TO_BEGIN,
        PLAYING,
        /// The super jump has the rider.
        LEVEL_COMPLETE,
        DEATH,
        WAITING_AFTER_DEATH,
        /// Back on the course after a crash or an offer, waiting for the countdown.
        CONTINUE,
    };

    static constexpr engine::Vec3 m_PlayerDirection_Right{0, 0, 1};
    static constexpr engine::Vec3 m_PlayerDirection_Left{1, 0, 0};
    static constexpr float ANGLE_RIGHT = 0;
    static constexpr float ANGLE_LEFT = 90;
    /// The layer of the colliders along the course's edges, where the lane marks end.
    static constexpr int EDGE_LAYER = 10;

    // How far each height profile carries, in tiles from the near edge of the tile that starts it.
    static constexpr float UPRAMP_LENGTH = 1;
    static constexpr float JUMP_OFF_LENGTH = 2.5f;
    static constexpr float RAMP_LENGTH = 4.5f;
    static constexpr float STEPDOWN_LENGTH = 4.5f;

    void SetPlayerState(ePlayerState newState);
    ePlayerState GetPlayerState() const { return m_PlayerState; }

    // Steering

    /// Turns, unless the input is locked or the rider is in the air or on a rail.
    void ProcessTap() override;
    /// One turn is allowed for each tile step.
    void TurnPlayer();
    engine::Vec3 PlayerDirection() const { return m_PlayerDirection; }
    bool IsPlayerMovingRight() const { return m_PlayerDirection == m_PlayerDirection_Right; }
    /// The rider has turned its facing, and its travel has yet to follow.
    bool IsTurnPending() const { return IsPlayerMovingRight() != (m_fTargetPlayerDirectionAngle == ANGLE_RIGHT); }
    /// In the air or on a rail.
    bool IsCarried() const { return m_CurrentYPosAnimationCurve || IsOnRail(); }

    // For the helicopter

    void SetSpeed(float speed);
    void Teleport(engine::Vec3 worldPosition);
    void PlayLandingAnimation();
    void PlaySmallJumpAnimation();
    /// A card that stops time on the landing cell would hold the rider in the landing's squash while it is read.
    void StandUpFromLanding();

    // Models

    void UpdateCharacterModel();
    /// Does nothing while the equipped board is the one shown.
    void UpdateSnowboardModel();

    // Crashing. Only a rider that is riding can crash.

    /// Into the tile that it has just entered.
    void HitObstacle();
    void HitObstacle(eDynamicTileType type);

    void RegisterForTweakablesUpdate() override;
    void UpdateTweakables() override;

    // Set in the scene

    bool m_bObstacleCollisionsEnabled = true;
    engine::Ref<engine::Object> m_LanePathingParent;
    /// The marks ahead of the rider and behind it.
    engine::Ref<engine::Object> m_LanePathingTransform_1;
    engine::Ref<engine::Object> m_LanePathingTransform_2;
    float m_fPathingRaycastTime = 0.4f;
    /// The shape of a turn. It must end at exactly 1.
    engine::Curve m_RotationAnimationCurve;
    float m_fRotationTime = 0.1f;
    float m_fMinSpeedRotationMultiplier = 0.4f;
    /// Seconds at top speed before the rider catches fire.
    float m_fOnFireDelay = 1;

    // Written by others

    bool m_bLockUpdate = false;
    bool m_bLockInput = false;

    // Read by others

    ePlayerState m_PlayerState = ePlayerState::INITIALISING;
    bool m_bAllowDirectionChange = true;
    bool m_bOnFire = false;
    /// The centre of the tile that the rider is heading for, at the height the rider is drawn at.
    engine::Vec3 m_TargetPlayerPosition{1, 0, 1};
    engine::Vec3 m_PlayerDirection = m_PlayerDirection_Right;
    engine::Vec3 m_CurrentPlayerTilePosition{0};
    float m_fPlayerGroundPosition_Y = 0;
    /// Tiles a second.
    float m_fPlayerSpeed = 0;
    float m_fPlayerMaxSpeed = 8;
    float m_fPlayerAcceleration = 2;
    float m_fDirectionChangeSpeedChange = 2;
    float m_fRampSpeedChange = 2;
    /// Slows the rider while it faces away from its travel.
    float m_fSpeedRotationMultiplier = 1;
    cAudioManager::eSound m_BoardingLoopSFX = cAudioManager::eSound::BOARDING_LOOP_SNOW;
    cAudioManager::eSound m_LandImpactSFX = cAudioManager::eSound::DROP_OFF_IMPACT_SNOW;

private:
    static constexpr const char* ANIMATION_IDLE = "boarding_idle";
    static constexpr const char* ANIMATION_LEFTTURN_1 = "turn_left";
    static constexpr const char* ANIMATION_LEFTTURN_2 = "turn_left_2";
    static constexpr const char* ANIMATION_RIGHTTURN_1 = "turn_right";
    static constexpr const char* ANIMATION_RIGHTTURN_2 = "turn_right_2";
    static constexpr const char* ANIMATION_LANDED_1 = "landing";
    static constexpr const char* ANIMATION_LANDED_2 = "landing_2";
    static constexpr const char* ANIMATION_LANDED_3 = "landing_3";
    static constexpr const char* ANIMATION_CRASH_HOLE_1 = "crash_hole_1";
    static constexpr const char* ANIMATION_CRASH_HOLE_2 = "crash_hole_2";
    static constexpr const char* ANIMATION_CRASH_HOLE_3 = "crash_hole_3";
    static constexpr const char* ANIMATION_CRASH_SNOWBALL_1 = "crash_snowball_1";
    static constexpr const char* ANIMATION_CRASH_SNOWBALL_2 = "crash_snowball_2";
    static constexpr const char* ANIMATION_CRASH_SOLIDOBJECT_1 = "crash_solid_object_1";
    static constexpr const char* ANIMATION_CRASH_SOLIDOBJECT_2 = "crash_solid_object_2";
    static constexpr const char* ANIMATION_CRASH_SOLIDOBJECT_3 = "crash_solid_object_3";
    static constexpr const char* ANIMATION_CRASH_SOLIDOBJECT_4 = "crash_solid_object_4";
    static constexpr const char* ANIMATION_CRASH_PEDESTRIAN = "crash_pedestrian";
    static constexpr const char* ANIMATION_BOARDSLIDE_1 = "boardslide_1";
    static constexpr const char* ANIMATION_BOARDSLIDE_2 = "boardslide_2";
    static constexpr const char* ANIMATION_BOARDSLIDE_3 = "boardslide_3";
    static constexpr const char* ANIMATION_BOARDSLIDE_4 = "boardslide_4";
    static constexpr const char* ANIMATION_MINIRAMP_ASCEND = "mini_ramp_ascend";
    static constexpr const char* ANIMATION_TRICK_1 = "trick_1";
    static constexpr const char* ANIMATION_TRICK_2 = "trick_2";
    static constexpr const char* ANIMATION_TRICK_3 = "trick_3";
    static constexpr const char* ANIMATION_TRICK_4 = "trick_4";
    static constexpr const char* ANIMATION_TRICK_5 = "trick_5";
    static constexpr std::string_view TRICK_ANIMATIONS[] = {ANIMATION_TRICK_1, ANIMATION_TRICK_2, ANIMATION_TRICK_3,
                                                            ANIMATION_TRICK_4, ANIMATION_TRICK_5};
    static constexpr int NO_SNOWBOARD = -2;

    // States: cPlayerController.cpp
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void FillAnimationBags();
    bool CountDownState();
    void ResetToStart();
    void ResetForContinue();
    void StandOnTile(float x, float z);
    void Fall();

    // Riding: cPlayerController_Movement.cpp
    void Rotate();
    void Face(float angle);
    void Move();
    void AlignPositionToLane();
    void CheckPosition();
    void CheckTileZone();
    void EnterNewTile();
    void TakeTileStep();
    void ChangeRotation();
    void TurnTo(float angle);
    bool CheckForDirectionChange();
    void ChangeDirection();
    void StartLaneSlide(float duration, float share);
    /// The index in a vector of the axis that the rider travels along, and of the other.
    int TravelAxis() const { return IsPlayerMovingRight() ? 2 : 0; }
    int CrossAxis() const { return IsPlayerMovingRight() ? 0 : 2; }
    engine::Vec3 OtherDirection() const {
        return IsPlayerMovingRight() ? m_PlayerDirection_Left : m_PlayerDirection_Right;
    }
    bool IsOnRail() const { return m_CurrentBasicPlayerTile == eBasicTileType::GRIND_RAIL; }
    bool IsOnGround() const { return m_TargetPlayerPosition.y == m_fPlayerGroundPosition_Y; }

    // Tiles: cPlayerController_Tiles.cpp
    void LeavePreviousTile();
    /// False when the rider met a rail or a ramp the wrong way.
    bool ReactToTile();
    void CrossWalkableTile();
    bool IsRidingAlongPiece() const;
    bool RideRail();
    bool MountRail();
    void StartGrinding();
    void StopGrinding();
    void JumpOffRail();
    bool TakeRamp();
    void TakeStepdown();
    void Launch(const engine::Curve& curve, float height, float length);
    void StartHeightProfile(const engine::Curve& curve, float height, float length);
    /// True once the rider has come to its end.
    bool FollowHeightProfile(engine::Vec3 position);
    void Land();
    bool CanCrash() const { return m_bObstacleCollisionsEnabled && m_PlayerState == ePlayerState::PLAYING; }
    void PlayCrash();

    // Looks: cPlayerController_Looks.cpp
    void UpdateSFX();
    void PlayThenIdle(std::string_view clip);
    void StartTrail();
    void DropTrail();
    engine::Vec3 TrailPosition() const;
    void StartWake();
    void DropWake();
    void DropGrind();
    void UpdateFire();
    void BuildUpFire();
    void LetFireDie();
    void ResetFireLook();
    void PutOutFlames();
    void SetFireLook(float look);
    void ShowLaneMarks();
    void UpdateLaneMarks();
    void PlaceLaneMark(engine::Object& mark, float sign) const;
    void LayLaneMarksOnSnow();
    void StopLaneMarks();

    engine::Ref<cMountainManager> m_MountainManager;
    engine::Ref<cCharacterManager> m_CharacterManager;
    engine::Ref<cScoreManager> m_ScoreManager;
    engine::Ref<cEffectsManager> m_EffectsManager;

    float m_fStateTimer = 0;

    float m_fPlayerDirectionAngle = ANGLE_RIGHT;
    float m_fTargetPlayerDirectionAngle = ANGLE_RIGHT;
    /// Progress of the turn, 0 to 1.
    float m_fRotationTimer = 0;

    // The slide onto the lane's centre line
    bool m_bAdjustingToLanePosition = false;
    float m_fAdjustingLaneTimer = 0;
    float m_fMaxAdjustingLaneTimer = 0.75f;
    float m_fLaneAdjustmentStartPoint = 0;

    engine::Vec3 m_PreviousPlayerTilePosition{0};
    eTileType m_CurrentPlayerTile = eTileType::EMPTY;
    eBasicTileType m_CurrentBasicPlayerTile = eBasicTileType::EMPTY;
    eBasicTileType m_PreviousBasicPlayerTile = eBasicTileType::EMPTY;
    eTileLocation m_LocationOnCurrentTile = eTileLocation::Entrance;

    // The height profile: one of the course's curves, or none, with its height and its length in tiles
    const engine::Curve* m_CurrentYPosAnimationCurve = nullptr;
    float m_fCurrentCurveNormalisedHeight = 0;
    float m_fYPosAnimationCurveDistance = 0;
    engine::Vec3 m_YPosAnimationCurveStartPosition{0};

    /// Empty on a rail that was joined from the air.
    std::string_view m_CurrentBoardslideClip;
    bool m_bLowGrindrail = true;

    float m_fOnFireStrength = 0;
    float m_fOnFireTimer = 0;

    engine::Ref<cLanePathing> m_LanePathing_1;
    engine::Ref<cLanePathing> m_LanePathing_2;
    float m_fPathingRaycastTimer = 0;

    engine::Ref<cPlayerSetup> m_PlayerSetup;
    engine::Ref<engine::ClipPlayer> m_Animation;
    engine::Ref<cOnFirePFX> m_OnFireEffect;
    std::shared_ptr<engine::Material> m_CharacterMaterial;
    int m_MaterialTintAmountID = -1;
    int m_nSnowboardID = NO_SNOWBOARD;
    engine::Ref<engine::Object> m_CurrentSnowboardModel;

    engine::Ref<engine::Object> m_CharacterTrailEffect;
    engine::Ref<engine::Object> m_CharacterGrindEffect;
    engine::Ref<engine::Object> m_CharacterWakeEffect;

    cShuffleBag<std::string_view> m_RandomTrickAnimation;
    cShuffleBag<std::string_view> m_RandomBoardslideAnimation;
    cShuffleBag<std::string_view> m_RandomLandedAnimation;
    cShuffleBag<std::string_view> m_RandomLeftTurnAnimtion;
    cShuffleBag<std::string_view> m_RandomRightTurnAnimation;
    cShuffleBag<std::string_view> m_RandomCrashSolidObjectAnimation;
};
