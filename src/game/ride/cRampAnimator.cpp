/*
 * Chooses and triggers the animations of a ramp jump, either by swipe or from a queue. Initialize
 * sorts the tricks into special and generic ones, SetNewCharacterInfo then fills a clip list for
 * each swipe direction, and SetPlayerAnimator must supply an animator before anything is played.
 * SetupTrickQueue fills a separate queue, which PlayTrick and FailTrick empty from the front.
 * Calls that play a chosen clip return its length, or 0 if there was none.
 */
#include "game/ride/cRampAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"

using namespace engine;

namespace {

template <class T>
size_t RandomIndex(const std::vector<T>& list) {
    return static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())));
}

} // namespace

void cRampAnimator::Initialize() {
    InitializeTrickArrays();
    // SetupCharacterTrickDictionary fills only entries that exist, and PlaySwipeTrick's lookup
    // throws on a missing one, so they are made here.
    for (const auto direction :
         {eSwipeDirection::UP, eSwipeDirection::DOWN, eSwipeDirection::LEFT, eSwipeDirection::RIGHT})
        m_CharacterClipDictionary[direction] = {};
}

void cRampAnimator::InitializeTrickArrays() {
    m_GenericTricksArray.clear();
    m_SpecialTricksArray.clear();
    for (const sTrick& trick : m_AllTricksArray)
        (trick.IsSpecial() ? m_SpecialTricksArray : m_GenericTricksArray).push_back(trick);
    Log::Info("Super jump trick arrays initialized: g{}, s{}", m_GenericTricksArray.size(),
              m_SpecialTricksArray.size());
}

void cRampAnimator::SetPlayerAnimator(Ref<Animator> animator) {
    m_PlayerAnimator = animator;
    m_PlayerAnimator->SetGraph(m_SourceController);
}

void cRampAnimator::SetNewCharacterInfo() {
    // Read before the members change. The lists need building the first time and when a special
    // character comes or goes, but not between two ordinary ones.
    const bool listsAreStale = m_CharacterStoreItemId.empty() || m_bIsSpecial;
    const auto& character = *Hub()->m_CharacterManager->m_EquippedCharacter;
    m_CharacterStoreItemId = character.m_StoreItemID;
    m_bIsSpecial = character.m_bPremiumCharacter;
    if (listsAreStale || m_bIsSpecial)
        SetupCharacterTrickDictionary();
}

// Own tricks replace the generic ones direction by direction: a special character with a single
// trick, for UP, gets generic clips for the other three.
void cRampAnimator::SetupCharacterTrickDictionary() {
    for (auto& [direction, clips] : m_CharacterClipDictionary) {
        clips.clear();
        for (const sTrick& trick : m_SpecialTricksArray)
            if (m_bIsSpecial && trick.m_StoreItemId == m_CharacterStoreItemId && trick.m_SwipeDirection == direction)
                clips.push_back(trick.m_AnimationClip);
        if (!clips.empty())
            continue;
        for (const sTrick& trick : m_GenericTricksArray)
            if (trick.m_SwipeDirection == direction)
                clips.push_back(trick.m_AnimationClip);
    }
}

void cRampAnimator::StartPlaying() {
    m_PlayerAnimator->Play("idle");
}

void cRampAnimator::PlayRampAscend() {
    m_PlayerAnimator->SetTrigger("Ascend");
}

void cRampAnimator::PlayTricking() {
    m_PlayerAnimator->SetTrigger("Tricking");
}

void cRampAnimator::PlayLanding() {
    m_PlayerAnimator->SetTrigger("Landing");
}

float cRampAnimator::PlaySwipeTrick(eSwipeDirection direction) {
    return PlayOneOf(m_CharacterClipDictionary.at(direction));
}

float cRampAnimator::PlayLanded(bool good) {
    return PlayOneOf(good ? m_LandSuccessAnims : m_LandFailAnims);
}

float cRampAnimator::PlayJumpFailed() {
    return PlayOneOf(m_JumpFailAnims);
}

float cRampAnimator::PlayOneOf(const ClipList& clips) {
    if (!clips.empty())
        return Play(*clips[RandomIndex(clips)]);
    Log::Fault("[cRampAnimator] There is no clip to choose from");
    return 0;
}

float cRampAnimator::Play(const Clip& clip) {
    // The trigger carries the clip's own name, so the animator's graph needs one to match.
    m_PlayerAnimator->SetTrigger(clip.Name());
    return clip.Length();
}

// A size of 3 gives a special character with a trick of its own that one and two generic ones,
// which may repeat. Without generic tricks the queue stays short.
void cRampAnimator::SetupTrickQueue(int size) {
    m_TrickQueue.clear();
    if (m_bIsSpecial)
        QueueOwnTrick();
    while (std::ssize(m_TrickQueue) < size && !m_GenericTricksArray.empty())
        m_TrickQueue.push_back(m_GenericTricksArray[RandomIndex(m_GenericTricksArray)]);
}

void cRampAnimator::QueueOwnTrick() {
    // The search wraps round from a random start: with 5 tricks and start 3 it tries 3, 4, 0, 1, 2
    // until one matches. An empty list never enters the loop, so there is no remainder by 0.
    const size_t start = RandomIndex(m_SpecialTricksArray);
    for (size_t i = 0; i < m_SpecialTricksArray.size() && m_TrickQueue.empty(); ++i) {
        const sTrick& trick = m_SpecialTricksArray[(start + i) % m_SpecialTricksArray.size()];
        if (trick.m_StoreItemId == m_CharacterStoreItemId)
            m_TrickQueue.push_back(trick);
    }
}

float cRampAnimator::PlayTrick() {
    if (m_TrickQueue.empty())
        return 0;
    const float length = Play(*m_TrickQueue.front().m_AnimationClip);
    m_TrickQueue.pop_front();
    return length;
}

// Drops the next trick unplayed, so PlayTrick goes on to the one after it.
void cRampAnimator::FailTrick() {
    if (!m_TrickQueue.empty())
        m_TrickQueue.pop_front();
}
