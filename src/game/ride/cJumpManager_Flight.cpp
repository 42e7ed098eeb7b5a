#include "game/ride/cJumpManager.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/input/Haptics.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/ride/cAngleMeter.h"
#include "game/ride/cRampAnimator.h"
#include "game/ride/cRampGeneration.h"
#include "game/ride/cSuperJumpUiReferences.h"
#include "platform/localisation/Localisation.h"
#include "ui/cScalableUiObject.h"
#include "ui/cUIManager.h"
#include "ui/effects/cUiConfetti.h"

using namespace engine;
using ePage = cPage::ePage;
using eSound = cAudioManager::eSound;
using eStats = cSnowboardUnlockManager::eStats;

namespace {

// Shares of the stunt time
constexpr float TRICK_TUTORIAL_AT = 0.2f;
constexpr float LANDING_FIELD_AT = 0.75f;

/// Seconds after a trick in which another can be chained to it.
constexpr float PAUSE_AFTER_TRICK = 0.05f;

/// The share of the descent at which the camera swings back behind the rider, and the seconds that it takes.
constexpr float CAMERA_RETURNS_AT = 0.7f;
constexpr float CAMERA_RETURN_TIME = 0.6f;
/// The rider's tilt with the needle at the bottom, in degrees.
constexpr float TOUCHDOWN_TILT = 5;

} // namespace

void cJumpManager::EnterStunting() {
    m_bDoTutorial = IsTutorialPending();
    const std::array tricksByRating{m_FailedJumpTrickCount, m_OkayJumpTrickCount, m_NiceJumpTrickCount,
                                    m_AwesomeJumpTrickCount};
    m_nTotalTricks = tricksByRating.at(static_cast<size_t>(m_JumpRating));
    m_Timer = m_JumpRating == eJumpRating::FAILED ? 0 : m_StuntTime;
    if (!m_bDoTutorial) {
        m_UiReferences->m_SwipeImage->ScaleUp();
        SetPopupText("Swipe!");
    }
    m_RampAnimator->PlayTricking();
}

void cJumpManager::UpdateStunting() {
    CountDown();
    ProcessSnowboarderMovement(1);
    m_RampGen->TickClouds();

    const float progress = StepProgress(m_StuntTime);
    if (m_bDoTutorial && progress >= TRICK_TUTORIAL_AT) {
        m_bDoTutorial = false;
        Hub()->m_UIManager->HidePage(ePage::SUPER_JUMP);
        Hub()->m_UIManager->ShowPage(ePage::TUTORIAL_JUMP_TRICK);
        Hub()->m_AnalyticsManager()->LogFTUE(cAnalyticsManager::eFTUE::TRICK);
    }
    if (progress > LANDING_FIELD_AT)
        m_RampGen->TickLandingPhase(RiderX());

    const eSwipeDirection swipe = IsValidTrickSwipeInput();
    if (!m_bDoTutorial && swipe != eSwipeDirection::UNSET && m_nTotalTricks > 0)
        PerformTrick(swipe);
    if (m_Timer <= 0)
        SetState(JumpStage::TRANS_TO_ANGLING);
}

void cJumpManager::PerformTrick(eSwipeDirection direction) {
    --m_nTotalTricks;
    m_Timer = m_RampAnimator->PlaySwipeTrick(direction) + PAUSE_AFTER_TRICK;
    cAudioManager::m_Instance->TryPlaySound(eSound::JUMP_TRICK);
    SetPopupText(GetPositiveCheer(), ToInt(Hub()->m_TweakablesManager->m_fScoreForSuperJumpTrick));
    Hub()->m_SnowboardUnlockManager->TryIncreaseTrackedStat(eStats::SILVER_3_TRICKS_TOTAL, 1);
    PutAwaySwipeHint();
    PutAwayTutorialCard();
}

void cJumpManager::EnterTransToAngling() {
    m_Timer = m_TransToAnlingTime;
    m_RampAnimator->PlayLanding();
    PutAwaySwipeHint();
}

void cJumpManager::UpdateTransToAngling() {
    const bool over = CountDown();
    ProcessSnowboarderMovement(1);
    m_RampGen->TickLandingPhase(RiderX());
    if (over)
        SetState(JumpStage::ANGLING);
}

void cJumpManager::EnterAngling() {
    m_Timer = m_AnglingTime;
    m_nInputDisabledTimer = m_fAngleMeterInputDelay;
    m_AnglingStartHeight = m_Snowboarder->Position().y;
    m_AnglingEndHeight = static_cast<float>(m_RampGen->m_LandingAltitude);
    m_bAnglingSuccesful = m_bAnglingAttemptUsed = false;
    m_AngleMeter->Setup();
    m_AngleMeter->SetVisibility(true);
    m_RampGen->DisplayLandingPhase(RiderX());
    m_bDoTutorial = IsTutorialPending();
    cAudioManager::m_Instance->TryPlaySound(eSound::JUMP_DESCENT);
}

void cJumpManager::UpdateAngling() {
    const float before = StepProgress(m_AnglingTime);
    const bool over = CountDown();
    const float progress = StepProgress(m_AnglingTime);
    if (before < CAMERA_RETURNS_AT && progress >= CAMERA_RETURNS_AT)
        BlendCamera(cCameraManager::eCameraState::SUPER_JUMP_DEFAULT, CAMERA_RETURN_TIME, *m_AnglingCameraTransform);

    const float descent = m_LandingAccelerationCurve.Evaluate(progress);
    ProcessSnowboarderMovement(1);
    SetRiderHeight(Lerp(m_AnglingStartHeight, m_AnglingEndHeight, descent));
    m_RampGen->TickLandingPhase(RiderX());

    if (m_bDoTutorial && m_AngleMeter->Evaluate() == cAngleMeter::GOLD) {
        m_bDoTutorial = false;
        Hub()->m_UIManager->ShowPage(ePage::TUTORIAL_JUMP_LAND);
        Hub()->m_AnalyticsManager()->LogFTUE(cAnalyticsManager::eFTUE::LANDING);
    }
    if (!m_bAnglingAttemptUsed) {
        m_AngleMeter->SetPercent(1 - descent, -1);
        if (!m_bDoTutorial && IsInputTapDown())
            ReadNeedle();
        else if (m_AnglingCharRotionStrength > 0)
            TiltCharacter(TOUCHDOWN_TILT - m_AngleMeter->GetAngle() * m_AnglingCharRotionStrength);
    }
    if (over)
        TouchDown();
}

void cJumpManager::ReadNeedle() {
    m_bAnglingAttemptUsed = true;
    m_nAnglingRating = IsTutorialPending() ? cAngleMeter::GOLD : m_AngleMeter->Evaluate();
    m_bAnglingSuccesful = m_nAnglingRating != cAngleMeter::MISSED;
    PutAwayTutorialCard();
    if (!m_bAnglingSuccesful)
        return MissLanding();

    cAudioManager::m_Instance->TryPlaySound(eSound::JUMP_ANGLE_STOP);
    cAudioManager::m_Instance->TryPlaySound(eSound::JUMP_CROWD_CHEER_LOOP);
    const bool gold = m_nAnglingRating == cAngleMeter::GOLD;
    if (gold)
        CollectTape();
    SetPopupText(gold ? m_BestJumpMessage : m_GoodJumpMessage);
}

void cJumpManager::MissLanding() {
    SetPopupText(GetNegativeCheer());
    ShowReminderText(true, platform::Localisation::Get("UI/InGame/ReminderLandingNeedle"));
    cAudioManager::m_Instance->TryPlaySound(eSound::JUMP_CROWD_BOO_LOOP);
    m_bBoarderAlive = false;
    m_bGaveAnglingTip = true;
}

void cJumpManager::TouchDown() {
    if (m_bAnglingSuccesful)
        cAudioManager::m_Instance->TryPlaySound(eSound::JUMP_LAND_SUCCESS);
    else if (!m_bGaveAnglingTip)
        MissLanding();
    SetState(JumpStage::POST_LANDING);
}

void cJumpManager::EnterPostLanding() {
    m_AngleMeter->SetVisibility(false);
    FaceForward();
    Haptics::Play(Haptics::Pulse::MEDIUM_IMPACT);
    if (HasLandedWell()) {
        Hub()->m_SnowboardUnlockManager->TryIncreaseTrackedStat(eStats::DIAMOND_2_LAND_JUMPS, 1);
        m_UiReferences->m_Confetti->SetEnabled(true);
        m_CameraManager->SetFollowTarget(m_CurrentSnowboardModel);
    } else if (m_nAnglingRating == NOT_RATED) {
        cAudioManager::m_Instance->TryPlaySound(eSound::JUMP_CROWD_BOO_LOOP);
    }
    m_fPostLandingTime = m_Timer = m_RampAnimator->PlayLanded(HasLandedWell());

    // Both effects stay behind where the rider came down.
    TiltCharacter(0);
    StartTrail();
    DropContrail();
    DropTrail();
    cAudioManager::m_Instance->TryPlaySound(m_LandImpactSFX);
    m_RampGen->OnLand(m_CurrentSnowboardModel->Position().x);
}

void cJumpManager::UpdatePostLanding() {
    if (m_Timer <= 0)
        return SetState(JumpStage::EXITTING);
    CountDown();
    if (m_bAnglingSuccesful)
        ZoomInOnLanding();
}

void cJumpManager::EnterExitting() {
    DropTrail();
    m_Timer = m_ExitTime;
    m_CameraManager->DetatchTarget();
    Prefs::SetInt(cGlobalData::PREFS_KEY_JUMP_TUTORIAL_COMPLETE, 1);
    Prefs::Save();
}

void cJumpManager::UpdateExitting() {
    if (!CountDown())
        return;
    ShowReminderText(false);
    if (HasLandedWell())
        SetState(JumpStage::MENU_RESULT);
    else
        Fail(cRunData::eDeathType::LANDING);
}
