/*
 * Checks for each trigger type which of the rider's coordinates must reach the trigger's position,
 * here 5 on both axes, and that the owner is told once or not at all.
 */
#include "game/course/cTrigger.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;
using enum cTrigger::eTriggerType;

// Only Trigger matters here; the registration method is there because the interface demands it.
struct Counter final : ITriggerable {
    void Trigger() override { ++fired; }
    bool RegisterTrigger(Vec3, bool) override { return true; }
    int fired = 0;
};

TEST(cTrigger, FiresOnceTheCoordinatesOfItsTypeAreReached) {
    const struct {
        cTrigger::eTriggerType type;
        Vec3 rider;
        bool fires;
    } cases[] = {
        {NONE, {9, 0, 9}, false},   {X_ONLY, {5, 0, 0}, true},  {X_ONLY, {4, 0, 9}, false},
        {Z_ONLY, {0, 0, 5}, true},  {Z_ONLY, {9, 0, 4}, false}, {X_AND_Z, {5, 0, 4.9f}, false},
        {X_AND_Z, {5, 0, 5}, true}, {X_OR_Z, {9, 0, -3}, true}, {X_OR_Z, {4, 0, 4}, false},
    };
    // Reaching means equal or beyond: 5 fires, 4.9 does not. With X_OR_Z an x of 9 is enough
    // although z is -3.
    for (const auto& [type, rider, fires] : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << " at " << rider.x << ", " << rider.z);
        Counter owner;
        const cTrigger trigger{&owner, type, {5, 0, 5}};
        EXPECT_EQ(trigger.TryTrigger(rider), fires);
        EXPECT_EQ(owner.fired, fires ? 1 : 0);
    }
}

} // namespace
