/*
 * Moves the camera once per frame in OnLateUpdate, according to m_State. SetState enters a view at
 * once and, for the course views, snaps to the rider. InterpolateBetweenJumpStates instead stores
 * a target view and a timer, and Interpolate blends until the timer runs out and then makes the
 * target the state. The jump views and blends all move through MoveTowards, so they share one
 * smoothing velocity, which carries over when the view changes.
 */
#include "game/flow/cCameraManager.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/course/cEffectsManager.h"
#include "game/course/cEnvironmentEffectsHolder.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cPlayerController.h"

using namespace engine;
using eCameraState = cCameraManager::eCameraState;

namespace {

constexpr float RUN_UP_SMOOTH_TIME = 0.3f;
/// In the air the camera looks at the rider's middle, not at the board.
constexpr Vec3 RIDER_MIDDLE{0.0f, 0.5f, 0.0f};
constexpr Vec3 WEATHER_POSITION{0.0f, -5.0f, 10.0f};

// Depends on the enum's order: the jump views must stay together between these two, and a new one
// belongs among them. DEFAULT and MOUNTAIN_INTRO both count as on the course.
bool IsOnCourse(eCameraState state) {
    return state < eCameraState::SUPER_JUMP_DEFAULT || state > eCameraState::SUPER_JUMP_INTERPOLATION;
}

bool IsInTheAir(eCameraState state) {
    return state == eCameraState::SUPER_JUMP_STUNTING || state == eCameraState::SUPER_JUMP_ANGLING;
}

} // namespace

void cCameraManager::OnCreate() {
    if (!m_Camera)
        m_Camera = GetObject().GetInChildren<Camera>();
    m_Camera->m_OrthoSize = m_OrthoSize;
    Hub()->m_CameraManager = this;
    // SetState puts this offset back on each return to the course, so a change to m_Offset lasts
    // only until then.
    m_DefaultOffset = m_Offset;
    m_DefaultLookDirection = m_Camera->GetObject().Forward();
}

void cCameraManager::OnStart() {
    // The interface widens the view once for a tall screen, between this one's creation and its start; every size
    // set from here on keeps that widening.
    m_ScreenWidening = m_Camera->m_OrthoSize / m_OrthoSize;
    SetState(m_State);
}

// If the interface widened a size of 7 to 8.4, the factor is 1.2, and a request for 10 sets 12.
void cCameraManager::SetOrthoSize(float size) {
    m_Camera->m_OrthoSize = size * m_ScreenWidening;
}

void cCameraManager::SetState(eCameraState newState) {
    const bool onCourse = IsOnCourse(newState);
    if (onCourse) {
        m_Offset = m_DefaultOffset;
        SetOrthoSize(m_OrthoSize);
        // Entering a course view takes the rider as target again, whatever SetFollowTarget or
        // DetatchTarget did before.
        m_Target = Hub()->m_GameManager->m_PlayerController->GetObject();
        // This sets the height too. FollowRider never changes it, so the rider's height at this
        // moment fixes the camera's until the next snap.
        GetObject().SetPosition(m_Target->Position() + m_Offset);
        UpdateEnvironmentEffects();
    } else if (m_EnvironmentEffects) {
        m_EnvironmentEffects->GetObject().SetActive(false);
    }
    // Must follow UpdateEnvironmentEffects, which may just have replaced this object; a new one
    // has to be hidden on the course as well. There is none before the first course view.
    if (m_JumpEnvironmentEffects)
        m_JumpEnvironmentEffects->SetActive(!onCourse);
    m_State = newState;
}

void cCameraManager::UpdateEnvironmentEffects() {
    const eEnvironmentThemes theme = Hub()->m_MountainManager->m_CurrentTheme;
    // Both effects are rebuilt only when the theme has changed or none exist yet. Otherwise the
    // same objects serve again with a new variant.
    if (!m_EnvironmentEffects || m_EnvironmentEffects->m_Theme != theme) {
        if (m_EnvironmentEffects)
            m_EnvironmentEffects->GetObject().Destroy();
        if (m_JumpEnvironmentEffects)
            m_JumpEnvironmentEffects->Destroy();

        Object& weather = Hub()->m_EffectsManager->GetEnvironmentEffect().Instantiate(GetObject());
        weather.SetLocalPosition(WEATHER_POSITION);
        m_EnvironmentEffects = weather.Get<cEnvironmentEffectsHolder>();

        m_JumpEnvironmentEffects = Hub()->m_EffectsManager->GetJumpEnvironmentEffect().Instantiate(GetObject());
        m_JumpEnvironmentEffects->SetLocalPosition({});
        m_JumpEnvironmentEffects->SetLocalEuler({});
    }
    // Needed even when nothing was rebuilt, because SetState switches the weather off for the
    // jump.
    m_EnvironmentEffects->GetObject().SetActive(true);
    m_EnvironmentEffects->RandomiseFX();
}

void cCameraManager::InterpolateBetweenJumpStates(eCameraState nextState, float time, Vec3 trailingOffset) {
    // During a blend m_State is SUPER_JUMP_INTERPOLATION, so a call for the blend's own target
    // passes this test and starts the blend again.
    if (nextState == m_State)
        return;
    m_JumpInterpTargetState = nextState;
    // The total stays fixed while the timer counts down; Interpolate needs both to find how far
    // the blend has come.
    m_InterpolationTimer = m_InterpolationTotalTime = time;
    m_StoredVector3 = trailingOffset;
    SetState(eCameraState::SUPER_JUMP_INTERPOLATION);
}

void cCameraManager::OnLateUpdate() {
    if (!m_Target)
        return;
    const Ref<cJumpManager>& jump = Hub()->m_JumpManager;
    switch (m_State) {
    case eCameraState::DEFAULT:
        FollowRider();
        break;
    case eCameraState::SUPER_JUMP_DEFAULT:
        MoveTowards(jump->m_DefaultCameraTransform->Position(), RUN_UP_SMOOTH_TIME);
        GetObject().SetRotation(jump->m_DefaultCameraTransform->LocalRotation());
        break;
    case eCameraState::SUPER_JUMP_STUNTING:
        MoveTowards(jump->m_StuntingCameraTransform->Position(), m_SmoothDampTime);
        LookAtTarget();
        break;
    case eCameraState::SUPER_JUMP_ANGLING:
        MoveTowards(jump->m_AnglingCameraTransform->Position(), m_SmoothDampTime);
        LookAtTarget();
        break;
    case eCameraState::SUPER_JUMP_INTERPOLATION:
        Interpolate(*jump);
        break;
    case eCameraState::MOUNTAIN_INTRO:
        break;
    }
}

/// The height stays, so that the view does not bob with rails and ramps.
void cCameraManager::FollowRider() {
    // With a rider at (3, 2, 8) and an offset of 10 on each axis, the camera goes to x 13 and z
    // 18. The y of 12 from the snap stays, even if the rider climbs to 4.
    const Vec3 followed = m_Target->Position() + m_Offset;
    GetObject().SetPosition({followed.x, GetObject().Position().y, followed.z});
}

void cCameraManager::MoveTowards(Vec3 position, float smoothTime) {
    // SmoothDamp keeps its speed in m_Velocity from frame to frame; clearing it in mid-move would
    // make the camera start from rest.
    GetObject().SetPosition(SmoothDamp(GetObject().Position(), position, m_Velocity, smoothTime, Time::Delta()));
}

void cCameraManager::LookAtTarget() {
    if (!m_Target)
        return;
    // A running blend has a state of its own, so its target view has to be asked as well.
    const bool inTheAir = IsInTheAir(m_State) || IsInTheAir(m_JumpInterpTargetState);
    m_Camera->GetObject().LookAt(m_Target->Position() + (inTheAir ? RIDER_MIDDLE : Vec3{}));
}

void cCameraManager::Interpolate(const cJumpManager& jump) {
    // Stopping at exactly 0 makes the end test below dependable. With 0.5 of 2 seconds left, t
    // covers 1.5 of 2, or 0.75. A blend time of 0 ends in its first update.
    m_InterpolationTimer = std::max(0.0f, m_InterpolationTimer - Time::Delta());
    const float t = Progress(m_InterpolationTotalTime - m_InterpolationTimer, m_InterpolationTotalTime);

    if (m_JumpInterpTargetState == eCameraState::SUPER_JUMP_STUNTING)
        BlendToStunting(jump, t);
    else if (m_JumpInterpTargetState == eCameraState::SUPER_JUMP_ANGLING)
        BlendToAngling(jump, t);
    else if (m_JumpInterpTargetState == eCameraState::SUPER_JUMP_DEFAULT)
        BlendToDefault(jump, t);

    // Set directly, since SetState already switched the weather for the jump when the blend began.
    if (m_InterpolationTimer == 0.0f)
        m_State = m_JumpInterpTargetState;
}

void cCameraManager::BlendToStunting(const cJumpManager& jump, float t) {
    const float blend = jump.m_MoveCurveToStunt.Evaluate(t);
    // The trailing offset belongs to the starting point only, so it fades out as the blend nears
    // 1. The other two blends add it in full throughout.
    const Vec3 from = jump.m_DefaultCameraTransform->Position() + m_StoredVector3;
    MoveTowards(Lerp(from, jump.m_StuntingCameraTransform->Position(), blend), m_SmoothDampTime);

    Object& camera = m_Camera->GetObject();
    // Comes after the move because it looks from the new position. At 0 the point lies straight
    // ahead in the default direction, and at 1 it is the rider's middle, so the view turns
    // gradually.
    camera.LookAt(Lerp(camera.Position() + m_DefaultLookDirection, m_Target->Position() + RIDER_MIDDLE, blend));
    SetOrthoSize(Lerp(jump.m_StartOrthoSize, jump.m_StuntOrthoSize, jump.m_ZoomCurveToStunt.Evaluate(t)));
}

void cCameraManager::BlendToAngling(const cJumpManager& jump, float t) {
    const Vec3 anchor = Lerp(jump.m_StuntingCameraTransform->Position(), jump.m_AnglingCameraTransform->Position(),
                             jump.m_MoveCurveToAngling.Evaluate(t));
    // The offset is still whole when the blend ends and then drops out of the goal; the smoothing
    // in MoveTowards spreads that step over the next frames.
    MoveTowards(anchor + m_StoredVector3, m_SmoothDampTime);
    LookAtTarget();
    SetOrthoSize(Lerp(jump.m_StuntOrthoSize, jump.m_AnglingOrthoSize, jump.m_ZoomCurveToAngling.Evaluate(t)));
}

// Unlike the other blends this one does not look at the rider. It turns towards the anchor's own
// rotation, which SUPER_JUMP_DEFAULT then holds.
void cCameraManager::BlendToDefault(const cJumpManager& jump, float t) {
    const Vec3 anchor = Lerp(jump.m_AnglingCameraTransform->Position(), jump.m_DefaultCameraTransform->Position(),
                             jump.m_MoveCurveToDefault.Evaluate(t));
    MoveTowards(anchor + m_StoredVector3, m_SmoothDampTime);
    GetObject().SetRotation(Slerp(GetObject().Rotation(), jump.m_DefaultCameraTransform->LocalRotation(),
                                  jump.m_MoveCurveToStunt.Evaluate(t)));
    // The zoom ends at the landed size; the course size returns with the next course view in
    // SetState.
    SetOrthoSize(Lerp(jump.m_AnglingOrthoSize, jump.m_LandedOrthoSize, jump.m_ZoomCurveToDefault.Evaluate(t)));
}
