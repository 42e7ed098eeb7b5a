#pragma once

#include "game/course/cMountainManager.h"
#include "support/GameTest.h"

#include <ostream>

class cPlayerController;

inline void PrintTo(const Point3& cell, std::ostream* out) {
    *out << cell.ToString();
}

/// A test on the course of the real game. The rider starts at (9, 9) and the front corner is at (23, 23).
class CourseTest : public GameTest {
protected:
    static constexpr Point3 STEP_RIGHT = cMountainManager::VECTOR_001;
    static constexpr Point3 STEP_LEFT = cMountainManager::VECTOR_100;

    static cMountainManager& Course() { return *Hub()->m_MountainManager; }
    static cPlayerController& Rider() { return *Game().m_PlayerController; }
    static eTileType TileAt(int x, int z) { return Course().GetTileTypeAtWorldPosition({x, 0, z}); }
    static void Reserve(int x, int z, eTileType type) { Course().m_ReservedMountainTiles.Set({x, 0, z}, type); }

    /// Starts a stage on which nothing happens by chance, and whose rider moves only by `Step`.
    void StartPlainCourse();
    /// Moves the rider as its controller would, heedless of tiles, and lets each row be built.
    void Step(Point3 direction, int count = 1);
    /// Every copy that the course has made is in exactly one pool, slot or list, and shows only when it should.
    static testing::AssertionResult BooksBalance();
};
