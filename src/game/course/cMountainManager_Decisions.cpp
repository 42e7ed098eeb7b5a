// Choosing by chance what a cell with no reservation becomes.
#include "game/course/cMountainManager.h"

#include "engine/core/Random.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::array TREES = {eTileType::TREE_A_01, eTileType::TREE_A_02, eTileType::TREE_A_03};

/// What a section draws from when its difficulty gives no weights. One tree stands for all three.
constexpr std::array UNWEIGHTED_OBSTACLES = {eTileType::BASIC_CUBE,      eTileType::HOLE,       eTileType::SNOWBALL,
                                             eTileType::SNOWPERSON,      eTileType::SNOWPILE_A, eTileType::TREE_A_01,
                                             eTileType::GROUND_CRUMBLING};
constexpr std::array UNWEIGHTED_MOVERS = {eDynamicTileType::SLEDGER, eDynamicTileType::SKIER};

template <typename T, std::size_t N>
T AnyOf(const std::array<T, N>& values) {
    // The index has to stay below N, so this relies on the integer Range leaving out its upper
    // bound.
    return values[static_cast<std::size_t>(Random::Range(0, static_cast<int>(N)))];
}

template <typename T, std::size_t N>
T Draw(cShuffleBag<T>& bag, const std::array<T, N>& whenEmpty) {
    return bag.GetNumberOfElements() > 0 ? bag.GetNext() : AnyOf(whenEmpty);
}

} // namespace

bool cMountainManager::Chance(float percent) {
    // The percentage runs from 0 to 100, not 0 to 1: 4.0 succeeds about four times in a hundred.
    return Random::Range(0.0f, 100.0f) <= percent;
}

eTileType cMountainManager::RandomTreeType() {
    return AnyOf(TREES);
}

bool cMountainManager::DrawTall(cShuffleBag<bool>& bag) {
    // Without weights, tall and low rails are equally likely.
    return bag.GetNumberOfElements() > 0 ? bag.GetNext() : Chance(50.0f);
}

eTileType cMountainManager::RandomStaticObstacle() {
    const eTileType drawn = Draw(m_CurrentDifficulty->m_StaticObstacleShuffleBag, UNWEIGHTED_OBSTACLES);
    // A drawn tree only means "some tree", and the model is chosen afresh. Without weights, trees
    // as a whole come up once in seven draws, and each model once in 21.
    return std::ranges::find(TREES, drawn) != TREES.end() ? RandomTreeType() : drawn;
}

eBasicTileType cMountainManager::DecideBasicTileTypeToSpawn() const {
    // The scenery test comes first, so finish areas and intro tutorials still get their edges.
    if (IsGeneratingOffPiste())
        return eBasicTileType::OFF_PISTE;
    // Here chance adds nothing to the piste. Whatever stands on it must have been reserved.
    if (m_bGeneratingFinishArea || IsIntroTutorial())
        return eBasicTileType::WALKABLE;
    // Each roll is made only when those before it failed, so the order changes the real odds. With
    // chances of 0.5, 4, 1 and 0.5, a static obstacle comes up in 3.98% of cells, a moving one in
    // about 0.96% and a ramp in about 0.47%.
    if (Chance(m_fGrindrailChance))
        return eBasicTileType::GRIND_RAIL;
    if (Chance(m_fStaticObstacleChance))
        return eBasicTileType::STATIC_OBSTACLE;
    if (!m_bGeneratingStartingArea && Chance(m_fDynamicObstacleChance))
        return eBasicTileType::DYNAMIC_OBSTACLE;
    if (Chance(m_fRampChance))
        return eBasicTileType::RAMP;
    return eBasicTileType::WALKABLE;
}

eTileType cMountainManager::DecideTileTypeToSpawn(eBasicTileType basicType, Point3 cell) {
    switch (basicType) {
    case eBasicTileType::WALKABLE:
        return eTileType::GROUND;
    case eBasicTileType::STATIC_OBSTACLE:
        return RandomStaticObstacle();
    case eBasicTileType::DYNAMIC_OBSTACLE:
        if (Draw(m_CurrentDifficulty->m_DynamicObstacleShuffleBag, UNWEIGHTED_MOVERS) == eDynamicTileType::SKIER)
            return PlaceSkier(cell);
        return PlaceObstaclePattern(cObstaclePatternManager::ePatternNames::SLEDGER, cell);
    case eBasicTileType::OFF_PISTE:
        return DecideOffPisteTile(cell);
    case eBasicTileType::GRIND_RAIL:
        return DrawTall(m_CurrentDifficulty->m_GrindrailShuffleBag) ? PlaceTallGrindrail(cell) : PlaceGrindrail(cell);
    case eBasicTileType::RAMP:
        return PlaceRamp(cell);
    // DecideBasicTileTypeToSpawn never answers the kinds that end up here.
    default:
        return eTileType::EMPTY;
    }
}

eTileType cMountainManager::DecideOffPisteTile(Point3 cell) {
    // One cell nearer the piste and one row back: for a row started along +z, that is x + 1, z -
    // 1. Scenery there means this cell lies further out and gets EDGE02, while anything else makes
    // it the border, EDGE01.
    const Point3 towardsPiste = cell + RowOffset(1, -1);
    const eBasicTileType neighbour = BasicTypeAt(towardsPiste);
    if (neighbour == eBasicTileType::OFF_PISTE)
        return eTileType::EDGE02;

    // An arch this close would reach out over the scenery.
    if (neighbour == eBasicTileType::GATE) {
        ReplaceTile(towardsPiste, eTileType::GROUND);
        // The far post's cell lies ARCH_SPAN further out than the arch and is replaced with it.
        ReplaceClosingCell(towardsPiste - RowOffset(ARCH_SPAN, 0), eTileType::GROUND);
    }
    return eTileType::EDGE01;
}
