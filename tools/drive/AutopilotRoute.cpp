/*
 * Searches for the cheapest way down a mapped stretch of course and gives back only the cell of
 * its first turn. FirstTurn sends the rider on from the start, straight and turned, then goes
 * through m_Ways row by row, trying both choices from each stored way. RideOn moves on through
 * Step, Meet and Collect until the rider can turn again, then stores the way or hands it to
 * Finish, which keeps the best in m_Best. Nothing clears m_Ways or m_Best, so each search needs a
 * new object.
 */
#include "AutopilotRoute.h"

#include "AutopilotSkill.h"
#include "game/course/cMountainManager.h"
#include "game/ride/TilePieces.h"
#include "game/ride/cPlayerController.h"

using namespace engine;
using Rider = cPlayerController;

namespace {

// What a way costs. A crash costs less the later it comes, since something may yet turn up.
constexpr float CRASH = 10000;
// Added for each tile of depth: a crash 3 tiles ahead costs 9700, one 12 tiles ahead 8800.
constexpr float CRASH_PUT_OFF_BY_A_TILE = -100;
constexpr float MOVER = 1000;
constexpr float NEAR_A_MOVER = 60;
constexpr float PREMIUM_PICKUP = 200;
constexpr float PREMIUM_PICKUP_STILL_IN_REACH = -120;
constexpr float SPARE_LANE_TO_PREMIUM_PICKUP = -8;
constexpr float GATE = -40;
constexpr float GATE_STILL_IN_REACH = -25;
constexpr float GEM_PICKUP = -12;
constexpr float RAIL_OR_RAMP = -0.6f;
constexpr float TURN = 1;
constexpr float TURN_ON_LANDING = 30;
constexpr float CRASH_IF_MISTIMED = 14;
constexpr float UNSEEN_TILE = 0.3f;

/// Seconds that a turn takes, beyond its loss of speed.
constexpr float TURN_DELAY = 0.04f;
/// How far off a forecast may be: seconds, and seconds for each second ahead.
constexpr float DOUBT = 0.08f;
constexpr float DOUBT_GROWTH = 0.2f;
/// Tiles into a cell at which the rider is first seen on it.
constexpr float ENTRY_DEPTH = 0.05f;

} // namespace

std::optional<Point3> AutopilotRoute::FirstTurn(Point3 start, bool canTurnAtStart) {
    m_Start = start;
    Way here{.cell = start, .heading = Point3(m_Rider.m_PlayerDirection), .speed = m_Rider.m_fPlayerSpeed};
    const float toCentre = glm::dot(Vec3(start) - m_Rider.GetObject().LocalPosition(), m_Rider.m_PlayerDirection);
    here.time = toCentre / std::max(here.speed, 1.0f);
    RideOn(here);
    if (canTurnAtStart)
        RideOn(Turned(here));

    // A step goes forward along x or z, so riding on from one row writes only to deeper rows. Each
    // row is therefore final when the loop reaches it, and no entry changes while it is being
    // read.
    for (const auto& line : m_Ways) {
        for (const std::optional<Way>& way : line) {
            if (!way)
                continue;
            RideOn(*way);
            RideOn(Turned(*way));
        }
    }
    return m_Best->firstTurn;
}

AutopilotRoute::Way AutopilotRoute::Turned(Way way) const {
    // Costed before the heading changes, because RiskOfMistiming looks along the way that the
    // rider came.
    way.cost += TURN + (way.justLanded ? TURN_ON_LANDING : 0) + RiskOfMistiming(way);
    way.heading = Across(way.heading);
    way.speed = std::max(0.0f, way.speed - m_Rider.m_fDirectionChangeSpeedChange);
    way.time += TURN_DELAY;
    if (!way.firstTurn)
        way.firstTurn = way.cell;
    return way;
}

// A turn that comes a cell late or a cell early should still leave time for another.
float AutopilotRoute::RiskOfMistiming(const Way& way) const {
    if (m_Skill.IsExact())
        return 0;
    const auto blocked = [this](Point3 cell) {
        return cMountainManager::GetBasicTileType(m_Map.At(cell).tile) != eBasicTileType::WALKABLE;
    };
    const Point3 side = Across(way.heading);
    const Point3 late = way.cell + way.heading;
    const Point3 early = way.cell - way.heading;
    // With heading (1, 0, 0) at cell (5, 0, 5), a late turn passes (6, 0, 5) and (6, 0, 6), an
    // early one (4, 0, 6). The first counts double, so all three blocked cost 4 * 14 = 56.
    const int risks = 2 * blocked(late) + blocked(late + side) + blocked(early + side);
    return CRASH_IF_MISTIMED * static_cast<float>(risks);
}

void AutopilotRoute::RideOn(Way way) {
    Flight flight;
    way.justLanded = false;
    for (;;) {
        Step(way, flight);
        if (!Meet(way, flight)) {
            way.cost += CRASH + CRASH_PUT_OFF_BY_A_TILE * static_cast<float>(DepthOf(way));
            return Finish(way);
        }
        Collect(way, flight);
        if (!flight.curve && !flight.onRail)
            break;
        way.justLanded = true;
    }
    if (DepthOf(way) >= DEPTH)
        return Finish(way);

    // A way 3 cells along x and 2 along z that heads along x goes to row 5, column 7. At depth 12
    // the column is at most 25, so the return above also keeps the index in range.
    std::optional<Way>& known = m_Ways[DepthOf(way)][2 * (way.cell.x - m_Start.x) + way.heading.x];
    if (!known || way.cost < known->cost)
        known = way;
}

void AutopilotRoute::Step(Way& way, Flight& flight) const {
    // The first step off a drop also goes one cell sideways, so it adds 2 to the depth.
    const bool leavesDrop = flight.curve == &m_Course.m_StepdownAnimationCurve && flight.flown == 0;
    way.cell = way.cell + way.heading + (leavesDrop ? Across(way.heading) : Point3());

    // Speed after one tile of constant acceleration, with the time taken from the mean speed: from
    // 3 with an acceleration of 3.5, the rider reaches 4 in 2 / 7 s.
    const float faster = std::sqrt(way.speed * way.speed + 2 * m_Rider.m_fPlayerAcceleration);
    const float speed = std::min(m_Rider.m_fPlayerMaxSpeed, faster);
    way.time += 2 / (way.speed + speed);
    way.speed = speed;

    if (!flight.curve)
        return;
    flight.flown += 1;
    flight.height = flight.scale * flight.curve->Evaluate(flight.flown + ENTRY_DEPTH);
    // Only the curve goes; the height stays for Meet to judge the landing cell by.
    if (flight.flown >= flight.length)
        flight.curve = nullptr;
}

bool AutopilotRoute::Meet(Way& way, Flight& flight) const {
    const eTileType tile = m_Map.At(way.cell).tile;
    const eBasicTileType kind = cMountainManager::GetBasicTileType(tile);
    if (kind == eBasicTileType::GRIND_RAIL)
        return MeetRail(way, flight, tile);
    if (flight.onRail) {
        // The first cell after a rail starts the jump off at the rail's height, so the checks
        // below still see the rider in the air.
        const float top = flight.railIsTall ? m_Course.m_fTallGrindrailHeight : m_Course.m_fLowGrindrailHeight;
        flight = {&m_Course.m_GrindrailJumpOffAnimationCurve, top, Rider::JUMP_OFF_LENGTH, 0, top};
    }

    switch (kind) {
    case eBasicTileType::STATIC_OBSTACLE:
    case eBasicTileType::GATE:
        return flight.height > 0;
    case eBasicTileType::RAMP:
        flight = {&m_Course.m_MiniRampAnimationCurve,
                  IsTallPiece(tile) ? m_Course.m_fMiniRampTallHeight : m_Course.m_fMiniRampHeight, Rider::RAMP_LENGTH};
        way.speed = std::min(m_Rider.m_fPlayerMaxSpeed, way.speed + m_Rider.m_fRampSpeedChange);
        way.cost += RAIL_OR_RAMP;
        return cMountainManager::EntryDirection(tile) == way.heading;
    case eBasicTileType::STEPDOWN:
        flight = {&m_Course.m_StepdownAnimationCurve, m_Course.m_fStepdownHeight, Rider::STEPDOWN_LENGTH};
        return true;
    default:
        return true;
    }
}

bool AutopilotRoute::MeetRail(Way& way, Flight& flight, eTileType tile) const {
    const Point3 entry = cMountainManager::EntryDirection(tile);
    const Point3 exit = cMountainManager::ExitDirection(tile);
    // An upramp must be met head-on; other rail pieces can be joined only from the air or from a
    // rail.
    if (IsRailUpramp(tile) ? entry != way.heading : !flight.onRail && flight.height == 0)
        return false;

    flight.onRail = true;
    flight.railIsTall = IsTallPiece(tile);
    const float top = flight.railIsTall ? m_Course.m_fTallGrindrailHeight : m_Course.m_fLowGrindrailHeight;
    if (flight.height < top) {
        flight.height = top;
        flight.curve = nullptr;
    }
    if (exit != entry)
        way.heading = exit;
    way.cost += RAIL_OR_RAMP;
    return true;
}

void AutopilotRoute::Collect(Way& way, const Flight& flight) const {
    const AutopilotMap::Cell& cell = m_Map.At(way.cell);
    if (!cell.known)
        way.cost += UNSEEN_TILE;

    // The rider is down for the second half of the cell that it lands on.
    if (!flight.onRail && (!flight.curve || flight.flown + 1 > flight.length)) {
        const float stay = 0.5f / way.speed;
        // Below zero when the rider's stay overlaps the busy time. A cell busy from 1.0 to 1.4,
        // reached at 1.7 with a stay of 0.1, leaves a gap of 0.2: past DOUBT, but within twice an
        // expert's doubt of 0.42, so it costs NEAR_A_MOVER. Without a forecast, busyFrom is
        // infinite and nothing is added.
        const float gap = std::max(cell.busyFrom - (way.time + stay), way.time - stay - cell.busyUntil);
        const float doubt = DOUBT + m_Skill.timingError + DOUBT_GROWTH * way.time;
        way.cost += gap < DOUBT ? MOVER / (1 + way.time) : gap < 2 * doubt ? NEAR_A_MOVER : 0;
    }

    using enum ePickupTileType;
    if (cell.pickup == GEM)
        way.cost += GEM_PICKUP;
    else if (cell.pickup == PREMIUM || cell.pickup == PREMIUM_EMPTY)
        way.cost += m_Skill.wantsPremiumPickup ? -PREMIUM_PICKUP : PREMIUM_PICKUP;
    else if ((cell.pickup == GATE_1 || cell.pickup == GATE_2) && !std::exchange(way.passedGate, true))
        way.cost += GATE;
}

void AutopilotRoute::Finish(Way way) {
    // The HUD's arrow shows where the gate is, however far off.
    const Point3 toGate = m_Course.m_GateLastSuccessTile - way.cell;
    if (!way.passedGate && toGate.x > 0 && toGate.z > 0)
        way.cost += GATE_STILL_IN_REACH;
    // The pickup is laid further ahead than a route reaches, and is lost with the first step past its lane.
    const Point3 toPickup = m_Course.m_PremiumPickupSpawnTile - way.cell;
    // With the pickup 5 cells ahead along x and 3 along z, 3 lanes are spare and the cost falls by
    // 120 + 24.
    if (const int spareLanes = std::min(toPickup.x, toPickup.z); m_Skill.wantsPremiumPickup && spareLanes >= 0)
        way.cost += PREMIUM_PICKUP_STILL_IN_REACH + SPARE_LANE_TO_PREMIUM_PICKUP * static_cast<float>(spareLanes);
    if (!m_Best || way.cost < m_Best->cost)
        m_Best = way;
}

int AutopilotRoute::DepthOf(const Way& way) const {
    return way.cell.x - m_Start.x + way.cell.z - m_Start.z;
}
