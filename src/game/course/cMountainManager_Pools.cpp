// The pools that every model on the course comes from and goes back to.
#include "game/course/cMountainManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "game/course/cDynamicObstacle.h"
#include "game/course/cGroundCrumbling.h"
#include "game/progression/cPremiumPickup.h"

#include <utility>

using namespace engine;

namespace {

using enum eTileType;

/// The copies made at a theme's load: enough that a stage seldom needs more.
constexpr std::pair<eTileType, int> m_ObjectInstantiationAmount[] = {
    {GROUND, 560},
    {BASIC_CUBE, 8},
    {HOLE, 8},
    {SNOWBALL, 8},
    {SNOWPERSON, 8},
    {SNOWPILE_A, 8},
    {TREE_A_01, 8},
    {TREE_A_02, 8},
    {TREE_A_03, 8},
    {GRINDRAIL_UPRAMP_HORIZ, 4},
    {GRINDRAIL_UPRAMP_VERT, 4},
    {GRINDRAIL_HORIZ, 20},
    {GRINDRAIL_VERT, 20},
    {GRINDRAIL_LEFTTURN, 4},
    {GRINDRAIL_RIGHTTURN, 4},
    {GRINDRAIL_HORIZ_TALL, 20},
    {GRINDRAIL_VERT_TALL, 20},
    {GRINDRAIL_LEFTTURN_TALL, 4},
    {GRINDRAIL_RIGHTTURN_TALL, 4},
    {EDGE01, 45},
    {EDGE02, 175},
    {RAMP_HORIZ, 4},
    {RAMP_VERT, 4},
    {RAMP_HORIZ_TALL, 4},
    {RAMP_VERT_TALL, 4},
    {EMPTY_OBSTACLE, 50},
    {SPONSOR_ARCH_LEFT, 3},
    {SPONSOR_ARCH_RIGHT, 3},
    {GROUND_CRUMBLING, 8},
    {STEPDOWN_CORNER, 17},
    {FINISHLINE, 51},
    {STEPDOWN_OFFPISTE, 8},
    {CLOUD_01, 3},
    {CLOUD_02, 3},
    {DISTANCE_MOUNTAINS, 1},
    {CROWD, 4},
};

// Starting amounts, not limits: PopDynamicTile makes another copy when a stack runs dry.
constexpr std::pair<eDynamicTileType, int> m_DynamicObjectInstantiationAmount[] = {
    {eDynamicTileType::SLEDGER, 6},
    {eDynamicTileType::SKIER, 7},
};

// These amounts are limits, since PopPickupTile never makes a copy. PREMIUM_EMPTY has 3 to match
// the three cells that TryReservePremiumPickup marks behind the pickup. A type with 0 still gets
// its stack, so that HasPooledPickup can answer for it.
constexpr std::pair<ePickupTileType, int> m_PickupObjectInstantiationAmount[] = {
    {ePickupTileType::GATE_1, 1},
    {ePickupTileType::GATE_2, 1},
    {ePickupTileType::PREMIUM, 1},
    {ePickupTileType::GEM, 1},
    {ePickupTileType::BONUS_1, 0},
    {ePickupTileType::BONUS_2, 0},
    {ePickupTileType::INTRO_TUTORIAL_TAPTOTURN, 3},
    {ePickupTileType::GATE_TUTORIAL, 1},
    {ePickupTileType::UNLOCK_PLAYER_INPUT, 1},
    {ePickupTileType::INTRO_TUTORIAL_POINTS, 1},
    {ePickupTileType::PREMIUM_EMPTY, 3},
};

// On an empty stack size() - 1 wraps round to a huge index and at() throws, so callers check first
// or accept the exception.
template <typename Record>
Record TakeTop(std::vector<Record>& stack) {
    const Record top = stack.at(stack.size() - 1);
    stack.pop_back();
    return top;
}

// The maps are keyed by the address of the copy. A copy without a ClipPlayer has no entry and is
// passed over.
template <typename Animations>
void EnableAnimation(const Animations& animations, const Object& copy, bool enable) {
    if (const auto found = animations.find(&copy); found != animations.end())
        found->second->SetEnabled(enable);
}

} // namespace

void cMountainManager::PopulatePickupStacks() {
    for (const auto& [type, amount] : m_PickupObjectInstantiationAmount) {
        const Template& model = m_PickupTileModels[type] = Resources::Load(ResourcePath(type));
        m_PickupObjectStacks[type].clear();
        for (int i = 0; i < amount; ++i) {
            const Ref<Object> copy = MakeCopy(model, m_PickupAnimations);
            PushPickupTile({copy, type});
            // Keeps hold of the single premium copy, so that PlanPremiumPickup can update it while
            // it is still in the pool.
            if (type == ePickupTileType::PREMIUM)
                m_PremiumPickup = copy->Get<cPremiumPickup>();
        }
    }
}

void cMountainManager::PopulateStacks() {
    // These hold addresses and texts of the copies from the previous fill, so they are emptied
    // before new copies register themselves.
    m_TileAnimations.clear();
    m_TileGroundRenderers.clear();
    m_GateText.clear();

    for (const auto& [type, amount] : m_ObjectInstantiationAmount) {
        for (int i = 0; i < amount; ++i) {
            const cTile tile = MakeTile(type);
            PushMountainTile(tile);
            // Must follow the push, which deactivates the copy: done the other way round, the push
            // would hide the DISTANCE_MOUNTAINS backdrop again.
            FinishPooledCopy(tile);
        }
    }
    for (const auto& [type, amount] : m_DynamicObjectInstantiationAmount)
        for (int i = 0; i < amount; ++i)
            PushDynamicTile(MakeDynamicTile(type));
}

void cMountainManager::FinishPooledCopy(const cTile& tile) {
    Object& copy = *tile.m_Transform;
    if (GetBasicTileType(tile.m_TileType) == eBasicTileType::GATE) {
        // The copy is already inactive here, so the search has to include inactive objects.
        std::ranges::copy(copy.GetAllInChildren<WorldText>(Inactive::INCLUDE), std::back_inserter(m_GateText));
    } else if (tile.m_TileType == CLOUD_01 || tile.m_TileType == CLOUD_02) {
        // A random phase for each cloud keeps them from bobbing in step.
        m_TileAnimations.at(&copy)->SetNormalisedTime("cloud_bob", Random::Value());
    } else if (tile.m_TileType == DISTANCE_MOUNTAINS) {
        // The backdrop is never taken from its pool: it shows for as long as its theme is loaded.
        copy.SetActive(true);
        copy.SetLocalPosition(Vec3(0));
    }
}

// Registers the copy's ClipPlayer under its address, which is how the Enable methods find it when
// the copy is taken or returned.
Ref<Object> cMountainManager::MakeCopy(const Template& model, AnimationMap& animations) {
    Object& copy = model.Instantiate(GetObject());
    if (const Ref<ClipPlayer> animation = copy.GetInChildren<ClipPlayer>())
        animations[&copy] = animation;
    return copy;
}

cMountainManager::cTile cMountainManager::MakeTile(eTileType type) {
    const Ref<Object> copy = MakeCopy(m_TileModels.at(type), m_TileAnimations);
    // Ground renderers are recorded for the CGI theme alone, and just for these two types, so
    // lookups in this map must expect misses.
    if (m_CurrentTheme == eEnvironmentThemes::CGI && (type == GROUND || type == STEPDOWN_CORNER))
        m_TileGroundRenderers[copy.Get()] = copy->GetInChildren<MeshRenderer>();
    return {copy, type};
}

// Dynamic copies share m_TileAnimations with the static tiles, so EnableTileAnimation serves both
// and PopulateStacks clears both at once.
cMountainManager::cDynamicTile cMountainManager::MakeDynamicTile(eDynamicTileType type) {
    return {MakeCopy(m_DynamicTileModels.at(type), m_TileAnimations)->Get<cDynamicObstacle>(), type};
}

void cMountainManager::EnableTileAnimation(const Object& copy, bool enable) {
    EnableAnimation(m_TileAnimations, copy, enable);
}

void cMountainManager::EnablePickupAnimation(const Object& copy, bool enable) {
    EnableAnimation(m_PickupAnimations, copy, enable);
}

cMountainManager::cTile cMountainManager::PopMountainTile(eTileType type) {
    std::vector<cTile>& stack = m_ObjectStacks[type];
    // A copy made here because the stack was empty joins the pool when it is later pushed, so the
    // pool grows to the highest demand. It does not pass through FinishPooledCopy.
    const cTile tile = stack.empty() ? MakeTile(type) : TakeTop(stack);
    tile.m_Transform->SetActive(true);
    EnableTileAnimation(*tile.m_Transform, true);
    EnableGroundRenderer(tile, false);
    return tile;
}

cMountainManager::cDynamicTile cMountainManager::PopDynamicTile(eDynamicTileType type) {
    std::vector<cDynamicTile>& stack = m_DynamicObjectStacks[type];
    const cDynamicTile tile = stack.empty() ? MakeDynamicTile(type) : TakeTop(stack);
    EnableTileAnimation(tile.m_DynamicObstacle->GetObject(), true);
    tile.m_DynamicObstacle->GetObject().SetActive(true);
    return tile;
}

// Unlike the other two Pop methods this one has no fallback and throws when the stack is empty, so
// ask HasPooledPickup first where a copy may already be out.
cMountainManager::cPickupTile cMountainManager::PopPickupTile(ePickupTileType type) {
    const cPickupTile tile = TakeTop(m_PickupObjectStacks.at(type));
    EnablePickupAnimation(*tile.m_Pickup, true);
    tile.m_Pickup->SetActive(true);
    return tile;
}

bool cMountainManager::HasPooledPickup(ePickupTileType type) const {
    return !m_PickupObjectStacks.at(type).empty();
}

void cMountainManager::PushMountainTile(const cTile& tile) {
    // PopulateStacks sends fresh copies through here too, so UnregisterTrigger has to cope with a
    // copy that never registered one.
    if (tile.m_TileType == GROUND_CRUMBLING)
        tile.m_Transform->Get<cGroundCrumbling>()->UnregisterTrigger();
    m_ObjectStacks[tile.m_TileType].push_back(tile);
    EnableTileAnimation(*tile.m_Transform, false);
    tile.m_Transform->SetActive(false);
}

void cMountainManager::PushDynamicTile(const cDynamicTile& tile) {
    m_DynamicObjectStacks[tile.m_TileType].push_back(tile);
    EnableTileAnimation(tile.m_DynamicObstacle->GetObject(), false);
    tile.m_DynamicObstacle->GetObject().SetActive(false);
}

// Finishes a removal that BeginRemoval started: the obstacle's record is found by address in the
// removal list and moved to the pool. An obstacle that is not listed is logged and left alone,
// which also stops a second push of the same one.
void cMountainManager::PushDynamicTile(const cDynamicObstacle& obstacle) {
    const auto listed = std::ranges::find_if(
        m_RemovingDynamicObstacles, [&](const cDynamicTile& tile) { return tile.m_DynamicObstacle == &obstacle; });
    if (listed == m_RemovingDynamicObstacles.end()) {
        Log::Error("Trying to push dynamic tile which does not exist in removing dynamic obstacle list");
        return;
    }
    // The push comes before the erase because listed refers to the record inside the list.
    PushDynamicTile(*listed);
    m_RemovingDynamicObstacles.erase(listed);
}

void cMountainManager::PushPickupTile(const cPickupTile& tile) {
    m_PickupObjectStacks.at(tile.m_TileType).push_back(tile);
    EnablePickupAnimation(*tile.m_Pickup, false);
    tile.m_Pickup->SetActive(false);
}

// The exchange empties the slot as it hands the tile over, so clearing the same slot twice pushes
// its copy only once.
void cMountainManager::ClearSlot(cTile& slot) {
    if (slot.m_TileType != EMPTY)
        PushMountainTile(std::exchange(slot, {}));
}

// A dynamic obstacle does not go straight to the pool like the other two kinds. It moves to the
// removal list first and is then told to leave.
void cMountainManager::ClearSlot(cDynamicTile& slot) {
    if (slot.m_TileType != eDynamicTileType::EMPTY)
        BeginRemoval(slot).RemoveFromMountain();
}

void cMountainManager::ClearSlot(cPickupTile& slot) {
    if (slot.m_TileType != ePickupTileType::EMPTY)
        PushPickupTile(std::exchange(slot, {}));
}

cDynamicObstacle& cMountainManager::BeginRemoval(cDynamicTile& slot) {
    // Taken before the exchange below, which resets the slot and its link to the obstacle.
    cDynamicObstacle& obstacle = *slot.m_DynamicObstacle;
    m_RemovingDynamicObstacles.push_back(std::exchange(slot, {}));
    return obstacle;
}

void cMountainManager::RemoveAllDynamicObstacles() {
    for (cDynamicTile& slot : m_ActiveDynamicTiles)
        ClearSlot(slot);
    // Obstacles still listed, including those that were already leaving, are told to go as well.
    // Walking the index down stays valid if a removal erases its own entry: with 3 listed it
    // visits 2, 1, 0, and erasing 2 does not move 0 or 1. An empty list skips the loop.
    for (std::size_t i = m_RemovingDynamicObstacles.size(); i-- > 0;)
        m_RemovingDynamicObstacles.at(i).m_DynamicObstacle->RemoveFromMountain();
}

void cMountainManager::PushActiveTilesBackToStacks() {
    for (cTile& slot : m_ActiveMountainTiles)
        ClearSlot(slot);
    for (cPickupTile& slot : m_ActivePickupTiles)
        ClearSlot(slot);
    RemoveAllDynamicObstacles();
    // Empties the cloud slots but keeps the list's length; ClearCourse drops the entries
    // afterwards.
    for (cTile& cloud : m_ActiveClouds)
        ClearSlot(cloud);
}
