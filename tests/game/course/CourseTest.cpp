/*
 * Gives course tests a bare course, a way to move along it row by row, and a check that each model
 * is either in use or pooled. The check relies on the manager's own lists, so it can be asked
 * after any number of steps.
 */
#include "game/course/CourseTest.h"

#include "engine/core/Prefs.h"
#include "game/course/cDynamicObstacle.h"
#include "game/course/cMountainIntro.h"
#include "game/flow/cGlobalData.h"
#include "game/ride/cPlayerController.h"

using namespace engine;

namespace {

const Object* ModelOf(const cMountainManager::cTile& tile) {
    return tile.m_Transform.Get();
}

const Object* ModelOf(const cMountainManager::cPickupTile& tile) {
    return tile.m_Pickup.Get();
}

// The obstacle may be gone while its record remains; such a record is counted under null.
const Object* ModelOf(const cMountainManager::cDynamicTile& tile) {
    return tile.m_DynamicObstacle ? &tile.m_DynamicObstacle->GetObject() : nullptr;
}

} // namespace

void CourseTest::StartPlainCourse() {
    LaunchSeasoned();
    // With that tutorial still to come, there are no gates.
    Prefs::SetInt(cGlobalData::PREFS_KEY_GATE_TUTORIAL_COMPLETE, 0);
    auto& section = Hub()->m_DifficultyManager->m_TutorialDifficulty;
    // The chances lie below zero, not at it, so that even the lowest roll creates nothing.
    section.m_fStaticObstacleMinChance = section.m_fStaticObstacleMaxChance = -1;
    section.m_fDynamicObstacleMinChance = section.m_fDynamicObstacleMaxChance = -1;
    section.m_fGrindrailChance = section.m_fRampChance = -1;

    StartRide();
    // With the rider switched off, only Step moves the position along the course.
    Rider().SetEnabled(false);
    Course().m_nLaneBlockerChance = -1;
    Course().m_bSpawnGemPickupThisLevel = Course().m_bSpawnPremiumPickupThisLevel = false;
}

// The new row is made before the player moves on, and the triggers are checked at the new
// position. Then enough frames pass for one row's generation to be finished.
void CourseTest::Step(Point3 direction, int count) {
    for (int step = 0; step < count; ++step) {
        Course().GenerateNewRow(direction);
        Course().RegisterNewPlayerPosition(Course().m_PlayerTilePosition + direction);
        Course().CheckTriggers(Course().m_PlayerTilePosition);
        RunFrames(Course().m_nFramesPerGenerateRow);
    }
}

// Counts each model in the lists of things in use and in the pools, then compares the counts with
// the course's children.
testing::AssertionResult CourseTest::BooksBalance() {
    const cMountainManager& course = Course();
    std::unordered_map<const Object*, int> inUse;
    std::unordered_map<const Object*, int> pooled;
    const auto count = [](auto& book, const auto& records) {
        for (const auto& record : records)
            ++book[ModelOf(record)];
    };
    const auto countPools = [&](const auto& stacks) {
        for (const auto& [type, stack] : stacks)
            count(pooled, stack);
    };
    count(inUse, course.m_ActiveMountainTiles);
    count(inUse, course.m_ActiveDynamicTiles);
    count(inUse, course.m_ActivePickupTiles);
    count(inUse, course.m_ActiveClouds);
    // Obstacles on their way out are not pooled yet, so they still count as in use.
    count(inUse, course.m_RemovingDynamicObstacles);
    countPools(course.m_ObjectStacks);
    countPools(course.m_DynamicObjectStacks);
    countPools(course.m_PickupObjectStacks);
    if (pooled.contains(nullptr))
        return testing::AssertionFailure() << "a pool holds a destroyed model";

    // The one model that is shown while it lies in its pool.
    const Object* backdrop = ModelOf(course.m_ObjectStacks.at(eTileType::DISTANCE_MOUNTAINS).at(0));
    for (const Object* model : course.GetObject().Children()) {
        // The intro and the two edge colliders belong to the course but to none of its lists.
        if (model == &course.m_Intro->GetObject() || course.m_MountainEdgeColliderLeft == model ||
            course.m_MountainEdgeColliderRight == model)
            continue;
        const bool shouldShow = inUse[model] > 0 || model == backdrop;
        // A sum of 0 means a model was lost, 2 that it was pooled twice or while in use.
        // Visibility must match as well: a pooled model is hidden, one in use is active.
        if (inUse[model] + pooled[model] != 1 || model->IsActiveSelf() != shouldShow)
            return testing::AssertionFailure() << model->Name() << " is in use " << inUse[model] << " times, pooled "
                                               << pooled[model] << " times, active: " << model->IsActiveSelf();
    }
    return testing::AssertionSuccess();
}
