#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "game/course/cShuffleBag.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cCameraManager.h"
#include "game/ride/cRunData.h"
#include "ui/cPage.h"
#include "ui/cSpeedString.h"

#include <cstdint>
#include <string>
#include <string_view>

class cAngleMeter;
class cInGameItemCollect;
class cRampAnimator;
class cRampGeneration;
class cSuperJumpUiReferences;

namespace engine {
class Animator;
}

/// The super jump that ends every stage, as a machine of steps: a tap on the ramp rates the take-off, swipes in the
/// air are tricks, and a tap on the sinking needle decides the landing. A player's first jump is guided by three
/// cards. The rider travels towards -x, and its distance is |x|.
///
/// It shares its object with `cRampGeneration`, `cAngleMeter` and `cRampAnimator`. That object is active at load,
/// and afterwards only from `START` until `Terminate`.
class cJumpManager final : public engine::Component {
public:
    enum class JumpStage : std::uint8_t {
        START,
        INTRO,
        /// Down the runway and up the ramp.
        MOVING,
        JUMP_SUCCESS,
        JUMP_FAILED,
        STUNTING,
        TRANS_TO_ANGLING,
        /// The descent, with the angle meter.
        ANGLING,
        LANDING,
        POST_LANDING,
        EXITTING,
        MENU_RESULT,
        MENU_FAILED,
        MENU_LOCKERS,
        FINISHED,
    };
    enum class eJumpRating : std::uint8_t { FAILED, GOOD, BETTER, BEST };
    enum class eSwipeDirection : std::uint8_t { UP, DOWN, LEFT, RIGHT, UNSET };

    /// A tap is rated, and the ramp filled, this far ahead of the rider: at the board's nose.
    static constexpr float m_fRampProgressOffset = 0.25f;
    /// A tap still counts this far beyond the ramp's end.
    static constexpr float RAMP_OVERRUN = 0.5f;

    /// The step's entry still sees the previous step in `m_State`.
    void SetState(JumpStage newState);
    /// Hides the jump's pages and scenery, gives the camera back and deactivates the object.
    void Terminate();

    bool IsBoarderAlive() const { return m_bBoarderAlive; }
    engine::Ref<cRampGeneration> GetRampGeneration() const { return m_RampGen; }
    void SetInputDelay(float seconds) { m_nInputDisabledTimer = seconds; }

    /// Puts the rider at the start of the runway. Its models are made anew only when the equipment has changed.
    void SpawnPlayer();
    void UpdateSnowboardModel();
    /// Rebuilds the scenery after a change of theme.
    void RemoveAndRegenerate();

    // Set in the scene: times in seconds

    float m_FlyOffTime = 1;
    float m_StuntTime = 2;
    float m_TransToAnlingTime = 1;
    /// Replaced at every spawn by the stage's landing time.
    float m_AnglingTime = 2;
    float m_LandedFollowTime = 2;
    float m_ExitTime = 2;
    float m_fAngleMeterInputDelay = 1;
    /// Between a cheer and its score.
    float m_fScoreDelay = 0.5f;

    // Set in the scene: rules and pages

    /// Screen pixels.
    float m_fMinimumSwipeDistanceToTrick = 200;
    int m_FailedJumpTrickCount = 0;
    int m_OkayJumpTrickCount = 1;
    int m_NiceJumpTrickCount = 2;
    int m_AwesomeJumpTrickCount = 3;
    /// Has the game count all tapes as collected.
    bool m_bCheatEnoughTapes = false;
    cPage::ePage m_ResultPage = cPage::ePage::GAME_STAGE_RESULT;
    cPage::ePage m_FailedPage = cPage::ePage::GAME_RESULT;
    cPage::ePage m_LockersPage = cPage::ePage::LOCKER_SCREEN;

    // Set in the scene: the rider

    engine::Vec3 m_Forward{-1, 0, 0};
    /// Carries the character and the camera's anchors.
    engine::Ref<engine::Object> m_Snowboarder;
    float m_BoarderSpawnDistance = -5;
    float m_BoarderStartSpeed = 3;
    /// Degrees of tilt for each degree of the needle.
    float m_AnglingCharRotionStrength = 0.33f;
    /// The share of the descent made, over its time.
    engine::Curve m_LandingAccelerationCurve;

    // Set in the scene: the camera

    engine::Ref<cCameraManager> m_CameraManager;
    float m_CameraStartFollowDistance = 5;
    float m_StartOrthoSize = 6;
    float m_StuntOrthoSize = 2;
    float m_AnglingOrthoSize = 2;
    float m_LandedOrthoSize = 4;
    engine::Ref<engine::Object> m_DefaultCameraTransform;
    engine::Ref<engine::Object> m_StuntingCameraTransform;
    engine::Ref<engine::Object> m_AnglingCameraTransform;
    engine::Curve m_ZoomCurveToStunt;
    engine::Curve m_MoveCurveToStunt;
    engine::Curve m_ZoomCurveToAngling;
    engine::Curve m_MoveCurveToAngling;
    engine::Curve m_ZoomCurveToDefault;
    engine::Curve m_MoveCurveToDefault;
    engine::Curve m_LandedZoomCurve;

    // Written by others

    engine::Ref<cSuperJumpUiReferences> m_UiReferences;
    engine::Ref<cInGameItemCollect> m_ItemCollection;
    /// Counts down on unscaled time. Taps and swipes count only while it is below 0.
    float m_nInputDisabledTimer = 0;
    /// False from a failed take-off or landing until a continue or the next jump.
    bool m_bBoarderAlive = false;

    // Read by others

    JumpStage m_State = JumpStage::START;
    /// What is left of the step.
    float m_Timer = 0;
    float m_DistanceTravelled = 0;
    float m_BoarderSpeed = 0;
    eJumpRating m_JumpRating = eJumpRating::FAILED;
    /// Tricks still allowed.
    int m_nTotalTricks = 0;
    bool m_bAnglingAttemptUsed = false;
    /// The step's tutorial card is still to come; until then the step takes no input.
    bool m_bDoTutorial = false;

private:
    static constexpr int NO_SNOWBOARD = -2;
    static constexpr int NOT_RATED = -1;

    // The machine: cJumpManager.cpp
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void SafeInitialize();
    void EnterStep(JumpStage step);
    void UpdateStep();
    void UpdateGlowTiles();
    /// Counts the step's timer down, and says whether it has run out.
    bool CountDown();
    float StepProgress(float duration) const { return duration > 0 ? 1 - m_Timer / duration : 1; }
    void Fail(cRunData::eDeathType deathType);
    static bool IsTutorialPending();

    // From the runway to the take-off: cJumpManager_TakeOff.cpp
    void EnterStart();
    void UpdateIntro();
    void EnterMoving();
    void UpdateMoving();
    void ClimbRamp();
    void RateTakeOff();
    eJumpRating GetSuperJumpRampRating(float distance) const;
    void LeaveRamp();
    void EnterJumpSuccess();
    void UpdateJumpSuccess();
    void EnterJumpFailed();
    void UpdateJumpFailed();

    // From the tricks to the landing: cJumpManager_Flight.cpp
    void EnterStunting();
    void UpdateStunting();
    void PerformTrick(eSwipeDirection direction);
    void EnterTransToAngling();
    void UpdateTransToAngling();
    void EnterAngling();
    void UpdateAngling();
    void ReadNeedle();
    void MissLanding();
    void TouchDown();
    void EnterPostLanding();
    void UpdatePostLanding();
    void EnterExitting();
    void UpdateExitting();
    bool HasLandedWell() const { return m_bAnglingSuccesful && m_JumpRating != eJumpRating::FAILED; }

    // The player's touches, and the texts that answer them: cJumpManager_Feedback.cpp
    bool IsInputTapDown() const;
    void TrackSwipeStart();
    eSwipeDirection IsValidTrickSwipeInput();
    void LoadTexts();
    void ClearFeedback();
    void PutAwaySwipeHint();
    /// Closes the first jump's card that waited for the touch just taken. The cards take no touch of their own.
    void PutAwayTutorialCard();
    void SetPopupText(const std::string& text, int score = 0);
    void UpdateScoreDelay();
    void ShowReminderText(bool active, const std::string& message = {});
    std::string GetPositiveCheer();
    std::string GetNegativeCheer();
    void CollectTape();

    // The rider and the camera: cJumpManager_Rider.cpp
    void ReplaceCharacterModel();
    void AnimateNewCharacter();
    void ProcessSnowboarderMovement(float accelerationMul);
    void MoveRider(engine::Vec3 velocity);
    void SetRiderHeight(float height);
    float RiderX() const;
    void FaceForward();
    void TiltCharacter(float degrees);
    void UpdateEffects();
    void StartTrail();
    void DropTrail();
    void DropSpeedline();
    void DropContrail();
    void UpdateSFX();
    void SetupCamera();
    void AdjustCameraToState(JumpStage step);
    void BlendCamera(cCameraManager::eCameraState view, float time, const engine::Object& fromAnchor);
    void ZoomInOnLanding();

    engine::Ref<cRampGeneration> m_RampGen;
    engine::Ref<cAngleMeter> m_AngleMeter;
    engine::Ref<cRampAnimator> m_RampAnimator;

    bool m_StartedRamping = false;
    engine::Vec2 m_TrickSwipeStart{0};
    engine::Vec2 m_TrickSwipeEnd{0};
    /// The finger that is down has been seen, and its start noted.
    bool m_bTouchSeen = false;
    bool m_bAnglingSuccesful = false;
    /// The meter's reading at the landing tap.
    int m_nAnglingRating = NOT_RATED;
    /// A missed landing has been booed already.
    bool m_bGaveAnglingTip = false;
    float m_AnglingStartHeight = 0;
    float m_AnglingEndHeight = 0;
    float m_fPostLandingTime = 0;

    std::string m_GoodJumpMessage = "Good";
    std::string m_BetterJumpMessage = "Nice";
    std::string m_BestJumpMessage = "Awesome!";
    cShuffleBag<std::string> m_JumpFeedback_Cheers;
    cShuffleBag<std::string> m_JumpFeedback_Boos;
    float m_fScoreDelayTimer = 0;
    cSpeedString m_SpeedString{64};

    engine::Ref<engine::Object> m_Character;
    engine::Ref<engine::Animator> m_BoarderAnimation;
    std::string m_BoarderStoreItemID;
    int m_nSnowboardID = NO_SNOWBOARD;
    engine::Ref<engine::Object> m_CurrentSnowboardModel;
    float m_Acceleration = 0.1f;
    /// The direction of the flight off the ramp.
    engine::Vec3 m_BoarderForward{0};
    engine::Ref<engine::Object> m_SpeedlineEffect;
    engine::Ref<engine::Object> m_ContrailEffect;
    engine::Ref<engine::Object> m_TrailEffect;
    cAudioManager::eSound m_LandImpactSFX = cAudioManager::eSound::DROP_OFF_IMPACT_SNOW;
};
