/*
 * Takes the super jump from its intro, along the runway and up the ramp, to a fly-off or a fall.
 * The Enter methods set a stage up; the Update methods advance it and call SetState when it is
 * over. A tap on the ramp only settles m_JumpRating. The rider stays on the ramp until its end,
 * where LeaveRamp turns the rating into JUMP_SUCCESS or JUMP_FAILED. A good jump goes on to
 * STUNTING, and a failed one ends the run through Fail.
 */
#include "game/ride/cJumpManager.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "game/course/cEffectsManager.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/ride/cPlayerController.h"
#include "game/ride/cRampAnimator.h"
#include "game/ride/cRampGeneration.h"
#include "game/ride/cSuperJumpUiReferences.h"
#include "platform/localisation/Localisation.h"
#include "ui/cUIManager.h"
#include "ui/effects/cUiBlink.h"

using namespace engine;
using ePage = cPage::ePage;
using eSound = cAudioManager::eSound;

namespace {

/// How far short of the lip the tutorial stops the rider.
constexpr float TUTORIAL_DISTANCE_FROM_LIP = 1;
/// The share of the fly-off after which the ramp is out of sight.
constexpr float RAMP_HIDDEN_AT = 0.5f;
constexpr float PAUSE_AFTER_FALL = 0.75f;

} // namespace

void cJumpManager::EnterStart() {
    cUIManager& ui = *Hub()->m_UIManager;
    ui.HidePage(ePage::TITLE_SCREEN);
    ui.ShowPage(ePage::GAME_TEXT);
    ui.ShowPage(ePage::SUPER_JUMP);
    GetObject().SetActive(true);

    // Everything is hidden first, so that tiles left from an earlier phase do not stay up beside
    // those of the jump.
    m_RampGen->HideAllTiles();
    m_RampGen->DisplayJumpPhase();
    m_RampGen->UpdateRampZones();
    m_RampGen->UpdateRampShaderFill(0);
    m_RampGen->HideClouds();
    ClearFeedback();
    // Has to come before StartPlaying, since for a new character it gives m_RampAnimator the
    // Animator to play on.
    SpawnPlayer();
    m_RampAnimator->StartPlaying();

    m_nAnglingRating = NOT_RATED;
    m_bGaveAnglingTip = false;
    m_bBoarderAlive = true;
    // This attempt's own flag. ClimbRamp clears it when the card goes up, while the rating code
    // asks IsTutorialPending afresh.
    m_bDoTutorial = IsTutorialPending();
}

void cJumpManager::UpdateIntro() {
    ProcessSnowboarderMovement(1);
    if (m_DistanceTravelled >= m_CameraStartFollowDistance)
        SetState(JumpStage::MOVING);
}

void cJumpManager::EnterMoving() {
    cAudioManager::m_Instance->StopSound(eSound::JUMP_CROWD_CHEER_LOOP, true);
    m_CameraManager->m_Target = m_Snowboarder;
    // With the tutorial pending the prompt stays off, and the card shown near the lip takes its
    // place.
    m_UiReferences->m_TapToJumpBlink->GetObject().SetActive(!IsTutorialPending());
}

void cJumpManager::UpdateMoving() {
    // The far end is tested first: a rider past the ramp is also past the runway, so in the other
    // order LeaveRamp would never be reached.
    if (m_DistanceTravelled >= m_RampGen->GetRampEndDistance() + RAMP_OVERRUN)
        LeaveRamp();
    else if (m_DistanceTravelled > m_RampGen->GetRunwayEndDistance())
        ClimbRamp();

    // There is no cap on this speed. The first fly-off frame goes through
    // ProcessSnowboarderMovement, which cuts anything above TOP_SPEED back to it.
    m_BoarderSpeed += m_Acceleration * Time::Delta();
    MoveRider(m_Snowboarder->Forward() * m_BoarderSpeed);
}

void cJumpManager::ClimbRamp() {
    // True for the first frame on the ramp only; SpawnPlayer clears the flag for the next attempt.
    if (!std::exchange(m_StartedRamping, true)) {
        m_RampAnimator->PlayRampAscend();
        cAudioManager::m_Instance->StopSound(Hub()->m_GameManager->m_PlayerController->m_BoardingLoopSFX, false);
        DropTrail();
        DropSpeedline();
        cAudioManager::m_Instance->TryPlaySound(eSound::UP_THE_SKI_RAMP);
    }
    // The height is read from the ramp's profile at the present distance, so it does not build up
    // error from frame to frame.
    SetRiderHeight(m_RampGen->GetRampHeight(m_DistanceTravelled));

    // With a ramp that ends at 30, the card comes up once the rider is past 29. Until then taps
    // are ignored, because the flag is still set.
    if (m_bDoTutorial && m_DistanceTravelled > m_RampGen->GetRampEndDistance() - TUTORIAL_DISTANCE_FROM_LIP) {
        m_bDoTutorial = false;
        Hub()->m_UIManager->HidePage(ePage::SUPER_JUMP);
        Hub()->m_UIManager->ShowPage(ePage::TUTORIAL_JUMP_RAMP);
        Hub()->m_AnalyticsManager()->LogFTUE(cAnalyticsManager::eFTUE::JUMPING);
    }
    // A rated rider needs nothing more here: later taps do not count, and the fill stays where the
    // tap left it.
    if (m_JumpRating != eJumpRating::FAILED)
        return;
    // The rating uses the same offset distance, so the fill shows the zone that a tap would earn.
    m_RampGen->UpdateRampShaderFill(m_DistanceTravelled + m_fRampProgressOffset);
    if (!m_bDoTutorial && IsInputTapDown())
        RateTakeOff();
}

void cJumpManager::RateTakeOff() {
    m_JumpRating =
        IsTutorialPending() ? eJumpRating::BEST : GetSuperJumpRampRating(m_DistanceTravelled + m_fRampProgressOffset);

    const cTweakablesManager& tunables = *Hub()->m_TweakablesManager;
    switch (m_JumpRating) {
    case eJumpRating::FAILED:
        // A tap that earns nothing leaves the rating as it was, so the rider may tap again.
        return;
    case eJumpRating::GOOD:
        SetPopupText(m_GoodJumpMessage, ToInt(tunables.m_fScoreForSuperJumpAverage));
        break;
    case eJumpRating::BETTER:
        SetPopupText(m_BetterJumpMessage, ToInt(tunables.m_fScoreForSuperJumpGood));
        break;
    case eJumpRating::BEST:
        SetPopupText(m_BestJumpMessage, ToInt(tunables.m_fScoreForSuperJumpBest));
        break;
    }
    m_UiReferences->m_TapToJumpBlink->GetObject().SetActive(false);
    cAudioManager::m_Instance->TryPlaySound(eSound::JUMP_OFF_RAMP);
    PutAwayTutorialCard();
}

cJumpManager::eJumpRating cJumpManager::GetSuperJumpRampRating(float distance) const {
    if (distance <= 0)
        return eJumpRating::FAILED;
    // An end value belongs to the zone above it. With zone ends at 0.5 and 0.8, a progress of 0.49
    // is GOOD, 0.5 is BETTER and 0.8 is BEST.
    const float progress = m_RampGen->GetRampProgress(distance);
    if (progress < m_RampGen->m_fLowestZoneEnd)
        return eJumpRating::GOOD;
    return progress < m_RampGen->m_fMiddleZoneEnd ? eJumpRating::BETTER : eJumpRating::BEST;
}

void cJumpManager::LeaveRamp() {
    m_UiReferences->m_TapToJumpBlink->GetObject().SetActive(false);
    // A rider still in the tutorial cannot fail, even without a tap.
    if (m_JumpRating == eJumpRating::FAILED && IsTutorialPending())
        m_JumpRating = eJumpRating::BEST;

    if (m_JumpRating == eJumpRating::FAILED) {
        SetState(JumpStage::JUMP_FAILED);
    } else {
        SetState(JumpStage::JUMP_SUCCESS);
        Haptics::Play(Haptics::Pulse::LIGHT_IMPACT);
    }
}

void cJumpManager::EnterJumpSuccess() {
    m_Timer = m_FlyOffTime;
    const float rampEnd = m_RampGen->GetRampEndDistance();
    const Vec3 foot{-m_RampGen->GetRunwayEndDistance(), 0, 0};
    const Vec3 lip{-rampEnd, m_RampGen->GetRampHeight(rampEnd), 0};
    // The straight line from foot to lip, whatever the profile between them. With the runway
    // ending at 20, the ramp at 24 and a lip 3 high, (-4, 3, 0) becomes (-0.8, 0.6, 0).
    m_BoarderForward = Normalized(lip - foot);
    m_ContrailEffect = Hub()->m_EffectsManager->m_ContrailEffects.StartNewEffect(m_Character, Vec3(0));
}

void cJumpManager::UpdateJumpSuccess() {
    ProcessSnowboarderMovement(1);
    // Progress is read on both sides of the countdown, so the ramp is hidden only in the frame
    // that crosses the mark, such as from 0.48 to 0.52.
    const float before = StepProgress(m_FlyOffTime);
    const bool over = CountDown();
    if (before < RAMP_HIDDEN_AT && StepProgress(m_FlyOffTime) >= RAMP_HIDDEN_AT)
        m_RampGen->HideAllTiles();
    if (over)
        SetState(JumpStage::STUNTING);
}

void cJumpManager::EnterJumpFailed() {
    m_bBoarderAlive = false;
    m_CameraManager->DetatchTarget();
    // The wait is the time returned for the fall plus a pause: 2 seconds would make 2.75.
    m_Timer = m_RampAnimator->PlayJumpFailed() + PAUSE_AFTER_FALL;
    // The largest float lies beyond any point on the ramp.
    m_RampGen->UpdateRampShaderFill(std::numeric_limits<float>::max());
    ShowReminderText(true, platform::Localisation::Get("UI/InGame/ReminderTapToJump"));
    cAudioManager::m_Instance->TryPlaySound(eSound::JUMP_FAIL);
}

void cJumpManager::UpdateJumpFailed() {
    if (!CountDown())
        return;
    ShowReminderText(false);
    Fail(cRunData::eDeathType::SUPER_JUMP);
}
