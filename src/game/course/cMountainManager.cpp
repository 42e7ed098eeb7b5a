// The component's life, and the grid that everything else works on.
#include "game/course/cMountainManager.h"

#include "game/course/cMountainIntro.h"
#include "game/course/cTrigger.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"

using namespace engine;

void cMountainManager::OnCreate() {
    Hub()->m_MountainManager = this;
    m_Intro = GetObject().GetInChildren<cMountainIntro>();
}

void cMountainManager::OnStart() {
    m_ObstaclePatterns = Hub()->m_ObstaclePatternManager->m_ObstaclePatternsDictionary;
    // UpdateTweakables reads this pointer, so it has to be set before the registration below.
    m_DifficultyManager = Hub()->m_DifficultyManager;
    m_GameManager = Hub()->m_GameManager;
    m_PlayerController = m_GameManager->m_PlayerController;
    RegisterForTweakablesUpdate();
    m_CurrentTutorial = ShouldPlayTutorial();
    InitialiseMountain();
}

void cMountainManager::OnUpdate() {
    GeneratingNewRow();
    UpdateGroundRenderers();
}

void cMountainManager::InitialiseMountain() {
    m_TotalMountainSize = m_WalkableSize + m_OffPisteSize;
    m_nIndexAddition = m_TotalMountainSize / m_nFramesPerGenerateRow;
    m_fTileCentreZoneUpperLimit = (1 - m_fTileCentreZoneWidth) / 2;
    m_fTileCentreZoneLowerLimit = 1 - m_fTileCentreZoneUpperLimit;

    // The three grids share one size, since the same wrapped id addresses a cell in each of them.
    m_ActiveMountainTiles.Initialise(m_TotalMountainSize);
    m_ActiveDynamicTiles.Initialise(m_TotalMountainSize);
    m_ActivePickupTiles.Initialise(m_TotalMountainSize);
    PopulatePickupStacks();
    LoadThemeFromResources();
}

void cMountainManager::RegisterForTweakablesUpdate() {
    Hub()->m_TweakablesManager->RegisterForTweakablesUpdate(this);
}

void cMountainManager::UpdateTweakables() {
    const cTweakablesManager& tweakables = *Hub()->m_TweakablesManager;
    // The stage length comes from the difficulty manager, the other values from the tweakables.
    m_nStageLength = m_DifficultyManager->m_nStageLength;
    m_nGrindrailCornerChance = tweakables.m_nGrindrailCornerChance;
    m_bGateMultiplierResetsOnGateMiss = tweakables.m_bGateMultiplierResetsOnGateMiss;
    m_nTravelTilesBeforeLaneBlockerAttempt = tweakables.m_nTravelTilesBeforeLaneBlockerAttempt;
    m_nLaneBlockerChance = tweakables.m_nLaneBlockerChance;
}

eBasicTileType cMountainManager::GetBasicTileType(eTileType type) {
    using enum eTileType;
    // Relies on the order of the enumerators: a type added inside one of these ranges takes on its
    // basic type, and one that fits no test counts as walkable.
    const auto within = [type](eTileType first, eTileType last) { return type >= first && type <= last; };
    if (within(BASIC_CUBE, TREE_A_03) || type == EMPTY_OBSTACLE || type == GROUND_CRUMBLING)
        return eBasicTileType::STATIC_OBSTACLE;
    if (within(GRINDRAIL_UPRAMP_HORIZ, GRINDRAIL_RIGHTTURN_TALL))
        return eBasicTileType::GRIND_RAIL;
    if (within(EDGE01, EDGE02))
        return eBasicTileType::OFF_PISTE;
    if (within(RAMP_HORIZ, RAMP_VERT_TALL))
        return eBasicTileType::RAMP;
    if (within(SPONSOR_ARCH_LEFT, SPONSOR_ARCH_RIGHT))
        return eBasicTileType::GATE;
    return type == STEPDOWN_CORNER ? eBasicTileType::STEPDOWN : eBasicTileType::WALKABLE;
}

// Only the turns are entered in another direction than they are left: a left turn goes in along
// VECTOR_001 and out along VECTOR_100, a right turn the other way round.
Point3 cMountainManager::EntryDirection(eTileType piece) {
    switch (piece) {
    case eTileType::GRINDRAIL_LEFTTURN:
    case eTileType::GRINDRAIL_LEFTTURN_TALL:
        return VECTOR_001;
    case eTileType::GRINDRAIL_RIGHTTURN:
    case eTileType::GRINDRAIL_RIGHTTURN_TALL:
        return VECTOR_100;
    default:
        return ExitDirection(piece);
    }
}

Point3 cMountainManager::ExitDirection(eTileType piece) {
    switch (piece) {
    case eTileType::GRINDRAIL_UPRAMP_VERT:
    case eTileType::GRINDRAIL_VERT:
    case eTileType::GRINDRAIL_VERT_TALL:
    case eTileType::GRINDRAIL_RIGHTTURN:
    case eTileType::GRINDRAIL_RIGHTTURN_TALL:
    case eTileType::RAMP_VERT:
    case eTileType::RAMP_VERT_TALL:
        return VECTOR_001;
    default:
        return VECTOR_100;
    }
}

Point3 cMountainManager::Offset(bool headingRight, int across, int forward) {
    // One across and three forward is (1, 0, 3) when heading right and (3, 0, 1) otherwise.
    return headingRight ? Point3(across, 0, forward) : Point3(forward, 0, across);
}

Point2 cMountainManager::MountainDictionaryIdFromWorldPosition(Point3 cell) const {
    // The remainder of a negative number is negative or zero in C++, hence the added size: with a
    // size of 30, -1 becomes 29 and 31 becomes 1.
    const auto wrap = [size = m_TotalMountainSize](int coordinate) { return (coordinate % size + size) % size; };
    return {wrap(cell.x), wrap(cell.z)};
}

eTileLocation cMountainManager::GetTileLocation(float coordinate) const {
    // Cells are centred on whole numbers. Their boundary counts as the exit, so that it is passed only once.
    const float fraction = std::abs(std::fmod(coordinate, 1.0f));
    // The upper limit is the smaller number, as it ends the zone that follows a cell's centre,
    // while the lower one opens the zone before the next centre. With limits of 0.3 and 0.7, 5.2
    // is Centre, 5.4 is Exit, 5.6 is Entrance and the boundary 5.5 is Exit.
    if (fraction <= m_fTileCentreZoneUpperLimit || fraction >= m_fTileCentreZoneLowerLimit)
        return eTileLocation::Centre;
    return fraction <= 0.5f ? eTileLocation::Exit : eTileLocation::Entrance;
}

// Cells a whole grid size apart share a slot, so the answer is right only for a cell that the grid
// covers at the moment.
eTileType cMountainManager::GetTileTypeAtWorldPosition(Point3 cell) const {
    return m_ActiveMountainTiles[MountainDictionaryIdFromWorldPosition(cell)].m_TileType;
}

eBasicTileType cMountainManager::BasicTypeAt(Point3 cell) const {
    return GetBasicTileType(GetTileTypeAtWorldPosition(cell));
}

// Refers to the slot itself, so a write through it changes the grid.
cMountainManager::cTile& cMountainManager::TileAt(Point3 cell) {
    return m_ActiveMountainTiles[MountainDictionaryIdFromWorldPosition(cell)];
}

cMountainManager::cDynamicTile& cMountainManager::DynamicTileAt(Point3 cell) {
    return m_ActiveDynamicTiles[MountainDictionaryIdFromWorldPosition(cell)];
}

cMountainManager::cPickupTile& cMountainManager::PickupAt(Point3 cell) {
    return m_ActivePickupTiles[MountainDictionaryIdFromWorldPosition(cell)];
}

void cMountainManager::AddTrigger(cTrigger& trigger) {
    // Adding the same trigger again moves it to the end instead of listing it twice.
    RemoveTrigger(trigger);
    // Only the address is kept, so the trigger must stay where it is in memory until it is
    // removed.
    m_Triggers.push_back(&trigger);
}

void cMountainManager::RemoveTrigger(const cTrigger& trigger) {
    // Matches by address, and does nothing when the trigger is not listed.
    std::erase(m_Triggers, &trigger);
}

// A new trigger that is added during the pass goes to the end of the list, which the index has
// left behind, and waits for the next call.
void cMountainManager::CheckTriggers(Point3 riderCell) {
    // Backwards, as a trigger that fires takes itself off the list.
    for (std::size_t i = m_Triggers.size(); i-- > 0;)
        m_Triggers.at(i)->TryTrigger(Vec3(riderCell));
}
