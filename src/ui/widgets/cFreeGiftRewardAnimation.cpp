/*
 * Runs a small state machine: Play sets the counts and enters START, OnUpdate moves on through
 * UNPACK, WAIT and HOMING to FINISHED and back to NONE, and StartState does the entry work of each
 * state. The particles come from a pool and are reused; a burst is the first m_PlayCount of them.
 * Both moving phases time their particles through Advance, and Arrive hands out the reward share
 * by share.
 */
#include "ui/widgets/cFreeGiftRewardAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/flow/cAudioManager.h"
#include "ui/cGemsDisplay.h"
#include "ui/cTapesDisplay.h"

#include <utility>

using namespace engine;

namespace {

/// A lone gem is twice the size; from this many on they have their own.
constexpr float GEMS_AT_PLAIN_SIZE = 5;
constexpr float ROW_HALF_WIDTH_PER_PARTICLE = 0.5f;

} // namespace

// The timer starts at the phase time plus the particle's own delay. With a phase of 0.4 and a
// delay of 0.1 it starts at 0.5 and answers nothing until it has come down to 0.4. It then stops
// at 0, so a particle that is done keeps answering full progress while later ones still move.
std::optional<float> cFreeGiftRewardAnimation::cRewardParticle::Advance(float phaseTime) {
    if (m_fTimer > phaseTime)
        m_fTimer -= Time::UnscaledDelta();
    if (m_fTimer > phaseTime)
        return std::nullopt;
    m_fTimer = std::max(0.0f, m_fTimer - Time::UnscaledDelta());
    return Progress(phaseTime - m_fTimer, phaseTime);
}

void cFreeGiftRewardAnimation::InitializePool() {
    // Only what is lacking gets added, so a second call does not double the pool.
    while (std::ssize(m_GemPool) < m_GemPoolSize)
        m_GemPool.push_back({m_GemTemplate.Instantiate(GetObject()), PlaceOf(*m_WaitTransform)});
    HideAllGems();
}

void cFreeGiftRewardAnimation::HideAllGems() {
    for (const cRewardParticle& particle : m_GemPool)
        if (particle.m_Transform)
            particle.m_Transform->SetActive(false);
}

void cFreeGiftRewardAnimation::Play(int rewardCount) {
    m_nStoreItemsTotalCount = rewardCount;
    m_nStoreItemsGiven = 0;
    // A reward of 0 still gets one particle, and a large one no more than the pool holds: 20 gems
    // with a pool of 7 fly as 7 particles.
    m_PlayCount = Clamp(rewardCount, 1, m_GemPoolSize);
    // One gem gets a bonus of 2, three get 1.5 and five get 1.
    if (m_GemsDisplay)
        m_fScaleBonus = Lerp(2.0f, 1.0f, InverseLerp(1, GEMS_AT_PLAIN_SIZE, static_cast<float>(m_PlayCount)));
    StartState(eState::START);
}

void cFreeGiftRewardAnimation::StartState(eState state) {
    m_State = state;
    switch (state) {
    case eState::NONE:
        break;
    case eState::START:
        StartBurst();
        break;
    case eState::UNPACK:
        StartUnpack();
        break;
    case eState::WAIT:
        m_fStateTimer = m_fWaitTime;
        break;
    case eState::HOMING:
        StartHoming();
        break;
    case eState::FINISHED:
        HideAllGems();
        break;
    }
}

void cFreeGiftRewardAnimation::OnUpdate() {
    // CollectItem only sets the flag, so several tapes that land in one update cost a single
    // refresh. The exchange comes first and clears the flag even without a display.
    if (std::exchange(m_bRefreshForStore, false) && m_TapeDisplay)
        m_TapeDisplay->Refresh(true);

    switch (m_State) {
    case eState::NONE:
        break;
    case eState::START:
        StartState(eState::UNPACK);
        break;
    case eState::UNPACK:
        UpdateUnpack();
        break;
    case eState::WAIT:
        m_fStateTimer -= Time::UnscaledDelta();
        if (m_fStateTimer <= 0)
            StartState(eState::HOMING);
        break;
    case eState::HOMING:
        UpdateHoming();
        break;
    // IsPlaying stays true until the update after the last arrival, and by then the tape display
    // has been refreshed above.
    case eState::FINISHED:
        StartState(eState::NONE);
        break;
    }
}

void cFreeGiftRewardAnimation::OnDisable() {
    // The page can be left during a doubled gift's burst, which must not go on into the next gift.
    m_State = eState::NONE;
    HideAllGems();
}

void cFreeGiftRewardAnimation::StartBurst() {
    HideAllGems();
    for (const cRewardParticle& particle : Burst()) {
        particle.m_Transform->SetLocalPosition(PlaceOf(*m_StartTransform));
        particle.m_Transform->SetLocalScale(Vec3(m_UnpackScaleCurve.Evaluate(0)));
        particle.m_Transform->SetActive(true);
    }
}

void cFreeGiftRewardAnimation::StartUnpack() {
    const Vec3 start = PlaceOf(*m_StartTransform);
    const Vec3 wait = PlaceOf(*m_WaitTransform);
    const auto count = static_cast<float>(m_PlayCount);
    // Four particles reach 2 units to either side of the wait place.
    const float halfWidth = std::min(count * ROW_HALF_WIDTH_PER_PARTICLE, m_fMaxWidth);
    for (int index = 0; index < m_PlayCount; ++index) {
        cRewardParticle& particle = m_GemPool[index];
        const auto place = static_cast<float>(index);
        Quat rotation = Euler(Vec3(0));
        particle.m_WaitPosition = wait;
        if (m_PlayCount > m_nCircularThreshold) {
            // Seven particles stand about 51 degrees apart, each turned so that its own up points
            // away from the centre. The circle lies around the start place, at the depth of the
            // wait place.
            rotation = Euler(0, 0, -360 * place / count);
            particle.m_WaitPosition = Vec3(start.x, start.y, wait.z) + rotation * UP * m_fMaxWidth;
        } else if (m_PlayCount > 1) {
            // More than one particle is needed here, or this would divide by zero; a lone one
            // stays on the wait place itself. With four, t is 0, 1/3, 2/3 and 1, which puts them
            // at -2, -0.67, 0.67 and 2.
            const float t = place / (count - 1);
            particle.m_WaitPosition += Vec3(Lerp(-halfWidth, halfWidth, t), m_WaitHeightOffsetCurve.Evaluate(t), 0);
        }
        particle.m_Transform->SetLocalRotation(rotation);
        // Each particle sets out one delay after the one before it: with the default times the
        // third starts at 0.6 and waits 0.2 seconds.
        particle.m_fTimer = m_fUnpackTime + m_fUnpackDelay * place;
    }
}

void cFreeGiftRewardAnimation::UpdateUnpack() {
    // Kept outside the loop so that it ends up with the last particle's progress. That one has the
    // longest delay, so once it is through, the whole burst is. While it still waits, t is empty,
    // which compares as less than 1.
    std::optional<float> t;
    for (cRewardParticle& particle : Burst()) {
        t = particle.Advance(m_fUnpackTime);
        if (!t)
            continue;
        particle.m_Transform->SetLocalPosition(
            Lerp(PlaceOf(*m_StartTransform), particle.m_WaitPosition, m_UnpackPositionCurve.Evaluate(*t)));
        particle.m_Transform->SetLocalScale(Vec3(m_UnpackScaleCurve.Evaluate(*t) * m_fScaleBonus));
    }
    if (t >= 1)
        StartState(eState::WAIT);
}

// Stops at the last icon when all are active, so the index stays inside a list that has entries.
// For gems it is 0.
int cFreeGiftRewardAnimation::CalculateFirstTargetIndex() const {
    int index = 0;
    while (m_RewardType == eRewardType::TAPE && index + 1 < std::ssize(m_TargetTransform) &&
           m_TargetTransform[index]->IsActiveSelf())
        ++index;
    return index;
}

void cFreeGiftRewardAnimation::StartHoming() {
    int target = CalculateFirstTargetIndex();
    for (int index = 0; index < m_PlayCount; ++index) {
        cRewardParticle& particle = m_GemPool[index];
        particle.m_fTimer = m_fHomingTime + m_fHomingDelay * static_cast<float>(index);
        // Takes the target's x and y but keeps the depth of the wait place. There must be at least
        // one target, as at() throws on an empty list.
        particle.m_TargetPosition = Vec3(Vec2(PlaceOf(*m_TargetTransform.at(target))), PlaceOf(*m_WaitTransform).z);
        // Tapes go to successive slots, and those left over share the last: with three slots and
        // the second one free first, they go to the second, the third and the third again.
        if (m_RewardType == eRewardType::TAPE && target + 1 < std::ssize(m_TargetTransform))
            ++target;
    }
}

void cFreeGiftRewardAnimation::UpdateHoming() {
    bool allArrived = true;
    for (cRewardParticle& particle : Burst()) {
        // Arrive switches a particle off, so an inactive one has been paid out and must not be
        // counted again.
        if (!particle.m_Transform->IsActiveSelf())
            continue;
        const std::optional<float> t = particle.Advance(m_fHomingTime);
        if (t >= 1) {
            Arrive(particle);
            continue;
        }
        allArrived = false;
        if (t)
            Fly(particle, *t);
    }
    if (allArrived)
        StartState(eState::FINISHED);
}

void cFreeGiftRewardAnimation::Fly(const cRewardParticle& particle, float t) const {
    Object& object = *particle.m_Transform;
    object.SetLocalPosition(
        Lerp(particle.m_WaitPosition, particle.m_TargetPosition, m_HomingPositionCurve.Evaluate(t)));
    object.SetLocalScale(Vec3(m_HomingScaleCurve.Evaluate(t) * m_fScaleBonus));
    // Those from a circle right themselves on the way.
    object.SetLocalRotation(Slerp(object.LocalRotation(), Euler(Vec3(0)), t));
}

void cFreeGiftRewardAnimation::Arrive(const cRewardParticle& particle) {
    particle.m_Transform->SetActive(false);
    const bool isLast = &particle == &Burst().back();
    // The division rounds down and the last particle makes up the difference: of 20 gems among 7
    // particles, six bring 2 each and the last brings 8. It has the longest delay and comes last
    // in the loop, so the others have been counted by then.
    const int share = isLast ? m_nStoreItemsTotalCount - m_nStoreItemsGiven : m_nStoreItemsTotalCount / m_PlayCount;
    m_nStoreItemsGiven += share;
    CollectItem(share);
}

void cFreeGiftRewardAnimation::CollectItem(int amount) {
    // The single particle of an empty reward brings a share of 0 and ends here.
    if (amount <= 0)
        return;
    if (m_RewardType == eRewardType::GEM) {
        m_GemsDisplay->ModifyValueAndRefresh(amount);
        return;
    }
    // The count is read before this share is added to it.
    if (cTapesDisplay::GetTapesCollected() <= 1)
        cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::PICK_UP_TAPE);
    cTapesDisplay::IncreaseTapesCollected("Free Gift Reward", amount);
    m_bRefreshForStore = true;
}

// Particles are placed by local position, so world positions are first brought into this object's
// space.
Vec3 cFreeGiftRewardAnimation::PlaceOf(const Object& object) const {
    return GetObject().ToLocal(object.Position());
}
