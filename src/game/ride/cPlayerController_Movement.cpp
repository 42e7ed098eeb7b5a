/*
 * Moves the rider along the lanes and turns taps into changes of direction. A tap makes
 * ChangeRotation pick a new target angle at once, and Rotate eases the facing towards it, but the
 * travel direction waits until CheckTileZone finds the tile's centre reached or passed.
 * CheckPosition also spots the step onto a new tile and starts the reaction to it.
 * m_TargetPlayerPosition holds the lane and height that the rider is brought to.
 */
#include "game/ride/cPlayerController.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"

using namespace engine;

namespace {

/// Stands the object's local +z up.
constexpr float UPRIGHT_PITCH = 270;
constexpr float TURN_SLIDE_TIME = 0.75f;

} // namespace

void cPlayerController::ProcessTap() {
    const bool offerIsOpen = Hub()->m_GameManager->m_State == cGameManager::eState::PREMIUM_PICKUP_ENTER;
    if (!m_bLockInput && m_PlayerState == ePlayerState::PLAYING && !IsCarried() && !offerIsOpen)
        TurnPlayer();
}

void cPlayerController::TurnPlayer() {
    if (!m_bAllowDirectionChange)
        return;
    Haptics::Play(Haptics::Pulse::LIGHT_IMPACT);
    // Further taps are refused until TakeTileStep allows them again, which limits the rider to one
    // tapped turn per tile step.
    m_bAllowDirectionChange = false;
    ChangeRotation();
}

void cPlayerController::SetSpeed(float speed) {
    m_fPlayerSpeed = Clamp(speed, 0.0f, m_fPlayerMaxSpeed);
}

void cPlayerController::Teleport(Vec3 worldPosition) {
    // The old wake is let go before the jump, so that it isn't dragged across the gap.
    DropWake();
    GetObject().SetPosition(worldPosition);
    StartWake();
}

void cPlayerController::ChangeRotation() {
    const bool toLeft = m_fTargetPlayerDirectionAngle == ANGLE_RIGHT;
    m_fTargetPlayerDirectionAngle = toLeft ? ANGLE_LEFT : ANGLE_RIGHT;
    m_fRotationTimer = 0;
    if (!IsOnRail()) {
        // The clips are named as the rider sees it, coming down the screen.
        PlayThenIdle(toLeft ? m_RandomRightTurnAnimation.GetNext() : m_RandomLeftTurnAnimtion.GetNext());
        StartWake();
    }
    StopLaneMarks();
}

// One flip is enough, because ChangeRotation switches between just two angles.
void cPlayerController::TurnTo(float angle) {
    if (m_fTargetPlayerDirectionAngle != angle)
        ChangeRotation();
}

void cPlayerController::Rotate() {
    if (m_fPlayerDirectionAngle != m_fTargetPlayerDirectionAngle) {
        m_fRotationTimer = std::min(1.0f, m_fRotationTimer + Time::Delta() / m_fRotationTime);
        // Both ways share one curve: a value of 0.25 gives a quarter of ANGLE_LEFT on a left turn
        // and three quarters on a right one. This counts on ANGLE_RIGHT being 0 and the curve
        // ending at exactly 1; otherwise the angle never meets its target and this block keeps
        // running.
        const float turned = ANGLE_LEFT * m_RotationAnimationCurve.Evaluate(m_fRotationTimer);
        m_fPlayerDirectionAngle = m_fTargetPlayerDirectionAngle == ANGLE_LEFT ? turned : ANGLE_LEFT - turned;
        if (m_fRotationTimer == 1 && !IsOnRail() && m_CurrentBasicPlayerTile != eBasicTileType::STEPDOWN) {
            ShowLaneMarks();
            DropWake();
        }
    }
    Face(m_fPlayerDirectionAngle);

    if (IsOnRail())
        return;
    // Compares facing with travel, giving 1 when they agree. A turn begun before the centre lowers
    // it, and with it the speed, but no further than the minimum multiplier.
    const float alignment = IsPlayerMovingRight() ? InverseLerp(ANGLE_LEFT, ANGLE_RIGHT, m_fPlayerDirectionAngle)
                                                  : InverseLerp(ANGLE_RIGHT, ANGLE_LEFT, m_fPlayerDirectionAngle);
    m_fSpeedRotationMultiplier = std::max(m_fMinSpeedRotationMultiplier, alignment);
}

void cPlayerController::Face(float angle) {
    GetObject().SetLocalEuler({UPRIGHT_PITCH, 0, angle});
}

void cPlayerController::Move() {
    m_fPlayerSpeed = std::min(m_fPlayerMaxSpeed, m_fPlayerSpeed + Time::Delta() * m_fPlayerAcceleration);
    UpdateFire();

    Object& rider = GetObject();
    Vec3 position = rider.LocalPosition();
    position += m_PlayerDirection * m_fPlayerSpeed * m_fSpeedRotationMultiplier * Time::Delta();
    // The height is looked up for the position after this step. Land waits until the rider has
    // been placed, since it drops its effect at the rider's position.
    const bool landed = m_CurrentYPosAnimationCurve && FollowHeightProfile(position);
    position.y = m_TargetPlayerPosition.y;
    rider.SetLocalPosition(position);
    if (landed)
        Land();
}

void cPlayerController::AlignPositionToLane() {
    if (!m_bAdjustingToLanePosition)
        return;
    m_fAdjustingLaneTimer = std::min(m_fAdjustingLaneTimer + Time::Delta(), m_fMaxAdjustingLaneTimer);
    Vec3 position = GetObject().LocalPosition();
    position[CrossAxis()] = Lerp(m_fLaneAdjustmentStartPoint, m_TargetPlayerPosition[CrossAxis()],
                                 m_fAdjustingLaneTimer / m_fMaxAdjustingLaneTimer);
    GetObject().SetLocalPosition(position);
    m_bAdjustingToLanePosition = m_fAdjustingLaneTimer < m_fMaxAdjustingLaneTimer;
}

// The share is the part of the slide that counts as done. The start point is read on the current
// cross axis, so a change of direction has to come before this call.
void cPlayerController::StartLaneSlide(float duration, float share) {
    m_bAdjustingToLanePosition = true;
    m_fMaxAdjustingLaneTimer = duration;
    m_fAdjustingLaneTimer = duration * share;
    m_fLaneAdjustmentStartPoint = GetObject().LocalPosition()[CrossAxis()];
}

void cPlayerController::CheckPosition() {
    m_PreviousPlayerTilePosition = m_CurrentPlayerTilePosition;
    // Runs first, so that a turn at the centre is in force before a new tile reacts to the
    // direction.
    CheckTileZone();
    const Vec3 position = GetObject().LocalPosition();
    // Tiles are centred on whole numbers, so x 6.6 lies in tile 7.
    m_CurrentPlayerTilePosition = {Round(position.x), 0, Round(position.z)};
    if (m_CurrentPlayerTilePosition != m_PreviousPlayerTilePosition)
        EnterNewTile();
}

// A long frame can carry the rider right across a zone, whose work is then done late.
void cPlayerController::CheckTileZone() {
    using enum eTileLocation;
    const eTileLocation zone = m_MountainManager->GetTileLocation(GetObject().LocalPosition()[TravelAxis()]);
    const eTileLocation lastZone = std::exchange(m_LocationOnCurrentTile, zone);

    if (zone == Centre) {
        CheckForDirectionChange();
    } else if (zone == Exit && lastZone == Entrance && CheckForDirectionChange()) {
        // Along its new direction the rider is at the centre, with the tile step still ahead.
        m_LocationOnCurrentTile = Centre;
    } else if ((zone == Exit && lastZone != Exit) || (zone == Entrance && lastZone == Centre)) {
        // Taken on the first frame in the exit zone, or in the next entrance if a long frame
        // skipped the exit.
        TakeTileStep();
    }
}

void cPlayerController::TakeTileStep() {
    m_TargetPlayerPosition += m_PlayerDirection;
    m_MountainManager->GenerateNewRow(Point3(m_PlayerDirection));
    m_bAllowDirectionChange = true;
}

void cPlayerController::EnterNewTile() {
    const Point3 cell(m_CurrentPlayerTilePosition);
    m_PreviousBasicPlayerTile = m_CurrentBasicPlayerTile;
    // The tile queries below ask about the registered position, so this comes first.
    m_MountainManager->RegisterNewPlayerPosition(cell);
    m_CurrentPlayerTile = m_MountainManager->GetTileTypeAtPlayerPosition();
    m_CurrentBasicPlayerTile = cMountainManager::GetBasicTileType(m_CurrentPlayerTile);

    LeavePreviousTile();
    if (ReactToTile())
        m_MountainManager->CheckTriggers(cell);
}

bool cPlayerController::CheckForDirectionChange() {
    if (!IsTurnPending())
        return false;
    ChangeDirection();
    // The cross axis is now the old line of travel, so this is the distance from the tile's centre
    // along it. Being 0.25 off starts the slide half done, with 0.375 seconds left.
    const float offLane = std::abs(m_TargetPlayerPosition[CrossAxis()] - GetObject().LocalPosition()[CrossAxis()]);
    if (offLane != 0)
        StartLaneSlide(TURN_SLIDE_TIME, 2 * offLane);
    return true;
}

void cPlayerController::ChangeDirection() {
    m_PlayerDirection = OtherDirection();
    if (IsOnRail())
        return;
    m_fPlayerSpeed = std::max(0.0f, m_fPlayerSpeed - m_fDirectionChangeSpeedChange);
    cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::DIRECTION_CHANGE);
    if (m_CharacterTrailEffect)
        m_CharacterTrailEffect->SetLocalPosition(TrailPosition());
}
