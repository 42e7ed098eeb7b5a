#include "AutopilotMap.h"

#include "AutopilotSkill.h"
#include "drive/Status.h"
#include "engine/core/Object.h"
#include "game/course/cDynamicObstacle.h"
#include "game/course/cMountainManager.h"
#include "game/ride/cPlayerController.h"

using namespace engine;

namespace {

constexpr int FORECAST_TILES = 20;
/// Seconds that a skier loses in a turn, beyond its loss of speed.
constexpr float TURN_DELAY = 0.06f;
/// A rider who weaves takes up to this much longer to set a mover off than one who heads straight for it.
constexpr float WEAVING = 2.4f;
// Keeps a slow or halted rider from causing a division by zero in the forecast.
constexpr float SLOWEST_PACE = 1;

int TilesToTrigger(const cTrigger& trigger, Point3 rider) {
    const Point3 ahead = Point3(trigger.m_TriggerPosition) - rider;
    // A trigger that is already behind the rider counts as 0 tiles away.
    return std::max(0, trigger.m_TriggerType == cTrigger::eTriggerType::X_ONLY ? ahead.x : ahead.z);
}

} // namespace

void AutopilotMap::Survey(const cMountainManager& course, const cPlayerController& rider, Point3 origin,
                          const AutopilotSkill& skill) {
    m_Origin = origin;
    m_Cells.fill({});
    // What has come into view within the reaction time has not been taken in yet.
    const Vec3 unnoticed = rider.m_PlayerDirection * rider.m_fPlayerSpeed * skill.reactionTime;
    // The cell is tested where it will be judged after the reaction time: at speed 5 and 0.3 s, it
    // must be on screen even when moved 1.5 tiles further on.
    const auto isSeen = [&](Point3 cell) { return !skill.seesOnlyScreen || drive::IsOnScreen(Vec3(cell) + unnoticed); };

    const Point3 front = course.m_EndTilePosition;
    // The inner loop leaves z past the end, so each new row sets it back to the origin's.
    for (Point3 cell = origin; cell.x <= front.x && Contains(cell); cell = {cell.x + 1, 0, origin.z}) {
        for (; cell.z <= front.z && Contains(cell); ++cell.z) {
            if (!isSeen(cell))
                continue;
            const Point2 slot = course.MountainDictionaryIdFromWorldPosition(cell);
            m_Cells[IndexOf(cell)] = {course.m_ActiveMountainTiles[slot].m_TileType,
                                      course.m_ActivePickupTiles[slot].m_TileType, true};
        }
    }
    // Has to follow the tiles, because the forecast stops at the first tile that is not walkable
    // and reads that from the grid.
    for (const cMountainManager::cDynamicTile& slot : course.m_ActiveDynamicTiles)
        if (slot.m_DynamicObstacle && isSeen(Point3(slot.m_DynamicObstacle->m_CurrentTilePosition)))
            Forecast(*slot.m_DynamicObstacle, std::max(SLOWEST_PACE, rider.m_fPlayerSpeed));
}

void AutopilotMap::Forecast(const cDynamicObstacle& mover, float riderSpeed) {
    // A copy, which the loop changes as it goes; the obstacle itself is left alone.
    cDynamicObstacle::sPace pace = mover.GetPace();
    Point3 cell(mover.m_CurrentTilePosition);
    // An obstacle already moving starts at 0. For one whose trigger is 6 tiles off, a rider at
    // speed 4 gets there in 1.5 s at the earliest, and in 3.6 s at the latest with weaving.
    const float earliestStart =
        mover.IsEnabled() ? 0 : static_cast<float>(TilesToTrigger(mover.GetTrigger(), m_Origin)) / riderSpeed;
    const float latestStart = earliestStart * WEAVING;

    Point3 heading = pace.headingRight ? Point3(0, 0, 1) : Point3(1, 0, 0);
    // The way to the far edge of the present tile: 0.5 from its centre, or 0.8 if the obstacle is
    // still 0.3 short of the centre.
    float toGo = 0.5f + glm::dot(Vec3(cell) - mover.GetObject().LocalPosition(), Vec3(heading));
    float time = 0;
    for (int tiles = 0; tiles < FORECAST_TILES; ++tiles) {
        // The first tile is occupied from now on, even if the obstacle has yet to start.
        const float enters = tiles == 0 ? 0 : earliestStart + time;
        // From v² = v0² + 2as: a speed of 1 and an acceleration of 4 over one tile give 3, unless
        // the top speed is lower.
        const float exitSpeed =
            std::min(pace.topSpeed, std::sqrt(pace.speed * pace.speed + 2 * pace.acceleration * std::max(toGo, 0.0f)));
        // Distance over mean speed: 2 · 1 / (1 + 3) = 0.5 s for that tile. The floor of 0.1 avoids
        // dividing by zero when the obstacle neither moves nor speeds up.
        time += 2 * toGo / std::max(pace.speed + exitSpeed, 0.1f);
        pace.speed = exitSpeed;
        if (Contains(cell)) {
            Cell& busy = m_Cells[IndexOf(cell)];
            // Obstacles that share a cell widen one span, so the gap between two of them counts as
            // busy too: 1 to 2 s and 4 to 5 s become 1 to 5 s.
            busy.busyFrom = std::min(busy.busyFrom, enters);
            busy.busyUntil = std::max(busy.busyUntil, latestStart + time);
        }

        cell = cell + heading;
        toGo = 1;
        if (cMountainManager::GetBasicTileType(At(cell).tile) != eBasicTileType::WALKABLE)
            return;
        // Without tiles between turns the obstacle goes straight on. Otherwise the countdown
        // starts again at each turn, and swapping x and z changes between the two headings.
        if (pace.tilesBetweenTurns > 0 && --pace.tilesToNextTurn == 0) {
            pace.tilesToNextTurn = pace.tilesBetweenTurns;
            heading = {heading.z, 0, heading.x};
            pace.speed = std::max(0.0f, pace.speed - pace.speedLostInTurn);
            time += TURN_DELAY;
        }
    }
}

const AutopilotMap::Cell& AutopilotMap::At(Point3 cell) const {
    return Contains(cell) ? m_Cells[IndexOf(cell)] : m_Unknown;
}

bool AutopilotMap::Contains(Point3 cell) const {
    const Point3 ahead = cell - m_Origin;
    return ahead.x >= 0 && ahead.x < SIZE && ahead.z >= 0 && ahead.z < SIZE;
}

// Row by row along x. Call `Contains` first, as a cell outside would give an index of another cell
// or one beyond the array.
size_t AutopilotMap::IndexOf(Point3 cell) const {
    return static_cast<size_t>((cell.x - m_Origin.x) * SIZE + cell.z - m_Origin.z);
}
