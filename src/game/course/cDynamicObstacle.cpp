/*
 * Carries a moving obstacle from its placing to its return to the pool. InitialiseInLevel resets
 * it and either leaves it waiting for its trigger or calls Trigger, which enables the updates.
 * Each frame then turns it, moves it, pulls it towards its lane and finally works out its zone and
 * cell. Heading and direction of travel are separate: ChangeRotation starts turning the angle, but
 * m_Direction switches only when CheckZone finds the centre of a cell reached or skipped. Crash
 * replaces movement with blinking, which ends in RemoveFromMountain.
 */
#include "game/course/cDynamicObstacle.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/course/cEffectsManager.h"
#include "game/course/cMountainManager.h"
#include "game/course/cVector2Extensions.h"
#include "game/flow/cMasterManager.h"

using namespace engine;

namespace {

constexpr float HEADING_RIGHT = 0.0f;
constexpr float HEADING_LEFT = 90.0f;
constexpr float UPRIGHT_PITCH = 270.0f;

constexpr int BLINKS = 10;
constexpr float FIRST_BLINK_TIME = 0.2f;
constexpr float BLINK_TIME = 0.12f;

Vec3 NearestCell(Vec3 position) {
    return {Round(position.x), 0, Round(position.z)};
}

} // namespace

void cDynamicObstacle::OnCreate() {
    m_MountainManager = Hub()->m_MountainManager;
    m_Animation = GetObject().GetInChildren<ClipPlayer>();
    m_Renderer = m_Animation->GetObject().GetInChildren<MeshRenderer>();
    SetEnabled(false);
}

bool cDynamicObstacle::InitialiseInLevel(int /*stage*/, Vec3 worldPosition, bool generatingToRight) {
    if (m_OnMountain) {
        Log::Warning("ALREADY ON MOUNTAIN");
        return false;
    }
    m_OnMountain = true;
    GetObject().SetLocalPosition(worldPosition);
    m_PreviousTilePosition = m_CurrentTilePosition = m_TargetPosition = NearestCell(worldPosition);
    m_LocationOnCurrentTile = eTileLocation::Centre;
    // Comes before the heading is set, so a direction chosen by the override decides the starting
    // angle.
    Initialise(generatingToRight);

    m_fDirectionAngle = m_fTargetDirectionAngle = IsMovingRight() ? HEADING_RIGHT : HEADING_LEFT;
    ApplyHeading();
    m_fAdjustingLaneTimer = 0;
    m_bAdjustingToLanePosition = false;

    // Without a trigger to wait for, which is the base class's answer, it sets off at once.
    if (!RegisterTrigger(worldPosition, generatingToRight))
        Trigger();
    StopFlashing();
    return true;
}

void cDynamicObstacle::RemoveFromMountain() {
    DropTrailEffect();
    DropWakeEffect();
    StopFlashing();
    m_MountainManager->RemoveTrigger(m_Trigger);
    // Cleared before the obstacle is handed over, because InitialiseInLevel refuses one that is
    // still marked.
    m_OnMountain = false;
    m_MountainManager->PushDynamicTile(*this);
    SetEnabled(false);
}

void cDynamicObstacle::DrawPace(Vec2 speedRange, Vec2 accelerationTimeRange) {
    m_fCurrentSpeed = 0;
    m_fTopSpeed = cVector2Extensions::Random(speedRange);
    // A top speed of 12 with a drawn time of 3 gives 4 tiles a second, each second. The time range
    // must not include 0.
    m_fAcceleration = m_fTopSpeed / cVector2Extensions::Random(accelerationTimeRange);
}

void cDynamicObstacle::WaitForRider(Vec3 worldPosition, bool generatingToRight) {
    // Only the coordinate along the generating direction is filled in: placed at z = 20 with a
    // distance of 3, the trigger lies at z = 17.
    const auto distance = static_cast<float>(m_nTriggerDistance);
    if (generatingToRight)
        m_Trigger = {this, cTrigger::eTriggerType::Z_ONLY, {0, 0, worldPosition.z - distance}};
    else
        m_Trigger = {this, cTrigger::eTriggerType::X_ONLY, {worldPosition.x - distance, 0, 0}};
    m_MountainManager->AddTrigger(m_Trigger);
}

void cDynamicObstacle::Trigger() {
    SetEnabled(true);
    m_TrailEffect = Hub()->m_EffectsManager->m_TrailEffects.StartNewEffect(GetObject(), Vec3(0));
    m_MountainManager->RemoveTrigger(m_Trigger);
}

void cDynamicObstacle::OnUpdate() {
    // Flashing never leaves the timer at 0 except by removing the obstacle, so any other value
    // means that it has crashed and must stand still.
    if (m_fFlashingTimer != 0) {
        Flashing();
        return;
    }
    if (m_bRotationEnabled)
        Rotate();
    Move();
    if (m_bLaneAlignmentEnabled && m_bAdjustingToLanePosition)
        AlignPositionToLane();
    CheckPosition();
}

void cDynamicObstacle::Accelerate() {
    if (m_fCurrentSpeed < m_fTopSpeed)
        m_fCurrentSpeed = std::min(m_fTopSpeed, m_fCurrentSpeed + m_fAcceleration * Time::Delta());
    // The multiplier shortens the step but leaves m_fCurrentSpeed alone, so a turn does not cost
    // the speed gathered so far.
    const float distance = m_fCurrentSpeed * m_fSpeedRotationMultiplier * Time::Delta();
    GetObject().SetLocalPosition(GetObject().LocalPosition() + m_Direction * distance);
}

void cDynamicObstacle::ChangeRotation() {
    m_fTargetDirectionAngle = IsTurningToRight() ? HEADING_LEFT : HEADING_RIGHT;
    m_fRotationTimer = 0;
    // The wake of an unfinished turn would otherwise stay attached, and never return to its pool.
    DropWakeEffect();
    m_WakeEffect = Hub()->m_EffectsManager->m_WakeEffects.StartNewEffect(GetObject(), Vec3(0));
}

void cDynamicObstacle::Rotate() {
    if (m_fDirectionAngle != m_fTargetDirectionAngle) {
        m_fRotationTimer = std::min(1.0f, m_fRotationTimer + Time::Delta() / m_fRotationTime);
        const float turned = HEADING_LEFT * m_RotationAnimationCurve.Evaluate(m_fRotationTimer);
        // With a curve value of 0.25, `turned` is 22.5: a turn to the left stands at 22.5, one to
        // the right at 67.5.
        m_fDirectionAngle = IsTurningToRight() ? HEADING_LEFT - turned : turned;
        if (m_fRotationTimer == 1)
            DropWakeEffect();
    }
    ApplyHeading();
    const float facingLeft = InverseLerp(HEADING_RIGHT, HEADING_LEFT, m_fDirectionAngle);
    // Moving right at a heading of 30 gives 2/3. At 90 it would be 0 and the obstacle would never
    // reach the centre where its direction switches; the minimum keeps it going.
    m_fSpeedRotationMultiplier = std::max(m_fMinSpeedRotationMultiplier, IsMovingRight() ? 1 - facingLeft : facingLeft);
}

void cDynamicObstacle::ApplyHeading() {
    GetObject().SetLocalEuler({UPRIGHT_PITCH, 0, m_fDirectionAngle});
}

void cDynamicObstacle::AlignPositionToLane() {
    m_fAdjustingLaneTimer = std::min(m_fMaxAdjustingLaneTimer, m_fAdjustingLaneTimer + Time::Delta());
    Vec3 position = GetObject().LocalPosition();
    position[CrossAxis()] = Lerp(m_fLaneAdjustmentStartPoint, m_TargetPosition[CrossAxis()],
                                 m_fAdjustingLaneTimer / m_fMaxAdjustingLaneTimer);
    GetObject().SetLocalPosition(position);
    m_bAdjustingToLanePosition = m_fAdjustingLaneTimer < m_fMaxAdjustingLaneTimer;
}

void cDynamicObstacle::CheckPosition() {
    m_PreviousTilePosition = m_CurrentTilePosition;
    if (m_bCheckTilePositionEnabled)
        CheckZone();
    m_CurrentTilePosition = NearestCell(GetObject().LocalPosition());
    // The manager is asked only when the rounded cell changes, and EnteredNewTile follows only if
    // it grants the move.
    if (m_CurrentTilePosition != m_PreviousTilePosition && m_MountainManager->TryMoveDynamicObstacle(*this))
        EnteredNewTile();
}

void cDynamicObstacle::CheckZone() {
    const eTileLocation before = m_LocationOnCurrentTile;
    // The dot product picks the coordinate along the way of travel: at (4, 0, 7.2) it is 7.2
    // moving right and 4 moving left.
    const eTileLocation now = m_MountainManager->GetTileLocation(glm::dot(GetObject().LocalPosition(), m_Direction));
    m_LocationOnCurrentTile = now;

    // A long frame can skip a zone; what belongs to that zone must still happen.
    const bool skippedCentre = before == eTileLocation::Entrance && now == eTileLocation::Exit;
    const bool skippedExit = before == eTileLocation::Centre && now == eTileLocation::Entrance;
    if (now == eTileLocation::Centre || skippedCentre)
        CheckForDirectionChange();
    // The comparison with `before` advances the target once per cell, however many frames the exit
    // zone lasts. The direction check comes first, so after a turn the target advances the new
    // way.
    if ((now == eTileLocation::Exit && before != now) || skippedExit)
        m_TargetPosition += m_Direction;
}

void cDynamicObstacle::CheckForDirectionChange() {
    if (IsTurningToRight() == IsMovingRight())
        return;
    ChangeDirection();
    // Must follow ChangeDirection, since CrossAxis depends on the new direction: after a switch
    // from right to left it is z that has to be aligned.
    CheckIfLaneAdjustmentNeeded();
}

void cDynamicObstacle::ChangeDirection() {
    m_Direction = IsMovingRight() ? m_Direction_Left : m_Direction_Right;
    // With the default loss of 2, a speed of 5 drops to 3 and a speed of 1 to 0; Accelerate then
    // builds it up again.
    m_fCurrentSpeed = std::max(0.0f, m_fCurrentSpeed - m_fDirectionChangeSpeedChange);
}

void cDynamicObstacle::CheckIfLaneAdjustmentNeeded() {
    const float current = GetObject().LocalPosition()[CrossAxis()];
    const float offLane = std::abs(m_TargetPosition[CrossAxis()] - current);
    if (!m_bLaneAlignmentEnabled || offLane == 0)
        return;
    m_bAdjustingToLanePosition = true;
    m_fLaneAdjustmentStartPoint = current;
    m_fAdjustingLaneTimer = m_fMaxAdjustingLaneTimer * 2 * offLane;
}

void cDynamicObstacle::Crash(std::string_view leftClip, std::string_view rightClip, eTileType tile) {
    m_Animation->Play(Random::Range(0, 2) != 0 ? rightClip : leftClip);
    StartFlashing();
    DropTrailEffect();
    Hub()->m_EffectsManager->PlayImpactEffect(tile, cMountainManager::GetBasicTileType(tile), GetObject().Position());
}

void cDynamicObstacle::StartFlashing() {
    if (m_fFlashingTimer > 0 || !m_Renderer->IsEnabled())
        Log::Error("{} is already flashing. Timer: {} Renderer: {}", GetObject().Name(), m_fFlashingTimer,
                   m_Renderer->IsEnabled());
    // Starts hidden for 0.2 seconds; nine further waits of 0.12 bring the tenth toggle, and the
    // removal, after about 1.28 seconds.
    m_fFlashingTimer = FIRST_BLINK_TIME;
    m_nFlashCount = BLINKS;
    m_Renderer->SetEnabled(false);
}

void cDynamicObstacle::Flashing() {
    m_fFlashingTimer -= Time::Delta();
    if (m_fFlashingTimer > 0)
        return;
    m_Renderer->SetEnabled(!m_Renderer->IsEnabled());
    // Set before the removal, which puts the timer back to 0; the other order would leave a pooled
    // obstacle with a running timer.
    m_fFlashingTimer = BLINK_TIME;
    if (--m_nFlashCount == 0)
        RemoveFromMountain();
}

void cDynamicObstacle::StopFlashing() {
    m_fFlashingTimer = 0;
    // The tenth toggle leaves the renderer off, so it is switched on here for the next use.
    m_Renderer->SetEnabled(true);
}

void cDynamicObstacle::DropTrailEffect() {
    Hub()->m_EffectsManager->m_TrailEffects.DropEffect(m_TrailEffect);
    // Crash and RemoveFromMountain both drop the trail; clearing the reference keeps the second
    // call from dropping the same effect again.
    m_TrailEffect = nullptr;
}

void cDynamicObstacle::DropWakeEffect() {
    Hub()->m_EffectsManager->m_WakeEffects.DropEffect(m_WakeEffect);
    m_WakeEffect = nullptr;
}
