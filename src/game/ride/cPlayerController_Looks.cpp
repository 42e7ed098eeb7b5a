/*
 * Keeps the rider's model, board, clips, trailing effects, fire glow and lane marks in step with
 * the ride. UpdateCharacterModel replaces m_PlayerSetup, on which the board, flames, tint and
 * trail depend, and refreshes those that need it. Move drives the fire through UpdateFire, which
 * steps a wait and then a strength. Lane marks run on a countdown of their own, begun by
 * ShowLaneMarks and cut short by StopLaneMarks.
 */
#include "game/ride/cPlayerController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/course/cEffectsManager.h"
#include "game/course/cLanePathing.h"
#include "game/course/cMountainManager.h"
#include "game/course/cOnFirePFX.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/ride/RiderEquipment.h"
#include "game/ride/cPlayerSetup.h"
#include "game/ride/cScoreManager.h"

using namespace engine;
using eSound = cAudioManager::eSound;

namespace {

/// Turns a character, which is y-up and faces -x, into the rider's own axes.
constexpr Vec3 MODEL_ROTATION{0, 90, 90};
constexpr Vec3 TRAIL_POSITION_RIGHT{0.5f, -0.1f, 0.168f};
constexpr Vec3 TRAIL_POSITION_LEFT{0.5f, 0.05f, 0.168f};

constexpr float FULL_FIRE_TINT = 0.5f;
/// Strength lost in a second.
constexpr float FIRE_FADE_RATE = 3;

constexpr float LANE_MARK_WIDTH = 1.25f;
constexpr float LANE_MARK_LIFT = 0.01f;
constexpr float EDGE_SEARCH_DISTANCE = 15;
constexpr float OPEN_LANE_LENGTH = 30;

} // namespace

// Models

void cPlayerController::UpdateCharacterModel() {
    if (m_PlayerSetup) {
        // The trail and wake are started on the old model's m_SnowboardHolder, so they are let go
        // before that model is destroyed.
        DropTrail();
        DropGrind();
        DropWake();
        m_PlayerSetup->GetObject().Destroy();
        // Forgetting the code makes UpdateSnowboardModel hang a board on the new model even when
        // the equipped board is unchanged.
        m_nSnowboardID = NO_SNOWBOARD;
    }
    Object& model = m_CharacterManager->m_EquippedCharacter->m_CharacterModel.Instantiate(GetObject());
    KeepShadowAtLow(model);
    model.SetLocalPosition({0, 0, model.LocalPosition().z});
    model.SetLocalEuler(MODEL_ROTATION);
    m_PlayerSetup = model.Get<cPlayerSetup>();
    m_Animation = m_PlayerSetup->m_Animation;

    if (m_EffectsManager) {
        Object& flames = m_EffectsManager->m_OnFireEffect.Instantiate(m_PlayerSetup->m_BodyBone);
        flames.SetLocalPosition(Vec3(0));
        flames.SetLocalScale(Vec3(1));
        m_OnFireEffect = flames.Get<cOnFirePFX>();
    }
    m_CharacterMaterial = m_PlayerSetup->m_CharacterRenderer->OwnMaterial();
    UpdateSnowboardModel();
    UpdateSFX();
}

// The new code is stored as it is compared, so a repeated call with the same board does nothing.
void cPlayerController::UpdateSnowboardModel() {
    const int board = EquippedBoardCode();
    if (board == std::exchange(m_nSnowboardID, board))
        return;
    if (m_CurrentSnowboardModel)
        m_CurrentSnowboardModel->Destroy();
    m_CurrentSnowboardModel = HangEquippedBoard(*m_PlayerSetup);
}

void cPlayerController::UpdateSFX() {
    if (const auto sounds = GroundSounds::Of(m_MountainManager->m_CurrentTheme)) {
        m_BoardingLoopSFX = sounds->riding;
        m_LandImpactSFX = sounds->landing;
    }
}

// Clips

void cPlayerController::PlayThenIdle(std::string_view clip) {
    m_Animation->Play(clip);
    m_Animation->PlayQueued(ANIMATION_IDLE);
}

void cPlayerController::PlayLandingAnimation() {
    PlayThenIdle(ANIMATION_LANDED_2);
}

void cPlayerController::StandUpFromLanding() {
    if (m_Animation->IsPlaying(ANIMATION_LANDED_2))
        m_Animation->SetNormalisedTime(ANIMATION_IDLE, 0);
}

void cPlayerController::PlaySmallJumpAnimation() {
    PlayThenIdle(TRICK_ANIMATIONS[Random::Range(0, static_cast<int>(std::size(TRICK_ANIMATIONS)))]);
}

// Effects

Vec3 cPlayerController::TrailPosition() const {
    return IsPlayerMovingRight() ? TRAIL_POSITION_RIGHT : TRAIL_POSITION_LEFT;
}

void cPlayerController::StartTrail() {
    DropTrail();
    m_CharacterTrailEffect =
        m_EffectsManager->m_TrailEffects.StartNewEffect(m_PlayerSetup->m_SnowboardHolder, TrailPosition());
}

void cPlayerController::DropTrail() {
    if (const Ref<Object> trail = std::exchange(m_CharacterTrailEffect, nullptr))
        m_EffectsManager->m_TrailEffects.DropEffect(trail);
}

void cPlayerController::StartWake() {
    DropWake();
    m_CharacterWakeEffect = m_EffectsManager->m_WakeEffects.StartNewEffect(m_PlayerSetup->m_SnowboardHolder, Vec3(0));
}

// Detaches the wake instead of handing it to m_WakeEffects, so it no longer moves with the board.
void cPlayerController::DropWake() {
    if (const Ref<Object> wake = std::exchange(m_CharacterWakeEffect, nullptr))
        wake->SetParent(nullptr);
}

void cPlayerController::DropGrind() {
    if (const Ref<Object> sparks = std::exchange(m_CharacterGrindEffect, nullptr))
        m_EffectsManager->m_GrindEffects.DropEffect(sparks);
}

// Fire

void cPlayerController::UpdateFire() {
    // Move and SetSpeed cap the speed at exactly the maximum. At full speed off WALKABLE tiles, a
    // rider not yet on fire neither gains nor loses waiting time.
    if (m_fPlayerSpeed < m_fPlayerMaxSpeed)
        LetFireDie();
    else if (m_bOnFire || m_CurrentBasicPlayerTile == eBasicTileType::WALKABLE)
        BuildUpFire();
}

// The strength grows only once the wait is over, but the glow comes earlier: with a delay of 4,
// the look is 0 at 2 seconds left, 0.5 at 1 and 1 at the end.
void cPlayerController::BuildUpFire() {
    m_fOnFireTimer = std::max(0.0f, m_fOnFireTimer - Time::Delta());
    if (m_fOnFireTimer == 0) {
        m_fOnFireStrength = std::min(1.0f, m_fOnFireStrength + Time::Delta());
        if (!std::exchange(m_bOnFire, true)) {
            m_ScoreManager->m_bOnFire = true;
            if (m_OnFireEffect)
                m_OnFireEffect->SetActivity(true);
            cAudioManager::m_Instance->TryPlaySound(eSound::ON_FIRE_LOOP);
        }
    }
    // The glow comes on during the second half of the wait.
    SetFireLook(InverseLerp(m_fOnFireDelay / 2, 0, m_fOnFireTimer));
}

void cPlayerController::LetFireDie() {
    // Read before the flag and strength change, so that PutOutFlames runs on the frame when the
    // strength reaches 0 and not on later ones.
    const bool burning = m_bOnFire || m_fOnFireStrength > 0;
    m_fOnFireTimer = m_fOnFireDelay;
    if (std::exchange(m_bOnFire, false))
        m_ScoreManager->m_bOnFire = false;
    // From full strength the fade takes a third of a second.
    m_fOnFireStrength = std::max(0.0f, m_fOnFireStrength - FIRE_FADE_RATE * Time::Delta());
    if (burning && m_fOnFireStrength == 0)
        PutOutFlames();
    SetFireLook(m_fOnFireStrength);
}

// Clears strength, tint, flames and sound, but leaves m_bOnFire, the timer and the score manager's
// flag as they are.
void cPlayerController::ResetFireLook() {
    m_fOnFireStrength = 0;
    SetFireLook(0);
    PutOutFlames();
}

void cPlayerController::PutOutFlames() {
    if (m_OnFireEffect)
        m_OnFireEffect->SetActivity(false);
    cAudioManager::m_Instance->StopSound(eSound::ON_FIRE_LOOP, true);
}

void cPlayerController::SetFireLook(float look) {
    if (m_CharacterMaterial)
        m_CharacterMaterial->SetFloat(m_MaterialTintAmountID, FULL_FIRE_TINT * look);
}

// Lane marks

void cPlayerController::ShowLaneMarks() {
    m_fPathingRaycastTimer = m_fPathingRaycastTime;
    LayLaneMarksOnSnow();
}

void cPlayerController::UpdateLaneMarks() {
    if (m_fPathingRaycastTimer <= 0)
        return;
    m_fPathingRaycastTimer -= Time::Delta();
    // Goes from 0 to 1 as the countdown runs out: with a time of 2 and 1.5 left it is 0.25.
    const float faded = InverseLerp(m_fPathingRaycastTime, 0, m_fPathingRaycastTimer);
    m_LanePathing_1->SetLanePathing(faded);
    m_LanePathing_2->SetLanePathing(faded);
    LayLaneMarksOnSnow();
    PlaceLaneMark(*m_LanePathingTransform_1, 1);
    PlaceLaneMark(*m_LanePathingTransform_2, -1);
}

void cPlayerController::LayLaneMarksOnSnow() {
    // Local z is the rider's up, so taking away the rider's height holds the marks at 0.01: for a
    // rider at height 1 they sit at local z -0.99.
    m_LanePathingParent->SetLocalPosition({0, 0, LANE_MARK_LIFT - m_TargetPlayerPosition.y});
}

// Stretches a mark from the rider to the edge object ahead, or behind for a sign of -1. Its centre
// goes half way, so an edge 10 behind gives z -5 and length 10. With no edge within 15, the mark
// is 30 long.
void cPlayerController::PlaceLaneMark(Object& mark, float sign) const {
    const Ray ray{GetObject().Position(), m_PlayerDirection * sign};
    const auto edge = Raycast(ray, EDGE_SEARCH_DISTANCE, Layers::MaskOf(EDGE_LAYER));
    const float length = edge ? glm::distance(ray.origin, edge->object->Position()) : OPEN_LANE_LENGTH;
    mark.SetLocalPosition({0, 0, sign * length / 2});
    mark.SetLocalScale({LANE_MARK_WIDTH, length, 0});
}

void cPlayerController::StopLaneMarks() {
    m_fPathingRaycastTimer = 0;
    m_LanePathing_1->SetLanePathing(1);
    m_LanePathing_2->SetLanePathing(1);
}
