// How hard the mountain is. Nothing guarantees a way through, so obstacles stay sparse and speed does the rest.
// After a change, measure it again: docs/BALANCE.md.
#include "scenes/DifficultyTuning.h"

#include "scenes/FlowScene.h"

namespace {

using Settings = cDifficultyManager::DifficultySettings;

// Both ends go straight into a minimum and maximum pair of the settings, so low must not exceed
// high. Equal ends, as in 0.00 to 0.00, leave no spread.
struct Range {
    float low, high;
};

struct SectionTuning {
    /// Percent of the cells.
    Range obstacles, movers;
    float rails, ramps;
    /// Tiles a second.
    float moverSpeed;
    /// Out of ten rails and ramps.
    int tall;
    // Must not fall below the shortest rail, which MakeSection fixes at 4 for every section; the
    // sections here allow 6 to 10.
    int longestRail;
    /// Tiles to the side that a gate may lie.
    int gateSpread;
};

} // namespace

// A row fills StageTuning by position, so fields swapped there shift the columns here, without a
// compile error where the types still fit. The place of a row is the place of its stage, as
// TuneDifficulty appends them in turn. Down the rows the speeds rise, while the green angle and
// the landing time never do.
std::vector<StageTuning> TunedStages() {
    using enum cDifficultyManager::eDifficulty;
    // clang-format off
    return {
        // speed  accel  run-up  best    green  gold    landing  sections
        {  5.0f,  3.0f,  4.0f,   0.60f,  44,    0.40f,  2.6f,    {EASY}},
        {  5.6f,  3.4f,  4.2f,   0.62f,  42,    0.33f,  2.6f,    {EASY, MEDIUM}},
        {  6.2f,  3.8f,  4.5f,   0.64f,  40,    0.28f,  2.5f,    {MEDIUM, MEDIUM}},
        {  6.7f,  4.2f,  4.8f,   0.66f,  38,    0.26f,  2.5f,    {MEDIUM, HARD}},
        {  7.1f,  4.5f,  5.1f,   0.68f,  36,    0.25f,  2.4f,    {HARD, HARD}},
        {  7.4f,  4.8f,  5.4f,   0.70f,  34,    0.24f,  2.4f,    {MEDIUM, HARD, HARD}},
        {  7.7f,  5.1f,  5.7f,   0.72f,  33,    0.24f,  2.3f,    {MEDIUM, HARD, VERY_HARD}},
        {  8.0f,  5.4f,  6.0f,   0.73f,  32,    0.23f,  2.3f,    {HARD, HARD, VERY_HARD}},
        {  8.4f,  5.7f,  6.3f,   0.74f,  31,    0.23f,  2.2f,    {HARD, VERY_HARD, VERY_HARD}},
        {  8.8f,  6.0f,  6.6f,   0.75f,  30,    0.22f,  2.2f,    {VERY_HARD, VERY_HARD, VERY_HARD}},
        {  9.4f,  6.5f,  6.9f,   0.76f,  29,    0.22f,  2.1f,    {HARD, VERY_HARD, VERY_HARD, VERY_HARD}},
        { 10.0f,  7.0f,  7.2f,   0.77f,  28,    0.22f,  2.1f,    {VERY_HARD, VERY_HARD, VERY_HARD, VERY_HARD}},
    };
}

namespace {

//                                         obstacles     movers          rails  ramps  speed tall rail gate
constexpr SectionTuning TUTORIAL_SECTION {{3.0f, 3.5f}, {0.00f, 0.00f},  0.45f, 0.45f, 2.0f, 0,   6,   2};
constexpr SectionTuning EASY_SECTION     {{3.5f, 4.5f}, {0.05f, 0.10f},  0.50f, 0.50f, 2.4f, 2,   7,   3};
constexpr SectionTuning MEDIUM_SECTION   {{4.5f, 5.5f}, {0.15f, 0.25f},  0.55f, 0.50f, 3.0f, 3,   8,   4};
constexpr SectionTuning HARD_SECTION     {{5.5f, 6.5f}, {0.25f, 0.40f},  0.60f, 0.55f, 3.6f, 4,   9,   5};
constexpr SectionTuning VERY_HARD_SECTION{{7.0f, 8.0f}, {0.40f, 0.55f},  0.65f, 0.60f, 4.2f, 5,   10,  6};
// No movers and no tall rails or ramps, but the densest obstacles of all; TuneDifficulty then
// narrows these to one kind of tree.
constexpr SectionTuning FOREST_SECTION   {{9.0f, 10.f}, {0.00f, 0.00f},  0.30f, 0.30f, 2.4f, 0,   7,   3};
// clang-format on

cDifficultyManager::LevelSettings MakeLevel(const StageTuning& stage) {
    // Half the width of the band in which a zone's end may fall. With a best zone from 0.60, the
    // lowest zone ends between 0.27 and 0.33 and the middle one between 0.57 and 0.63. The lowest
    // end is centred on half the middle one, so the two bands stay well apart.
    constexpr float ZONE_PLAY = 0.03f;
    return {
        .m_fPlayerMaxSpeed = stage.topSpeed,
        .m_fPlayerMaxAcceleration = stage.acceleration,
        .m_fSuperJumpStartSpeed = stage.runUpSpeed,
        .m_fSuperJumpAcceleration = 1.0f,
        .m_fRampLowestZoneEndMin = stage.bestZoneFrom / 2 - ZONE_PLAY,
        .m_fRampLowestZoneEndMax = stage.bestZoneFrom / 2 + ZONE_PLAY,
        .m_fRampMiddleZoneEndMin = stage.bestZoneFrom - ZONE_PLAY,
        .m_fRampMiddleZoneEndMax = stage.bestZoneFrom + ZONE_PLAY,
        .m_fSuperJumpEasyAngle = stage.greenAngle + GREEN_ANGLE_PLAY,
        .m_fSuperJumpHardAngle = stage.greenAngle - GREEN_ANGLE_PLAY,
        .m_fSuperJumpGoldPercent = stage.goldShare,
        .m_fSuperJumpLandingTime = stage.landingTime,
    };
}

// Only the figures that differ between sections come from the tuning; the rest are fixed here and
// shared. The fastest skier matches the slowest sledger: a mover speed of 2.4 gives skiers 1.92 to
// 2.4 and sledgers 2.4 to 3.0. Tall and low share a weight of ten, so a tall of 4 leaves 6 for the
// low ones, and a tall above 10 would turn the low weight negative.
Settings MakeSection(const SectionTuning& section) {
    using enum eTileType;
    // The designators have to keep the order in which DifficultySettings declares its members, or
    // this does not compile. The static weights add up to 18, of which the tree has 5.
    return {
        .m_fStaticObstacleMinChance = section.obstacles.low,
        .m_fStaticObstacleMaxChance = section.obstacles.high,
        .m_StaticObstacleWeightings = {{TREE_A_01, 5},
                                       {BASIC_CUBE, 3},
                                       {SNOWPILE_A, 3},
                                       {SNOWPERSON, 2},
                                       {SNOWBALL, 2},
                                       {HOLE, 2},
                                       {GROUND_CRUMBLING, 1}},
        .m_fDynamicObstacleMinChance = section.movers.low,
        .m_fDynamicObstacleMaxChance = section.movers.high,
        .m_DynamicObstacleWeightings = {{eDynamicTileType::SKIER, 3}, {eDynamicTileType::SLEDGER, 2}},

        .m_fSledgerMinSpeed = section.moverSpeed,
        .m_fSledgerMaxSpeed = section.moverSpeed * 1.25f,
        .m_fSledgerMinAccelerationTime = 0.5f,
        .m_fSledgerMaxAccelerationTime = 0.9f,
        .m_fSledgerLaneTriggerDistance = 8,

        .m_fSkierMinSpeed = section.moverSpeed * 0.8f,
        .m_fSkierMaxSpeed = section.moverSpeed,
        .m_fSkierMinAccelerationTime = 0.6f,
        .m_fSkierMaxAccelerationTime = 1.0f,
        .m_nSkierTilesBeforeDirectionChange = 3,
        .m_fSkierDirectionChangeSpeedChange = 1.0f,
        .m_fSkierLaneTriggerDistance = 8,

        .m_fGrindrailChance = section.rails,
        .m_nLowGrindrailWeighting = 10 - section.tall,
        .m_nTallGrindrailWeighting = section.tall,
        .m_nGrindrailMinLength = 4,
        .m_nGrindrailMaxLength = section.longestRail,
        .m_nGrindrailMinExitSafeTiles = 5,

        .m_fRampChance = section.ramps,
        .m_nLowRampWeighting = 10 - section.tall,
        .m_nTallRampWeighting = section.tall,
        .m_nRampMinExitSafeTiles = 6,

        .m_nGateMinTilesToTravel_Forwards = 20,
        .m_nGateMinTilesToTravel_ToSide = 6,
        .m_nGateSpawnableArea_Forwards = 6,
        .m_nGateSpawnableArea_ToSide = section.gateSpread,

        .m_nCrumblingGroundTriggerDistance = 7,
    };
}

} // namespace

void TuneDifficulty(cDifficultyManager& difficulty) {
    difficulty.m_DifficultyPerLevel.clear();
    // Each pass appends one entry to either list, so that a stage's settings and its sections are
    // added in the same order.
    for (const StageTuning& stage : TunedStages()) {
        difficulty.m_LevelSettings.push_back(MakeLevel(stage));
        difficulty.m_DifficultyPerLevel.push_back({stage.sections});
    }

    difficulty.m_TutorialDifficulty = MakeSection(TUTORIAL_SECTION);
    difficulty.m_EasyDifficulty = MakeSection(EASY_SECTION);
    difficulty.m_MediumDifficulty = MakeSection(MEDIUM_SECTION);
    difficulty.m_HardDifficulty = MakeSection(HARD_SECTION);
    difficulty.m_VeryHardDifficulty = MakeSection(VERY_HARD_SECTION);
    difficulty.m_SpecialTreeDifficulty = MakeSection(FOREST_SECTION);
    // Has to follow the assignment of the whole section above, which would otherwise bring back
    // the mixed obstacles of MakeSection.
    difficulty.m_SpecialTreeDifficulty.m_StaticObstacleWeightings = {{eTileType::TREE_A_01, 1}};
}
