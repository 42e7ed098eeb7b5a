/*
 * Plays the drop-off as a chain of timed states. Enter starts it, each update animates the current
 * state by its progress, and when the timer reaches zero the next state begins, until END hides
 * the helicopter and disables the component. What happens once belongs in StartState, and what
 * happens on every frame in Animate. The rider is moved from here until FLY_UP begins, when
 * PlayerLandIntro hands it over to its controller.
 */
#include "game/course/cMountainIntro.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cPlayerController.h"

using namespace engine;

namespace {

using eSound = cAudioManager::eSound;

constexpr float ZOOM = 0.8f;
constexpr float LEAVING_TILT = 45.0f;

struct sThemeSounds {
    eEnvironmentThemes theme;
    eSound impact;
    eSound rotor = eSound::DROP_OFF_ROTOR_LOOP;
};

/// A theme that is not listed keeps the sounds of the one before.
constexpr sThemeSounds THEME_SOUNDS[] = {
    {eEnvironmentThemes::SNOW, eSound::DROP_OFF_IMPACT_SNOW},
    {eEnvironmentThemes::HIMALAYAS, eSound::DROP_OFF_IMPACT_SNOW},
    {eEnvironmentThemes::CGI, eSound::DROP_OFF_IMPACT_ELECTRICAL},
    {eEnvironmentThemes::TOY, eSound::DROP_OFF_IMPACT_PLASTIC},
    {eEnvironmentThemes::CIRCUS, eSound::DROP_OFF_IMPACT_PLASTIC},
    {eEnvironmentThemes::WONDERLAND, eSound::DROP_OFF_IMPACT_GRASS},
    {eEnvironmentThemes::EASTER, eSound::DROP_OFF_IMPACT_GRASS},
    {eEnvironmentThemes::WESTERN, eSound::DROP_OFF_IMPACT_SAND},
    {eEnvironmentThemes::UNDERWATER, eSound::DROP_OFF_IMPACT_WATER, eSound::DROP_OFF_ROTOR_LOOP_WATER},
};

/// Swings about the world's origin: the direction turns evenly while the length changes evenly.
Vec3 SwingBetween(Vec3 from, Vec3 to, float blend) {
    // The turn is built from directions alone, so neither point may lie on the origin. From length
    // 10 to length 20, a blend of 0.5 gives length 15, halfway round the angle.
    const Vec3 start = Normalized(from);
    const Quat swing = Slerp(Euler(Vec3(0)), Quat(start, Normalized(to)), blend);
    return swing * start * Lerp(glm::length(from), glm::length(to), blend);
}

void SetCameraSize(float size) {
    Hub()->m_CameraManager->SetOrthoSize(size);
}

} // namespace

void cMountainIntro::OnStart() {
    // Taken once, so a later change of m_OrthoSize does not reach the zoomed size, although
    // DROP_OFF blends towards the current value.
    m_ZoomedCamSize = ZOOM * Hub()->m_CameraManager->m_OrthoSize;
}

void cMountainIntro::Enter() {
    m_Helicopter->SetActive(true);
    m_Player->SetEnabled(false);
    StartState(eState::START);
}

void cMountainIntro::Exit() {
    m_Helicopter->SetActive(false);
    SetEnabled(false);
}

void cMountainIntro::ReloadHelicopter() {
    const eEnvironmentThemes theme = Hub()->m_MountainManager->m_CurrentTheme;
    m_Helicopter->SetLocalEuler(Vec3(0));
    if (m_HeliModel)
        m_HeliModel->Destroy();

    const auto themed = std::ranges::find(m_ThemedHelicopters, theme, &ThemedHelicopter::m_Theme);
    // Throws when the list is empty, so the scene has to give at least one helicopter.
    const ThemedHelicopter& chosen = themed != m_ThemedHelicopters.end() ? *themed : m_ThemedHelicopters.at(0);
    m_HeliModel = chosen.m_Helicopter.Instantiate(m_Helicopter);

    if (const auto* sounds = std::ranges::find(THEME_SOUNDS, theme, &sThemeSounds::theme);
        sounds != std::end(THEME_SOUNDS)) {
        m_Drop_Off_Impact = sounds->impact;
        m_Rotor_Loop = sounds->rotor;
    }
}

// START and END take no time: START is animated once and gives way to FLY_DOWN within the same
// update.
float cMountainIntro::DurationOf(eState state) const {
    switch (state) {
    case eState::FLY_DOWN:
        return m_FlyDownTime;
    case eState::HOVER:
        return m_HoverTime;
    case eState::DROP_OFF:
        return m_DropOffTime;
    case eState::FLY_UP:
        return m_FlyUpTime;
    default:
        return 0;
    }
}

void cMountainIntro::StartState(eState newState) {
    switch (newState) {
    case eState::START: {
        SetEnabled(true);
        m_Helicopter->SetPosition(m_HeliHighWaypoint->Position());
        m_Helicopter->SetLocalEuler(Vec3(0));
        m_Player->Teleport(m_PlayerHeliSeat->Position());
        // With an off-piste size of 5 the rider lands at x 6 and z 6.
        const auto start = static_cast<float>(Hub()->m_MountainManager->m_OffPisteSize + 1);
        m_PlayerLandPosition = {start, LANDING_HEIGHT, start};
        break;
    }
    case eState::FLY_DOWN:
        cAudioManager::m_Instance->TryPlaySound(m_Rotor_Loop);
        break;
    case eState::DROP_OFF:
        m_Player->PlaySmallJumpAnimation();
        cAudioManager::m_Instance->TryPlaySound(eSound::DROP_OFF_DESCEND);
        break;
    case eState::FLY_UP:
        // The rider lands as the helicopter begins to leave, so Animate does not place the rider
        // in this state.
        PlayerLandIntro();
        break;
    case eState::END:
        cAudioManager::m_Instance->StopSound(m_Rotor_Loop, true);
        break;
    case eState::HOVER:
        break;
    }
    m_Timer = DurationOf(newState);
    m_State = newState;
}

void cMountainIntro::OnUpdate() {
    // Tested before the step at the end, which would otherwise count past the last state.
    if (m_State == eState::END) {
        Exit();
        return;
    }
    // Stops at zero, so the last frame of a state sees the full duration as elapsed. Time left
    // over is not carried into the next state.
    m_Timer = std::max(0.0f, m_Timer - Time::Delta());
    const float duration = DurationOf(m_State);
    Animate(Progress(duration - m_Timer, duration));
    // The states run in the order in which eState declares them, so a new one has to stand where
    // it is to play.
    if (m_Timer == 0)
        StartState(static_cast<eState>(static_cast<int>(m_State) + 1));
}

void cMountainIntro::Animate(float progress) {
    switch (m_State) {
    case eState::FLY_DOWN:
        // The helicopter moves first, then the cases below seat the rider and zoom the camera.
        FlyBetween(*m_HeliHighWaypoint, *m_HeliLowWaypoint, m_HeliDescendCurve.Evaluate(progress));
        [[fallthrough]];
    case eState::START:
        // The rider's own reset has stood it on the snow since `Enter`, and that must not be drawn.
        m_Player->GetObject().SetPosition(m_PlayerHeliSeat->Position());
        [[fallthrough]];
    case eState::HOVER:
        SetCameraSize(m_ZoomedCamSize);
        break;
    case eState::DROP_OFF:
        MoveJumpingRider(progress);
        SetCameraSize(Lerp(m_ZoomedCamSize, Hub()->m_CameraManager->m_OrthoSize, progress));
        break;
    case eState::FLY_UP:
        FlyBetween(*m_HeliLowWaypoint, *m_HeliLeaveWaypoint, m_HeliLeaveMovementCurve.Evaluate(progress));
        m_Helicopter->SetLocalEuler({0, 0, LEAVING_TILT * m_HeliDescendCurve.Evaluate(progress)});
        break;
    default:
        break;
    }
}

void cMountainIntro::FlyBetween(const Object& from, const Object& to, float blend) {
    // The blend may leave the range 0 to 1: at 1.1 the helicopter passes its target by a tenth of
    // the way.
    m_Helicopter->SetPosition(LerpUnclamped(from.Position(), to.Position(), blend));
}

void cMountainIntro::MoveJumpingRider(float progress) {
    const Vec3 seat = m_PlayerHeliSeat->Position();
    Vec3 position = SwingBetween(seat, m_PlayerLandPosition, m_PlayerJumpPositionCurve.Evaluate(progress));
    // Replaces the height that the swing gave, so that the jump's arc follows a curve of its own.
    position.y = LerpUnclamped(seat.y, m_PlayerLandPosition.y, m_PlayerJumpHeightCurve.Evaluate(progress));
    m_Player->GetObject().SetPosition(position);
}

void cMountainIntro::PlayerLandIntro() {
    cAudioManager::m_Instance->TryPlaySound(m_Drop_Off_Impact);
    // The rider gets its exact place, state and speed before the controller is enabled and takes
    // over.
    m_Player->GetObject().SetLocalPosition(m_PlayerLandPosition);
    m_Player->SetPlayerState(cPlayerController::ePlayerState::PLAYING);
    m_Player->SetSpeed(m_PlayerStartSpeed);
    m_Player->SetEnabled(true);
    m_Player->PlayLandingAnimation();
}
