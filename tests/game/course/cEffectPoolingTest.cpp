/*
 * Checks a pool that lends out particle effects, either attached to an object at an offset or left
 * at a spot, and takes them back under its home object. An attached copy counts as in use until it
 * is dropped, except when the pool has only one. Counting the children of home and rider shows
 * where the copies are.
 */
#include "game/course/cEffectPooling.h"

#include "engine/effects/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class cEffectPoolingTest : public EngineTest {
protected:
    void Fill(int count, bool stopsOnDrop = false) {
        m_Pool.Init(count, m_Home, Template("puff", [](Object& puff) { puff.Add<ParticleSystem>(); }), stopsOnDrop);
    }

    Object& m_Home = Object::Create("Effects");
    Object& m_Rider = Object::Create("Rider");
    cEffectPooling m_Pool;
};

TEST_F(cEffectPoolingTest, AnAttachedEffectIsNotHandedOutAgainUntilItIsDropped) {
    Fill(3, true);
    const Ref<Object> first = m_Pool.StartNewEffect(m_Rider, {0, 1, 0});
    m_Pool.StartNewEffect(m_Rider, {});
    m_Pool.StartNewEffect(m_Rider, {});
    // All three copies are attached, so the fourth request gets null and a log entry.
    EXPECT_FALSE(m_Pool.StartNewEffect(m_Rider, {}));
    EXPECT_TRUE(Logged("No Free Effects Remaining"));

    m_Rider.SetPosition({4, 0, 4});
    m_Pool.DropEffect(first);
    m_Rider.SetPosition({9, 0, 9});
    // Dropped at (4, 0, 4) plus its offset (0, 1, 0), it no longer follows the rider to (9, 0, 9).
    EXPECT_EQ(first->Position(), Vec3(4, 1, 4));
    EXPECT_FALSE(first->Get<ParticleSystem>()->IsEmitting());

    EXPECT_EQ(m_Pool.StartNewEffect(m_Rider, {}), first);
    EXPECT_TRUE(first->Get<ParticleSystem>()->IsEmitting());
}

TEST_F(cEffectPoolingTest, TheOnlyCopyIsTakenOverByItsNextUser) {
    Fill(1);
    const Ref<Object> effect = m_Pool.StartNewEffect(m_Rider, {});
    EXPECT_EQ(m_Pool.StartNewEffect(nullptr, {}), effect);
    EXPECT_EQ(m_Rider.ChildCount(), 0);
}

TEST_F(cEffectPoolingTest, CleaningUpTakesEverythingBack) {
    Fill(4);
    m_Pool.StartNewEffect(m_Rider, {});
    m_Pool.DropNewEffect({1, 2, 3});
    m_Pool.CleanupEffects();
    EXPECT_EQ(m_Home.ChildCount(), 4);
}

TEST_F(cEffectPoolingTest, AnEffectHeldWhileThePoolIsRebuiltCanStillBeDropped) {
    Fill(2, true);
    const Ref<Object> held = m_Pool.StartNewEffect(m_Rider, {});
    m_Pool.DestroyThis();
    Fill(2, true);
    // The held copy belongs to the destroyed pool and must not join the two new ones, or home
    // would have three children.
    EXPECT_NO_THROW(m_Pool.DropEffect(held));
    EXPECT_EQ(m_Rider.ChildCount(), 0);
    EXPECT_EQ(m_Home.ChildCount(), 2);
}

} // namespace
