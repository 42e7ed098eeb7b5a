#pragma once

#include "game/course/Point3.h"
#include "game/course/TileTypes.h"

#include <array>
#include <limits>

class cDynamicObstacle;
class cMountainManager;
class cPlayerController;
struct AutopilotSkill;

/// What the autopilot knows of the course ahead of the rider. A cell that it knows nothing of is plain ground.
class AutopilotMap {
public:
    static constexpr int SIZE = 16;

    struct Cell {
        eTileType tile = eTileType::GROUND;
        ePickupTileType pickup = ePickupTileType::EMPTY;
        bool known = false;
        /// The seconds from now between which a skier or a sledger may be here.
        float busyFrom = std::numeric_limits<float>::infinity();
        float busyUntil = 0;
    };

    /// Looks at the square whose near corner is `origin`.
    void Survey(const cMountainManager& course, const cPlayerController& rider, Point3 origin,
                const AutopilotSkill& skill);
    const Cell& At(Point3 cell) const;

private:
    bool Contains(Point3 cell) const;
    size_t IndexOf(Point3 cell) const;
    void Forecast(const cDynamicObstacle& mover, float riderSpeed);

    Point3 m_Origin;
    std::array<Cell, SIZE * SIZE> m_Cells;
    Cell m_Unknown;
};
