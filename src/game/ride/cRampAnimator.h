#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Clip.h"
#include "engine/core/Component.h"
#include "game/ride/cJumpManager.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

/// Plays the rider's clips in the super jump. Tricks, landings and falls answer their length in seconds, which times
/// the jump's steps; with no clip to choose from they report a fault and answer 0.
/// A premium character's own tricks replace the generic ones of the same swipe.
class cRampAnimator final : public engine::Component {
public:
    using eSwipeDirection = cJumpManager::eSwipeDirection;
    using ClipList = std::vector<engine::ClipPtr>;

    struct sTrick {
        /// Its name is also the trigger that plays it.
        engine::ClipPtr m_AnimationClip;
        /// The character whose trick it is; empty for a generic one.
        std::string m_StoreItemId;
        eSwipeDirection m_SwipeDirection = eSwipeDirection::UP;

        bool IsSpecial() const { return !m_StoreItemId.empty(); }
    };

    void Initialize();
    void SetPlayerAnimator(engine::Ref<engine::Animator> animator);
    /// Takes on the equipped character's tricks.
    void SetNewCharacterInfo();

    void StartPlaying();
    void PlayRampAscend();
    void PlayTricking();
    void PlayLanding();
    float PlaySwipeTrick(eSwipeDirection direction);
    float PlayLanded(bool good);
    float PlayJumpFailed();

    /// Lines tricks up to be played without swipes. A character's own comes first, and is queued whatever the size.
    void SetupTrickQueue(int size);
    /// With an empty queue these two do nothing.
    float PlayTrick();
    void FailTrick();

    // Set in the scene

    /// Has the state "idle", the triggers "Ascend", "Tricking" and "Landing", and a trigger for each clip below.
    /// Its clips find the rig's bones by name, so it fits every character.
    engine::AnimatorGraphPtr m_SourceController;
    ClipList m_JumpFailAnims;
    ClipList m_LandFailAnims;
    ClipList m_LandSuccessAnims;
    std::vector<sTrick> m_AllTricksArray;

private:
    void InitializeTrickArrays();
    void SetupCharacterTrickDictionary();
    void QueueOwnTrick();
    float Play(const engine::Clip& clip);
    float PlayOneOf(const ClipList& clips);

    engine::Ref<engine::Animator> m_PlayerAnimator;
    std::vector<sTrick> m_GenericTricksArray;
    std::vector<sTrick> m_SpecialTricksArray;
    std::deque<sTrick> m_TrickQueue;
    /// The character that the lists below were made for, and whether it is a premium one.
    std::string m_CharacterStoreItemId;
    bool m_bIsSpecial = false;
    std::map<eSwipeDirection, ClipList> m_CharacterClipDictionary;
};
