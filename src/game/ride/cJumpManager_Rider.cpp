/*
 * Puts the super jump's rider, board, effects and camera in place, and moves them as the jump
 * runs. SpawnPlayer starts each attempt: it rebuilds the character only if the equipped one has
 * changed, then resets speed, rating and trick count. Movement ends in MoveRider, which keeps
 * m_DistanceTravelled in step with the rider's x, the figure that the ramp logic is measured
 * against. Effects hang on the character or the board, so they are let go before that model is
 * destroyed. The camera changes view by stage, through AdjustCameraToState.
 */
#include "game/ride/cJumpManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/course/cEffectsManager.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cDifficultyManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/ride/RiderEquipment.h"
#include "game/ride/cPlayerSetup.h"
#include "game/ride/cRampAnimator.h"
#include "game/ride/cRampGeneration.h"

using namespace engine;
using eCameraState = cCameraManager::eCameraState;

namespace {

/// Turns a character, which faces -x, to its holder's forward.
constexpr float CHARACTER_YAW = 90;
constexpr Vec3 TRAIL_POSITION{0.4f, 0.125f, 0};
constexpr Vec3 TRAIL_ROTATION{-38, 90, 0};

// Tiles a second, once the rider's own motion has taken over from the runway's
constexpr float TOP_SPEED = 10;
constexpr float LOWEST_SPEED = 5;
/// Tricks and the descent are shown in slow motion.
constexpr float SLOW_MOTION = 0.45f;

constexpr float LANDED_ZOOM = 0.7f;
// A free fall: tiles a second, and the seconds by which the camera is there before the rider.
constexpr float FALL_SPEED = 20;
constexpr float CAMERA_HEAD_START = 0.1f;

} // namespace

// The models

void cJumpManager::SpawnPlayer() {
    // On the first spawn there is no character, so the test stops there and the IDs are not
    // compared.
    const bool isNew =
        !m_Character || Hub()->m_CharacterManager->m_EquippedCharacter->m_StoreItemID != m_BoarderStoreItemID;
    if (isNew)
        ReplaceCharacterModel();

    m_Snowboarder->SetPosition(m_Forward * m_BoarderSpawnDistance);
    FaceForward();
    m_Snowboarder->SetActive(true);
    // The ramp lies towards -x, so distance is the absolute value: x = -12 is 12 tiles travelled.
    m_DistanceTravelled = std::abs(RiderX());

    const auto& settings = Hub()->m_DifficultyManager->GetCurrentLevelSettings();
    m_BoarderSpeed = settings.m_fSuperJumpStartSpeed;
    m_Acceleration = settings.m_fSuperJumpAcceleration;
    m_AnglingTime = settings.m_fSuperJumpLandingTime;
    m_StartedRamping = false;
    // FAILED also stands for "not rated yet": ClimbRamp goes on taking taps for as long as it
    // finds this value.
    m_JumpRating = eJumpRating::FAILED;
    m_nTotalTricks = 0;
    m_bAnglingSuccesful = false;

    m_StuntingCameraTransform->LookAt(m_Snowboarder->Position());
    m_AnglingCameraTransform->LookAt(m_Snowboarder->Position());
    if (isNew)
        AnimateNewCharacter();
    // The board comes before the effects, because StartTrail hangs the trail on the board model.
    UpdateSnowboardModel();
    UpdateEffects();
}

void cJumpManager::ReplaceCharacterModel() {
    DropTrail();
    DropSpeedline();
    DropContrail();
    if (m_Character)
        m_Character->Destroy();

    const auto& character = *Hub()->m_CharacterManager->m_EquippedCharacter;
    m_Character = character.m_CharacterModel.Instantiate(m_Snowboarder);
    KeepShadowAtLow(*m_Character);
    m_Character->SetLocalPosition(Vec3(0));
    TiltCharacter(0);
    // The last board was hung on the old character. Forgetting its ID makes UpdateSnowboardModel
    // hang one on the new character even when the equipped board is the same.
    m_nSnowboardID = NO_SNOWBOARD;
    m_BoarderStoreItemID = character.m_StoreItemID;
}

// Swaps the ClipPlayer on the model's first child for an Animator, so that two players do not
// drive one body, and hands the Animator to m_RampAnimator. The model must have at least one
// child.
void cJumpManager::AnimateNewCharacter() {
    Object& body = m_Character->Child(0);
    if (const Ref<ClipPlayer> courseClips = body.Get<ClipPlayer>())
        courseClips->Destroy();
    m_BoarderAnimation = body.Add<Animator>();

    // A character can be equipped before the jump has started.
    SafeInitialize();
    m_RampAnimator->SetPlayerAnimator(m_BoarderAnimation);
    m_RampAnimator->SetNewCharacterInfo();
}

void cJumpManager::UpdateSnowboardModel() {
    const int board = EquippedBoardCode();
    // The exchange stores the new code and returns the old one. With 3 remembered, an equipped 3
    // ends here, while a 4 is stored and the model is replaced.
    if (board == std::exchange(m_nSnowboardID, board))
        return;
    if (m_CurrentSnowboardModel) {
        DropTrail();
        m_CurrentSnowboardModel->Destroy();
    }
    m_CurrentSnowboardModel = HangEquippedBoard(*m_Character->Get<cPlayerSetup>());
}

void cJumpManager::UpdateSFX() {
    // A theme without ground sounds of its own falls back to the snow impact.
    const auto sounds = GroundSounds::Of(Hub()->m_MountainManager->m_CurrentTheme);
    m_LandImpactSFX = sounds ? sounds->landing : cAudioManager::eSound::DROP_OFF_IMPACT_SNOW;
}

// Motion

void cJumpManager::ProcessSnowboarderMovement(float accelerationMul) {
    m_BoarderSpeed += m_Acceleration * Time::Delta() * accelerationMul;
    // Only the limit that the speed is heading for applies. Speeding up from 4 does not lift the
    // rider to LOWEST_SPEED, but a multiplier of zero or less does, so 4 becomes 5 at once.
    m_BoarderSpeed = accelerationMul > 0 ? std::min(TOP_SPEED, m_BoarderSpeed) : std::max(LOWEST_SPEED, m_BoarderSpeed);

    const bool slowMotion = m_State == JumpStage::STUNTING || m_State == JumpStage::ANGLING;
    // During the fly-off the rider keeps to the ramp's slope, which EnterJumpSuccess worked out,
    // whichever way its object faces.
    const Vec3 direction = m_State == JumpStage::JUMP_SUCCESS ? m_BoarderForward : m_Snowboarder->Forward();
    // Slow motion scales the step and not the stored speed: at 10 the rider covers 4.5 tiles a
    // second, and is back at 10 when the stage ends.
    MoveRider(direction * m_BoarderSpeed * (slowMotion ? SLOW_MOTION : 1));
}

void cJumpManager::MoveRider(Vec3 velocity) {
    m_Snowboarder->SetPosition(m_Snowboarder->Position() + velocity * Time::Delta());
    m_DistanceTravelled = std::abs(RiderX());
}

// Leaves x alone, so m_DistanceTravelled stays right without being refreshed.
void cJumpManager::SetRiderHeight(float height) {
    const Vec3 position = m_Snowboarder->Position();
    m_Snowboarder->SetPosition({position.x, height, position.z});
}

float cJumpManager::RiderX() const {
    return m_Snowboarder->Position().x;
}

void cJumpManager::FaceForward() {
    m_Snowboarder->SetRotation(LookRotation(m_Forward));
}

// Turns the model inside its holder, so the holder's forward, which steers the movement, is
// unaffected. The yaw is given again because the call sets all three angles.
void cJumpManager::TiltCharacter(float degrees) {
    m_Character->SetLocalEuler({0, CHARACTER_YAW, degrees});
}

// Effects

void cJumpManager::UpdateEffects() {
    StartTrail();
    if (m_TrailEffect)
        m_TrailEffect->SetLocalEuler(TRAIL_ROTATION);
    DropSpeedline();
    m_SpeedlineEffect = Hub()->m_EffectsManager->m_SpeedlineEffects.StartNewEffect(m_Character, Vec3(0));
    // No new contrail here: it belongs to the fly-off, and EnterJumpSuccess starts it.
    DropContrail();
}

void cJumpManager::StartTrail() {
    DropTrail();
    m_TrailEffect = Hub()->m_EffectsManager->m_TrailEffects.StartNewEffect(m_CurrentSnowboardModel, TRAIL_POSITION);
}

void cJumpManager::DropTrail() {
    // A course reset takes every effect back, so one held since before it may be somebody else's by now.
    const Ref<Object> trail = std::exchange(m_TrailEffect, nullptr);
    // The member is already empty at this point, so a trail that fails the test is simply
    // forgotten.
    if (trail && trail->IsWithin(*m_Snowboarder))
        Hub()->m_EffectsManager->m_TrailEffects.DropEffect(trail);
}

// Only unparents the effect and forgets it, where DropTrail hands its effect back. A second call
// finds nothing to do.
void cJumpManager::DropSpeedline() {
    if (const Ref<Object> speedline = std::exchange(m_SpeedlineEffect, nullptr))
        speedline->SetParent(nullptr);
}

void cJumpManager::DropContrail() {
    if (const Ref<Object> contrail = std::exchange(m_ContrailEffect, nullptr))
        contrail->SetParent(nullptr);
}

// The camera

void cJumpManager::SetupCamera() {
    // BlendCamera and ZoomInOnLanding use this reference without testing it, so the START step has
    // to come before them.
    if (!m_CameraManager)
        m_CameraManager = Hub()->m_CameraManager;
    m_CameraManager->GetObject().SetPosition(m_DefaultCameraTransform->Position() -
                                             RIGHT * m_CameraStartFollowDistance);
    m_CameraManager->SetState(eCameraState::SUPER_JUMP_DEFAULT);
    m_CameraManager->SetOrthoSize(m_StartOrthoSize);
    // The camera has no target during the intro. UpdateIntro waits until the rider has covered
    // m_CameraStartFollowDistance, and EnterMoving then makes the rider the target.
    m_CameraManager->DetatchTarget();
}

void cJumpManager::AdjustCameraToState(JumpStage step) {
    const float aboveField = m_Snowboarder->Position().y - static_cast<float>(m_RampGen->m_LandingAltitude);
    switch (step) {
    case JumpStage::START:
        return SetupCamera();
    case JumpStage::JUMP_SUCCESS:
        return BlendCamera(eCameraState::SUPER_JUMP_STUNTING, m_FlyOffTime, *m_DefaultCameraTransform);
    case JumpStage::TRANS_TO_ANGLING:
        return BlendCamera(eCameraState::SUPER_JUMP_ANGLING, m_TransToAnlingTime, *m_StuntingCameraTransform);
    case JumpStage::LANDING:
        // The blend lasts as long as the fall, less the head start: from 30 tiles above the field,
        // 30 / 20 - 0.1 = 1.4 seconds.
        return BlendCamera(eCameraState::SUPER_JUMP_DEFAULT, aboveField / FALL_SPEED - CAMERA_HEAD_START,
                           *m_StuntingCameraTransform);
    case JumpStage::FINISHED:
        Hub()->m_CameraManager->SetOrthoSize(Hub()->m_CameraManager->m_OrthoSize);
        return;
    default:
        return;
    }
}

void cJumpManager::BlendCamera(eCameraState view, float time, const Object& fromAnchor) {
    // The camera may trail the anchor it is leaving, so its present offset from that anchor goes
    // into the blend.
    const Vec3 trailingOffset = m_CameraManager->GetObject().Position() - fromAnchor.Position();
    m_CameraManager->InterpolateBetweenJumpStates(view, time, trailingOffset);
}

void cJumpManager::ZoomInOnLanding() {
    const float zoom = m_LandedZoomCurve.Evaluate(StepProgress(m_fPostLandingTime));
    // Works from the size stored for the landing and not from the current one, so the zoom does
    // not compound from frame to frame. With a size of 10 and the curve at 0.5, the view is 8.5.
    m_CameraManager->SetOrthoSize(Lerp(m_LandedOrthoSize, LANDED_ZOOM * m_LandedOrthoSize, zoom));

    const float pull = m_CurrentSnowboardModel->Position().x - m_DefaultCameraTransform->Position().x;
    Object& camera = m_CameraManager->GetObject();
    // The step is proportional to the gap: 2 tiles and a frame of 0.02 seconds move the camera by
    // 0.04, and a smaller gap moves it less.
    camera.SetPosition(camera.Position() + RIGHT * pull * Time::Delta());
}
