// The hand-laid courses of the three tutorials, and the markers on them that stop the ride to explain.
#include "game/course/cMountainManager.h"

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "game/ride/cPlayerController.h"
#include "ui/cUIManager.h"
#include "ui/hud/cUIGateDirectionIcon.h"

#include <utility>

using namespace engine;

namespace {

using enum eTileType;

// One thing on a hand-laid course, by world cell. Height is left out, since ReserveAll puts each
// entry at y 0.
template <typename Type>
struct sEntry {
    int x;
    int z;
    Type type;
};

constexpr sEntry<eTileType> OBSTACLES_TUTORIAL_TILES[] = {
    {9, 15, BASIC_CUBE},  {19, 14, TREE_A_03}, {16, 18, SNOWPILE_A}, {15, 22, TREE_A_01},  {17, 28, HOLE},
    {23, 18, BASIC_CUBE}, {25, 20, HOLE},      {28, 22, TREE_A_01},  {31, 19, SNOWPERSON}, {21, 30, SNOWPILE_A},
};

// The turn markers stand short of what they warn of: (9, 13) is two cells before the cube at (9,
// 15), and (16, 14) is three before the tree at (19, 14).
constexpr sEntry<ePickupTileType> OBSTACLES_TUTORIAL_PICKUPS[] = {
    {9, 13, ePickupTileType::INTRO_TUTORIAL_TAPTOTURN},
    {16, 14, ePickupTileType::INTRO_TUTORIAL_TAPTOTURN},
    {17, 18, ePickupTileType::UNLOCK_PLAYER_INPUT},
};

// Rail pieces have to join: each must lie in the cell that the one before it exits to. The low
// rail runs along x to (16, 21), turns there and goes on along z, so moving one piece means moving
// the rest of its rail.
constexpr sEntry<eTileType> POINTS_TUTORIAL_TILES[] = {
    // A ramp over a hole.
    {9, 15, RAMP_VERT},
    {9, 16, HOLE},
    // A low rail with one corner.
    {12, 21, GRINDRAIL_UPRAMP_HORIZ},
    {13, 21, GRINDRAIL_HORIZ},
    {14, 21, GRINDRAIL_HORIZ},
    {15, 21, GRINDRAIL_HORIZ},
    {16, 21, GRINDRAIL_RIGHTTURN},
    {16, 22, GRINDRAIL_VERT},
    {16, 23, GRINDRAIL_VERT},
    {16, 24, GRINDRAIL_VERT},
    {16, 25, GRINDRAIL_VERT},
    // A tree that asks for a turn, and a ramp up to a tall rail.
    {16, 39, TREE_A_02},
    {21, 37, RAMP_HORIZ},
    {22, 37, HOLE},
    {24, 37, GRINDRAIL_HORIZ_TALL},
    {25, 37, GRINDRAIL_HORIZ_TALL},
    {26, 37, GRINDRAIL_HORIZ_TALL},
    {27, 37, GRINDRAIL_HORIZ_TALL},
    {28, 37, GRINDRAIL_RIGHTTURN_TALL},
    {28, 38, GRINDRAIL_VERT_TALL},
    {28, 39, GRINDRAIL_VERT_TALL},
    {28, 40, GRINDRAIL_VERT_TALL},
    {28, 41, GRINDRAIL_LEFTTURN_TALL},
    {29, 41, GRINDRAIL_HORIZ_TALL},
    {30, 41, GRINDRAIL_HORIZ_TALL},
    {31, 41, GRINDRAIL_HORIZ_TALL},
    // Things to steer round.
    {26, 39, SNOWPERSON},
    {19, 44, HOLE},
    {34, 38, SNOWPILE_A},
    {24, 48, BASIC_CUBE},
};

// The gem at (28, 39) shares its cell with a piece of the tall rail, which is why
// TryReserveIntroTutorial_2 sets its own gem height.
constexpr sEntry<ePickupTileType> POINTS_TUTORIAL_PICKUPS[] = {
    {9, 9, ePickupTileType::INTRO_TUTORIAL_POINTS},
    {9, 20, ePickupTileType::INTRO_TUTORIAL_TAPTOTURN},
    {16, 29, ePickupTileType::UNLOCK_PLAYER_INPUT},
    {28, 39, ePickupTileType::GEM},
};

constexpr int RUNS_BEFORE_GATE_TUTORIAL = 2;
constexpr Point3 GATE_AFTER_TUTORIAL(50, 0, 50);

// The table's length comes from its type, so entries can be added without a count to keep in step.
template <typename Type, std::size_t N>
void ReserveAll(cReservationLayer<Type>& layer, const sEntry<Type> (&table)[N]) {
    for (const sEntry<Type>& entry : table)
        layer.Set(Point3(entry.x, 0, entry.z), entry.type);
}

/// Freezes the ride under a card; the card lets it go again.
void ShowCard(cPage::ePage card) {
    cUIManager& ui = *Hub()->m_UIManager;
    ui.HidePage(cPage::ePage::GAME_TEXT);
    ui.ShowPage(card);
    Time::SetScale(0.0f);
}

void LogFirstTimeEvent(cAnalyticsManager::eFTUE event) {
    Hub()->m_AnalyticsManager()->LogFTUE(event);
}

} // namespace

cMountainManager::eMountainTutorials cMountainManager::ShouldPlayTutorial() const {
    // The tutorials come in a fixed order and a stored 0 means not finished, so the points course
    // waits for the obstacle course. The gate tutorial also waits for the runs: with 1 completed
    // run the answer is NONE, with 2 it is GATE.
    if (m_DebugTutorialOverride != eMountainTutorials::NONE)
        return m_DebugTutorialOverride;
    if (Prefs::GetInt(cGlobalData::PREFS_KEY_INTRO_OBSTACLES_TUTORIAL_COMPLETE) == 0)
        return eMountainTutorials::INTRO_OBSTACLES;
    if (Prefs::GetInt(cGlobalData::PREFS_KEY_INTRO_POINTS_TUTORIAL_COMPLETE) == 0)
        return eMountainTutorials::INTRO_POINTS;
    if (Prefs::GetInt(cGlobalData::PREFS_KEY_GATE_TUTORIAL_COMPLETE) != 0 ||
        Hub()->m_SaveDataStats()->GetNumberOfCompletedRuns() < RUNS_BEFORE_GATE_TUTORIAL)
        return eMountainTutorials::NONE;
    return eMountainTutorials::GATE;
}

bool cMountainManager::IsIntroTutorial() const {
    // The gate tutorial is left out: it plays on an ordinary course, for which GenerateNewRow
    // still reserves the planned features.
    return m_CurrentTutorial == eMountainTutorials::INTRO_OBSTACLES ||
           m_CurrentTutorial == eMountainTutorials::INTRO_POINTS;
}

bool cMountainManager::IntroTutorialActive() const {
    return GetObject().IsActive() && IsIntroTutorial();
}

bool cMountainManager::TryReserveIntroTutorial_1() {
    // This fills the reservation layers and builds nothing. The tiles and pickups appear when a
    // row reaches their cells and SpawnNewTile looks them up.
    ReserveAll(m_ReservedMountainTiles, OBSTACLES_TUTORIAL_TILES);
    ReserveAll(m_ReservedPickupTiles, OBSTACLES_TUTORIAL_PICKUPS);
    return true;
}

bool cMountainManager::TryReserveIntroTutorial_2() {
    ReserveAll(m_ReservedMountainTiles, POINTS_TUTORIAL_TILES);
    ReserveAll(m_ReservedPickupTiles, POINTS_TUTORIAL_PICKUPS);
    m_fGemSpawnHeight = AIRBORNE_GEM_HEIGHT;
    return true;
}

bool cMountainManager::TryReserveGateTutorial() {
    // The gate stands straight ahead of the rider's start, with clear ground behind it.
    m_bSpawnGateOnRight = true;
    // Must come before the reservations below, because they are measured from
    // m_GateFirstSuccessTile, which belongs to the gate reserved here.
    m_bGateReserved = TryReserveGate(Point3(m_OffPisteSize + 3, 0, m_OffPisteSize + m_nStartingAreaSize));
    // Two cells across by four forward makes eight GROUND cells. Reserving them keeps
    // ResolveTileType from choosing an obstacle there by chance.
    for (int across = 0; across < 2; ++across)
        for (int forward = 2; forward <= 5; ++forward)
            m_ReservedMountainTiles.Set(m_GateFirstSuccessTile + Point3(across, 0, forward), GROUND);

    // The card comes five steps before the gate's first success tile, and input is unlocked one
    // step after it.
    m_ReservedPickupTiles.Set(m_GateFirstSuccessTile - 5 * VECTOR_001, ePickupTileType::GATE_TUTORIAL);
    m_ReservedPickupTiles.Set(m_GateFirstSuccessTile + VECTOR_001, ePickupTileType::UNLOCK_PLAYER_INPUT);
    return true;
}

// Receives each pickup type that CheckPlayerPositionAgainstPickupTiles has no case for, empty
// cells included, so types that are not markers must pass through without effect.
void cMountainManager::ReachTutorialMarker(ePickupTileType marker) {
    switch (marker) {
    case ePickupTileType::INTRO_TUTORIAL_TAPTOTURN:
        ShowCard(cPage::ePage::TUTORIAL_MOUNTAIN_INTRO);
        // The obstacle course has two of these markers, and the flag lets only the first one
        // reached log the event.
        if (!std::exchange(m_bTriggeredObstacleFTUEEvent, true))
            LogFirstTimeEvent(cAnalyticsManager::eFTUE::BOARDING);
        m_PlayerController->m_bLockUpdate = true;
        break;
    case ePickupTileType::INTRO_TUTORIAL_POINTS:
        // The rider is stood up before ShowCard sets the time scale to 0.
        m_PlayerController->StandUpFromLanding();
        ShowCard(cPage::ePage::TUTORIAL_MOUNTAIN_POINTS);
        if (!std::exchange(m_bTriggeredPointsFTUEEvent, true))
            LogFirstTimeEvent(cAnalyticsManager::eFTUE::INTERACTIVE);
        break;
    case ePickupTileType::GATE_TUTORIAL:
        m_PlayerController->StandUpFromLanding();
        ShowCard(cPage::ePage::TUTORIAL_MOUNTAIN_GATE);
        LogFirstTimeEvent(cAnalyticsManager::eFTUE::GATES);
        break;
    case ePickupTileType::UNLOCK_PLAYER_INPUT:
        // An intro tutorial shows a card here and leaves the input lock as it is. Elsewhere the
        // lock goes at once.
        if (IsIntroTutorial()) {
            ShowCard(cPage::ePage::TUTORIAL_MOUNTAIN_PLAYER_UNLOCK);
            break;
        }
        m_PlayerController->m_bLockInput = false;
        if (m_CurrentTutorial == eMountainTutorials::GATE)
            FinishGateTutorial();
        break;
    default:
        break;
    }
}

// Anything but INTRO_POINTS is stored as the obstacle course, so this may be called only during an
// intro tutorial. PlayerLandedFollowingStageDrop tests for that first.
void cMountainManager::FinishIntroTutorial() const {
    Prefs::SetInt(m_CurrentTutorial == eMountainTutorials::INTRO_POINTS
                      ? cGlobalData::PREFS_KEY_INTRO_POINTS_TUTORIAL_COMPLETE
                      : cGlobalData::PREFS_KEY_INTRO_OBSTACLES_TUTORIAL_COMPLETE,
                  1);
    Prefs::Save();
}

void cMountainManager::FinishGateTutorial() {
    Prefs::SetInt(cGlobalData::PREFS_KEY_GATE_TUTORIAL_COMPLETE, 1);
    Prefs::Save();
    // Once the tutorial is NONE, CheckPlayerPositionAgainstPickupTiles skips closed gates, so they
    // have to be opened here or no later gate would count.
    m_bGatesClosed = false;
    m_CurrentTutorial = eMountainTutorials::NONE;
    // The step before, through or past the tutorial's gate, has already placed the next gate. A second one here
    // would take the arrow and the miss check away from the nearer, whose arch would then give nothing; the fixed
    // cell is only for when that gate found no room.
    if (!m_bGateReserved)
        m_bGateReserved = TryReserveGate(GATE_AFTER_TUTORIAL);
    m_UiGateIcon->Show();
}
