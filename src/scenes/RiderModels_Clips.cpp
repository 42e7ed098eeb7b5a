/*
 * Picks clips by name from two clip files, one for the jump and one for the title, and hands them
 * to the components that play them. Premium riders' own clips come from `Roster()`, so a new
 * premium row there needs its trick in the jump file and its idle in the title file. The jump's
 * lists are filled first, and its graph is then built from those lists.
 */
#include "scenes/RiderModels.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Clips.h"
#include "game/flow/cGameStartManager.h"
#include "game/ride/cRampAnimator.h"

#include <initializer_list>

using namespace engine;

namespace RiderModels {
namespace {

using eSwipe = cJumpManager::eSwipeDirection;

constexpr std::string_view JUMP_CLIPS = "clips/riders/jump";
constexpr std::string_view TITLE_CLIPS = "clips/riders/title";

// Two tricks for each of the four directions.
constexpr std::pair<std::string_view, eSwipe> COMMON_TRICKS[] = {
    {"backflip", eSwipe::UP},      {"skyward", eSwipe::UP},
    {"frontflip", eSwipe::DOWN},   {"swan_dive", eSwipe::DOWN},
    {"spin_left", eSwipe::LEFT},   {"corkscrew_left", eSwipe::LEFT},
    {"helicopter", eSwipe::RIGHT}, {"corkscrew_right", eSwipe::RIGHT},
};

/// The swipe that shows off a premium rider's own trick.
constexpr eSwipe OWN_TRICK_SWIPE = eSwipe::UP;

// The clips come back in the order of the names.
std::vector<ClipPtr> Pick(std::string_view file, std::initializer_list<std::string_view> names) {
    std::vector<ClipPtr> clips;
    for (const std::string_view name : names)
        clips.push_back(Clips::Get(file, name));
    return clips;
}

std::vector<cRampAnimator::sTrick> AllTricks() {
    std::vector<cRampAnimator::sTrick> tricks;
    // A common trick has an empty rider id, while a premium rider's own has that rider's store
    // item id.
    for (const auto& [name, swipe] : COMMON_TRICKS)
        tricks.push_back({Clips::Get(JUMP_CLIPS, name), "", swipe});
    for (const sRider& rider : Roster()) {
        if (rider.IsPremium())
            tricks.push_back(
                {Clips::Get(JUMP_CLIPS, rider.m_OwnTrick), std::string(rider.m_StoreItemId), OWN_TRICK_SWIPE});
    }
    return tricks;
}

// Reads the animator's four lists, so they must be filled before this is called.
AnimatorGraphPtr BuildJumpGraph(const cRampAnimator& animator) {
    auto graph = std::make_shared<AnimatorGraph>();
    for (const ClipPtr& phase : Pick(JUMP_CLIPS, {"idle", "Ascend", "Tricking", "Landing", "celebrate"}))
        graph->AddTriggered(phase);
    // A trick leads on to "Tricking", and a good landing to "celebrate". Both are among the phases
    // added above. The falls have no follower.
    for (const cRampAnimator::sTrick& trick : animator.m_AllTricksArray)
        graph->AddTriggered(trick.m_AnimationClip).Then("Tricking");
    for (const ClipPtr& landing : animator.m_LandSuccessAnims)
        graph->AddTriggered(landing).Then("celebrate");
    for (const ClipPtr& fall : animator.m_LandFailAnims)
        graph->AddTriggered(fall);
    for (const ClipPtr& fall : animator.m_JumpFailAnims)
        graph->AddTriggered(fall);
    return graph;
}

} // namespace

void AssignJumpClips(cRampAnimator& animator) {
    animator.m_AllTricksArray = AllTricks();
    animator.m_LandSuccessAnims = Pick(JUMP_CLIPS, {"land_stomp", "land_pirouette"});
    animator.m_LandFailAnims = Pick(JUMP_CLIPS, {"land_tumble", "land_headfirst"});
    animator.m_JumpFailAnims = Pick(JUMP_CLIPS, {"stall", "topple"});
    // Must stay last: a clip put into the lists after this would have no place in the graph.
    animator.m_SourceController = BuildJumpGraph(animator);
}

void AssignTitleClips(cGameStartManager& title) {
    title.m_PlayerIdleAnimation = Clips::Get(TITLE_CLIPS, "title_idle");
    title.m_RandomPlayerAnimations =
        Pick(TITLE_CLIPS, {"title_wave", "title_hop", "title_look", "title_rock", "title_groove"});
    // These are appended, while the fields above are replaced, so a second call on the same title
    // would list them twice.
    for (const sRider& rider : Roster()) {
        if (rider.IsPremium())
            title.m_PremiumPlayerRandomAnimations.push_back(
                {std::string(rider.m_StoreItemId), Clips::Get(TITLE_CLIPS, rider.m_OwnIdle)});
    }
}

} // namespace RiderModels
