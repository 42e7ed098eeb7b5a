/*
 * Decides what entering or leaving a tile does to the rider: scoring, grinding, taking off,
 * landing or crashing. EnterNewTile calls LeavePreviousTile and then ReactToTile, which crashes
 * the rider if a rail or ramp can't be ridden. Upramps, ramps, drops and rail ends set a height
 * curve, which Move follows through FollowHeightProfile until its length is used up and Land
 * clears it. Take-off stops the trail and riding loop, and landing on a walkable tile starts them
 * again.
 */
#include "game/ride/cPlayerController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/Haptics.h"
#include "game/course/cEffectsManager.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/TilePieces.h"
#include "game/ride/cScoreManager.h"

using namespace engine;
using eScoreType = cScoreManager::eScoreType;
using eSound = cAudioManager::eSound;

namespace {

constexpr float STEPDOWN_SLIDE_TIME = 0.4f;
/// From this height up the rider clears a skier or a sledger.
constexpr float MOVER_HEIGHT = 1;

bool IsPit(eTileType tile) {
    return tile == eTileType::HOLE || tile == eTileType::GROUND_CRUMBLING;
}

bool IsMover(eDynamicTileType type) {
    return type == eDynamicTileType::SLEDGER || type == eDynamicTileType::SKIER;
}

float AngleOf(Vec3 direction) {
    return direction == cPlayerController::m_PlayerDirection_Right ? cPlayerController::ANGLE_RIGHT
                                                                   : cPlayerController::ANGLE_LEFT;
}

} // namespace

void cPlayerController::LeavePreviousTile() {
    if (m_PreviousBasicPlayerTile == eBasicTileType::STEPDOWN) {
        // Below a drop the course goes on one lane over.
        m_TargetPlayerPosition += OtherDirection();
        // The target has just moved a whole tile across, so the slide starts from share 0.
        StartLaneSlide(STEPDOWN_SLIDE_TIME, 0);
        m_Animation->Play(m_RandomTrickAnimation.GetNext());
    } else if (m_PreviousBasicPlayerTile == eBasicTileType::RAMP) {
        m_Animation->Play(m_RandomTrickAnimation.GetNext());
    } else if (m_PreviousBasicPlayerTile == eBasicTileType::GRIND_RAIL && !IsOnRail()) {
        JumpOffRail();
    }
}

// Returns false only for a rail or ramp that can't be ridden, and EnterNewTile then skips the
// triggers. A crash into an obstacle, gate or mover still returns true.
bool cPlayerController::ReactToTile() {
    bool ridden = true;
    switch (m_CurrentBasicPlayerTile) {
    case eBasicTileType::WALKABLE:
        CrossWalkableTile();
        break;
    case eBasicTileType::STATIC_OBSTACLE:
    case eBasicTileType::GATE:
        if (IsOnGround())
            HitObstacle();
        break;
    case eBasicTileType::GRIND_RAIL:
        ridden = RideRail();
        break;
    case eBasicTileType::RAMP:
        ridden = TakeRamp();
        break;
    case eBasicTileType::STEPDOWN:
        TakeStepdown();
        break;
    default:
        break;
    }
    if (!ridden)
        HitObstacle();
    return ridden;
}

// Less than 1 above the ground the rider hits the mover, but crashes only when on the ground. From
// 1 up the mover is cleared, without the score for an empty tile.
void cPlayerController::CrossWalkableTile() {
    const eDynamicTileType mover = m_MountainManager->GetDynamicTileTypeAtPlayerPosition();
    if (!IsMover(mover)) {
        m_ScoreManager->ScoringTileEntered(eScoreType::EMPTY_TILE);
    } else if (m_TargetPlayerPosition.y < m_fPlayerGroundPosition_Y + MOVER_HEIGHT) {
        m_MountainManager->HitEnemyAtPlayerPosition();
        if (IsOnGround())
            HitObstacle(mover);
    }
}

bool cPlayerController::IsRidingAlongPiece() const {
    return Vec3(cMountainManager::EntryDirection(m_CurrentPlayerTile)) == m_PlayerDirection;
}

bool cPlayerController::RideRail() {
    Haptics::Play(Haptics::Pulse::LIGHT_IMPACT);
    if (IsRailUpramp(m_CurrentPlayerTile))
        return MountRail();
    // A rail met from the ground without its upramp is a crash, while one met from the air or from
    // another rail can be ridden.
    if (m_PreviousBasicPlayerTile != eBasicTileType::GRIND_RAIL && IsOnGround())
        return false;

    const bool tall = IsTallPiece(m_CurrentPlayerTile);
    const float top = m_fPlayerGroundPosition_Y +
                      (tall ? m_MountainManager->m_fTallGrindrailHeight : m_MountainManager->m_fLowGrindrailHeight);
    // A rider below the top is lifted onto it and the curve is dropped, or Move would overwrite
    // the height on the next frame. A rider still above the top goes on following the curve.
    if (m_TargetPlayerPosition.y < top) {
        m_TargetPlayerPosition.y = top;
        m_CurrentYPosAnimationCurve = nullptr;
        if (tall)
            StartGrinding();
    }
    // A bent rail steers by itself: the target angle is set here, and the direction follows at the
    // tile's centre.
    const Point3 exit = cMountainManager::ExitDirection(m_CurrentPlayerTile);
    if (exit != cMountainManager::EntryDirection(m_CurrentPlayerTile))
        TurnTo(AngleOf(Vec3(exit)));
    m_bLowGrindrail = !tall;
    m_ScoreManager->ScoringTileEntered(tall ? eScoreType::GRINDRAIL_HIGH : eScoreType::GRINDRAIL_LOW);
    return true;
}

bool cPlayerController::MountRail() {
    if (!IsRidingAlongPiece())
        return false;
    StartHeightProfile(m_MountainManager->m_GrindrailUprampAnimationCurve, m_MountainManager->m_fLowGrindrailHeight,
                       UPRAMP_LENGTH);
    // Calls off a turn that was begun but not yet made, by facing the direction of travel again.
    TurnTo(AngleOf(m_PlayerDirection));
    DropTrail();
    cAudioManager::m_Instance->StopSound(m_BoardingLoopSFX, false);
    StartGrinding();
    // Rotate leaves the multiplier alone on a rail, so a value lowered by a half-made turn would
    // otherwise last for the whole ride along it.
    m_fSpeedRotationMultiplier = 1;
    m_bLowGrindrail = true;
    m_ScoreManager->ScoringTileEntered(eScoreType::GRINDRAIL_LOW);
    return true;
}

void cPlayerController::StartGrinding() {
    // One rail can lead straight onto another.
    StopGrinding();
    m_CurrentBoardslideClip = m_RandomBoardslideAnimation.GetNext();
    m_Animation->Play(m_CurrentBoardslideClip);
    m_CharacterGrindEffect = m_EffectsManager->m_GrindEffects.StartNewEffect(GetObject(), Vec3(0));
    cAudioManager::m_Instance->TryPlaySound(eSound::GRIND_RAIL_LOOP);
}

void cPlayerController::StopGrinding() {
    m_CurrentBoardslideClip = {};
    DropGrind();
    cAudioManager::m_Instance->StopSound(eSound::GRIND_RAIL_LOOP, false);
}

// m_bLowGrindrail remembers the rail's height, since the current tile is no longer the rail. The
// landing clip is named after the slide, as "spin" would give "spin_land", so it is played before
// StopGrinding clears the name. An empty name plays nothing.
void cPlayerController::JumpOffRail() {
    const cMountainManager& course = *m_MountainManager;
    StartHeightProfile(course.m_GrindrailJumpOffAnimationCurve,
                       m_bLowGrindrail ? course.m_fLowGrindrailHeight : course.m_fTallGrindrailHeight, JUMP_OFF_LENGTH);
    if (!m_CurrentBoardslideClip.empty())
        m_Animation->Play(std::string(m_CurrentBoardslideClip) + "_land");
    StopGrinding();
    ++Hub()->m_GameManager->m_LevelData->m_nLevelGrindrails;
}

bool cPlayerController::TakeRamp() {
    if (!IsRidingAlongPiece())
        return false;
    const cMountainManager& course = *m_MountainManager;
    Launch(course.m_MiniRampAnimationCurve,
           IsTallPiece(m_CurrentPlayerTile) ? course.m_fMiniRampTallHeight : course.m_fMiniRampHeight, RAMP_LENGTH);
    m_ScoreManager->ScoringTileEntered(eScoreType::RAMP);
    ++Hub()->m_GameManager->m_LevelData->m_nLevelRamps;
    m_fPlayerSpeed = std::min(m_fPlayerMaxSpeed, m_fPlayerSpeed + m_fRampSpeedChange);
    return true;
}

void cPlayerController::TakeStepdown() {
    Launch(m_MountainManager->m_StepdownAnimationCurve, m_MountainManager->m_fStepdownHeight, STEPDOWN_LENGTH);
    m_ScoreManager->ScoringTileEntered(eScoreType::STAGE_COMPLETE);
    // The row for the lane that the rider is about to move over by.
    m_MountainManager->GenerateNewRow(Point3(OtherDirection()));
    StopLaneMarks();
}

void cPlayerController::Launch(const Curve& curve, float height, float length) {
    TurnTo(AngleOf(m_PlayerDirection));
    StartHeightProfile(curve, height, length);
    m_Animation->Play(ANIMATION_MINIRAMP_ASCEND);
    DropTrail();
    cAudioManager::m_Instance->StopSound(m_BoardingLoopSFX, false);
    cAudioManager::m_Instance->TryPlaySound(eSound::RAMP);
    Haptics::Play(Haptics::Pulse::FAILURE);
}

// Keeps the curve's address, so the curve must outlive the flight; Land also tells a drop from
// other flights by that address. The flight is measured from the tile's near edge: for tile 7 and
// a direction of +1 it starts at 6.5.
void cPlayerController::StartHeightProfile(const Curve& curve, float height, float length) {
    m_CurrentYPosAnimationCurve = &curve;
    m_fCurrentCurveNormalisedHeight = height;
    m_fYPosAnimationCurveDistance = length;
    m_YPosAnimationCurveStartPosition = m_CurrentPlayerTilePosition - m_PlayerDirection * 0.5f;
}

bool cPlayerController::FollowHeightProfile(Vec3 position) {
    // The distance is in tiles and grows only when travel runs up the axis. From 6.5, a position
    // of 8 reads the curve at 1.5; a value of 0.5 there and a height of 2 put the rider 1 above
    // the ground.
    const float distance = position[TravelAxis()] - m_YPosAnimationCurveStartPosition[TravelAxis()];
    m_TargetPlayerPosition.y =
        m_fPlayerGroundPosition_Y + m_fCurrentCurveNormalisedHeight * m_CurrentYPosAnimationCurve->Evaluate(distance);
    return distance >= m_fYPosAnimationCurveDistance;
}

void cPlayerController::Land() {
    if (m_CurrentYPosAnimationCurve == &m_MountainManager->m_StepdownAnimationCurve)
        m_MountainManager->PlayerLandedFollowingStageDrop();
    m_CurrentYPosAnimationCurve = nullptr;
    // A flight that ends over another kind of tile starts neither the trail nor the riding loop.
    if (m_CurrentBasicPlayerTile == eBasicTileType::WALKABLE) {
        PlayThenIdle(m_RandomLandedAnimation.GetNext());
        StartTrail();
        cAudioManager::m_Instance->TryPlaySound(m_LandImpactSFX);
        cAudioManager::m_Instance->TryPlaySound(m_BoardingLoopSFX);
        m_EffectsManager->m_LandingEffects.DropNewEffect(GetObject().Position());
    }
    Haptics::Play(Haptics::Pulse::MEDIUM_IMPACT);
}

void cPlayerController::HitObstacle() {
    if (!CanCrash())
        return;
    // The step really taken is used, since CheckTileZone may already have changed
    // m_PlayerDirection. Coming from tile 4 into tile 5, the rider is put back at 4.5, on the
    // ground at the obstacle's edge.
    const Vec3 step = m_CurrentPlayerTilePosition - m_PreviousPlayerTilePosition;
    GetObject().SetLocalPosition(m_CurrentPlayerTilePosition + UP * m_fPlayerGroundPosition_Y - step * 0.5f);
    Face(AngleOf(step));
    PlayCrash();
    m_EffectsManager->PlayImpactEffect(m_CurrentPlayerTile, m_CurrentBasicPlayerTile, GetObject().Position());
    SetPlayerState(ePlayerState::DEATH);
}

// A snowball has its own clip, and other tiles that aren't pits share the solid ones. For a pit
// the tile beyond decides: a second pit gives one fixed clip, otherwise one of two is drawn at
// random.
void cPlayerController::PlayCrash() {
    const auto play = [this](std::string_view clip, eSound sound) {
        m_Animation->Play(clip);
        cAudioManager::m_Instance->TryPlaySound(sound);
    };
    const Point3 beyond(m_CurrentPlayerTilePosition + m_PlayerDirection);

    if (m_CurrentPlayerTile == eTileType::SNOWBALL)
        play(ANIMATION_CRASH_SNOWBALL_1, eSound::HAZARD_HIT);
    else if (!IsPit(m_CurrentPlayerTile))
        play(m_RandomCrashSolidObjectAnimation.GetNext(), eSound::HAZARD_HIT);
    else if (IsPit(m_MountainManager->GetTileTypeAtWorldPosition(beyond)))
        play(ANIMATION_CRASH_HOLE_3, eSound::HAZARD_HOLE);
    else if (Random::Range(1, 3) == 1)
        play(ANIMATION_CRASH_HOLE_1, eSound::HAZARD_HOLE);
    else
        play(ANIMATION_CRASH_HOLE_2, eSound::HAZARD_HIT);
}

// Unlike the overload for fixed tiles, this leaves the rider in place and plays no impact effect.
void cPlayerController::HitObstacle(eDynamicTileType type) {
    if (!CanCrash())
        return;
    if (IsMover(type)) {
        cAudioManager::m_Instance->TryPlaySound(eSound::HAZARD_SKIER_HIT_01);
        m_Animation->Play(ANIMATION_CRASH_PEDESTRIAN);
    }
    SetPlayerState(ePlayerState::DEATH);
}
