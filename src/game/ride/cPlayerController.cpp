/*
 * Runs the course rider's states, from standing at the start to riding, crashing and continuing.
 * SetPlayerState does the work of entering a state and then records it; OnUpdate rides while
 * PLAYING and times the countdown and the crash. OnCreate and OnStart gather what the states need
 * before the first one is entered. A new stage and a continue both go through StandOnTile, which
 * clears whatever motion was under way.
 */
#include "game/ride/cPlayerController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "engine/render/Material.h"
#include "game/course/cLanePathing.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cDifficultyManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cInputManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"

using namespace engine;

namespace {

// Seconds, loaded into m_fStateTimer on entering the state.
constexpr float COUNTDOWN_TIME = 1;
constexpr float CRASH_TIME = 2;

// The bags hold views and not copies of the names, so the text must outlive them, as the string
// literals given here do.
void Fill(cShuffleBag<std::string_view>& bag, std::initializer_list<std::string_view> clips) {
    for (const std::string_view clip : clips)
        bag.Add(clip);
}

} // namespace

void cPlayerController::OnCreate() {
    Hub()->m_GameManager->m_PlayerController = this;
    RegisterForTweakablesUpdate();
    FillAnimationBags();
    m_MaterialTintAmountID = PropertyId("_tint_amount");
    m_LanePathing_1 = m_LanePathingTransform_1->Get<cLanePathing>();
    m_LanePathing_2 = m_LanePathingTransform_2->Get<cLanePathing>();
}

void cPlayerController::FillAnimationBags() {
    // The tricks are an array, which does not convert to the initializer list that Fill takes,
    // hence a loop of their own.
    for (const std::string_view trick : TRICK_ANIMATIONS)
        m_RandomTrickAnimation.Add(trick);
    Fill(m_RandomLandedAnimation, {ANIMATION_LANDED_1, ANIMATION_LANDED_2, ANIMATION_LANDED_3});
    Fill(m_RandomBoardslideAnimation,
         {ANIMATION_BOARDSLIDE_1, ANIMATION_BOARDSLIDE_2, ANIMATION_BOARDSLIDE_3, ANIMATION_BOARDSLIDE_4});
    Fill(m_RandomCrashSolidObjectAnimation, {ANIMATION_CRASH_SOLIDOBJECT_1, ANIMATION_CRASH_SOLIDOBJECT_2,
                                             ANIMATION_CRASH_SOLIDOBJECT_3, ANIMATION_CRASH_SOLIDOBJECT_4});
    Fill(m_RandomLeftTurnAnimtion, {ANIMATION_LEFTTURN_1, ANIMATION_LEFTTURN_2});
    Fill(m_RandomRightTurnAnimation, {ANIMATION_RIGHTTURN_1, ANIMATION_RIGHTTURN_2});
}

void cPlayerController::OnStart() {
    Hub()->m_InputManager->RegisterInputReceiver(this, true);
    // ResetToStart reads m_MountainManager, so the managers are fetched before the state is set
    // below.
    m_MountainManager = Hub()->m_MountainManager;
    m_CharacterManager = Hub()->m_CharacterManager;
    m_ScoreManager = Hub()->m_ScoreManager;
    m_EffectsManager = Hub()->m_EffectsManager;
    UpdateCharacterModel();
    // Must be taken before the first state is entered, since StandOnTile puts the rider at this
    // height. IsOnGround later compares with it exactly.
    m_fPlayerGroundPosition_Y = GetObject().LocalPosition().y;
    SetPlayerState(ePlayerState::INITIALISING);
}

void cPlayerController::RegisterForTweakablesUpdate() {
    Hub()->m_TweakablesManager->RegisterForTweakablesUpdate(this);
}

// The rider keeps copies, so a changed value reaches it only when this is called.
void cPlayerController::UpdateTweakables() {
    m_fDirectionChangeSpeedChange = Hub()->m_TweakablesManager->m_DirectionSpeedChange;
    m_fRampSpeedChange = Hub()->m_TweakablesManager->m_RampSpeedChange;
}

// The new state is recorded last, so code called while it is being entered still sees the old one.
void cPlayerController::SetPlayerState(ePlayerState newState) {
    Log::Info("PlayerState ({} -> {})", EnumName(m_PlayerState), EnumName(newState));
    ResetFireLook();
    switch (newState) {
    case ePlayerState::INITIALISING:
        ResetToStart();
        SetPlayerState(ePlayerState::INITIALISED);
        // The nested call has already recorded INITIALISED. Breaking out instead would write
        // INITIALISING over it.
        return;
    case ePlayerState::INITIALISED:
        break;
    case ePlayerState::COUNTDOWN_TO_BEGIN:
        m_fStateTimer = COUNTDOWN_TIME;
        break;
    case ePlayerState::PLAYING:
        StartTrail();
        cAudioManager::m_Instance->TryPlaySound(m_BoardingLoopSFX);
        break;
    case ePlayerState::LEVEL_COMPLETE:
        DropTrail();
        break;
    case ePlayerState::DEATH:
        Fall();
        break;
    case ePlayerState::WAITING_AFTER_DEATH:
        Hub()->m_GameManager->StartState(cGameManager::eState::LEVEL_MOUNTAINFAILURE);
        break;
    case ePlayerState::CONTINUE:
        ResetForContinue();
        break;
    }
    m_PlayerState = newState;
}

void cPlayerController::OnUpdate() {
    // Holds the timers as well as the movement, so a countdown or a crash also waits while the
    // lock is on.
    if (m_bLockUpdate)
        return;
    if (m_PlayerState == ePlayerState::PLAYING) {
        Rotate();
        Move();
        AlignPositionToLane();
        CheckPosition();
        UpdateLaneMarks();
    } else if (m_PlayerState == ePlayerState::COUNTDOWN_TO_BEGIN && CountDownState()) {
        Hub()->m_GameManager->StartState(cGameManager::eState::PLAYING);
        SetPlayerState(ePlayerState::PLAYING);
    } else if (m_PlayerState == ePlayerState::DEATH && CountDownState()) {
        SetPlayerState(ePlayerState::WAITING_AFTER_DEATH);
    }
}

// Takes this frame off the timer and tells whether it has run out. The clamp makes the comparison
// with zero exact: 0.01 less a frame of 0.02 gives 0. Each call takes time off, so OnUpdate tests
// the state first and calls it only in a timed one.
bool cPlayerController::CountDownState() {
    m_fStateTimer = std::max(0.0f, m_fStateTimer - Time::Delta());
    return m_fStateTimer == 0;
}

void cPlayerController::ResetToStart() {
    DropTrail();
    m_PlayerDirection = m_PlayerDirection_Right;
    Hub()->m_DifficultyManager->GetPlayerSpeedValues(m_fPlayerMaxSpeed, m_fPlayerAcceleration);
    m_fSpeedRotationMultiplier = 1;
    // Both angles are set to match the direction, so no turn is left pending from the last stage.
    // StandOnTile faces the rider by the target angle.
    m_fPlayerDirectionAngle = m_fTargetPlayerDirectionAngle = ANGLE_RIGHT;
    m_fRotationTimer = 0;

    // An off-piste size of 3 puts the rider on tile (4, 4).
    const auto start = static_cast<float>(m_MountainManager->m_OffPisteSize + 1);
    StandOnTile(start, start);
}

// Puts the rider back on the last tile recorded for it. Unlike ResetToStart it leaves the
// direction and the target angle alone, so a turn begun before the crash is still to be followed.
void cPlayerController::ResetForContinue() {
    StandOnTile(m_CurrentPlayerTilePosition.x, m_CurrentPlayerTilePosition.z);
    // Time stands still for the countdown, so a fade would leave the rider lying where it fell.
    m_Animation->Rewind();
}

void cPlayerController::StandOnTile(float x, float z) {
    StopLaneMarks();
    StopGrinding();
    m_TargetPlayerPosition = {x, m_fPlayerGroundPosition_Y, z};
    GetObject().SetLocalPosition(m_TargetPlayerPosition);
    Face(m_fTargetPlayerDirectionAngle);
    m_fPlayerSpeed = 0;
    m_bAdjustingToLanePosition = false;
    m_CurrentPlayerTile = eTileType::GROUND;
    // Forgets the rail or obstacle that the rider was on. With the height profile cleared too,
    // IsCarried is false and the rider can be steered again.
    m_CurrentBasicPlayerTile = m_PreviousBasicPlayerTile = eBasicTileType::WALKABLE;
    m_CurrentYPosAnimationCurve = nullptr;
    m_Animation->Play(ANIMATION_IDLE);
    m_bLockUpdate = false;
}

// Ends the ride's effects and sounds and starts the crash timer. The speed is left as it is:
// OnUpdate moves the rider only while PLAYING, and StandOnTile sets it to zero later.
void cPlayerController::Fall() {
    DropTrail();
    StopGrinding();
    DropWake();
    StopLaneMarks();
    cAudioManager::m_Instance->StopSound(m_BoardingLoopSFX, false);
    Haptics::Play(Haptics::Pulse::HEAVY_IMPACT);
    m_fStateTimer = CRASH_TIME;
}
