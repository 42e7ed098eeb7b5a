#pragma once

#include "AutopilotMap.h"

#include <array>
#include <optional>

namespace engine {
class Curve;
}

/// Finds the best way down the next stretch of a map: alive above all, then through gates and over gems, rails and
/// ramps, with few turns. It follows the rider's rules tile by tile, and keeps the cheapest way to each cell and
/// heading.
class AutopilotRoute {
public:
    AutopilotRoute(const AutopilotMap& map, const cMountainManager& course, const cPlayerController& rider,
                   const AutopilotSkill& skill)
        : m_Map(map), m_Course(course), m_Rider(rider), m_Skill(skill) {}

    /// The cell to turn on first, if any, for a rider on the ground at `start`.
    std::optional<Point3> FirstTurn(Point3 start, bool canTurnAtStart);
    /// The other of the two headings.
    static Point3 Across(Point3 heading) { return {heading.z, 0, heading.x}; }

private:
    /// Tile steps that are looked ahead.
    static constexpr int DEPTH = 13;

    /// The rider at the centre of a cell, and how it got there.
    struct Way {
        Point3 cell;
        Point3 heading;
        float time = 0;
        float speed = 0;
        float cost = 0;
        bool justLanded = false;
        bool passedGate = false;
        std::optional<Point3> firstTurn;
    };

    /// What carries the rider off the ground.
    struct Flight {
        const engine::Curve* curve = nullptr;
        float scale = 0;
        float length = 0;
        float flown = 0;
        float height = 0;
        bool onRail = false;
        bool railIsTall = false;
    };

    Way Turned(Way way) const;
    float RiskOfMistiming(const Way& way) const;
    /// Rides on to the next cell on which the rider could turn, and records the outcome.
    void RideOn(Way way);
    void Step(Way& way, Flight& flight) const;
    /// False for a crash.
    bool Meet(Way& way, Flight& flight) const;
    bool MeetRail(Way& way, Flight& flight, eTileType tile) const;
    void Collect(Way& way, const Flight& flight) const;
    void Finish(Way way);
    int DepthOf(const Way& way) const;

    const AutopilotMap& m_Map;
    const cMountainManager& m_Course;
    const cPlayerController& m_Rider;
    const AutopilotSkill& m_Skill;

    Point3 m_Start;
    /// By depth, then by steps to the left and heading.
    std::array<std::array<std::optional<Way>, 2 * DEPTH>, DEPTH> m_Ways;
    std::optional<Way> m_Best;
};
