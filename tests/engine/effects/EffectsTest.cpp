/*
 * Runs particle systems and a trail for a set time and compares the particles or points left with
 * rate, life and distance worked out by hand. Emitter builds each system through a template, and
 * Travel moves an object one stride before each frame, so the effects see a position change in
 * every step.
 */
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class EffectsTest : public EngineTest {
protected:
    static ParticleSystem& Emitter(ParticleSettings settings, Ref<Object> parent = nullptr) {
        // The settings are applied in the template's builder, so they are in place before the copy
        // first runs; with autoPlay or prewarm, setting them later could be too late.
        const Template emitter("Emitter", [&](Object& object) { object.Add<ParticleSystem>().m_Settings = settings; });
        return *emitter.Instantiate(parent).Get<ParticleSystem>();
    }

    void Travel(Object& object, Vec3 stride, int frames) {
        for (int i = 0; i < frames; ++i) {
            object.SetPosition(object.Position() + stride);
            RunFrames();
        }
    }
};

TEST_F(EffectsTest, TheRateDoesNotDependOnTheFrameRateAndStopsAtTheLimit) {
    for (const int framesPerSecond : {20, 144}) {
        const ParticleSystem& steady = Emitter({.rate = 30, .life = Vec2(10)});
        const ParticleSystem& limited = Emitter({.rate = 30, .maxParticles = 7, .life = Vec2(10)});
        // Two seconds either way: 40 frames of 0.05 s or 288 of 1/144 s. At 30 a second that is 60
        // particles, and a life of 10 s means none has died.
        RunFrames(2 * framesPerSecond, 1.0f / static_cast<float>(framesPerSecond));
        EXPECT_NEAR(steady.Particles().size(), 60, 1);
        EXPECT_EQ(limited.Particles().size(), 7U);
    }
}

TEST_F(EffectsTest, PlayReachesChildrenAndBurstsOnceWhereTheEmitterThenStands) {
    const ParticleSettings puff{.burst = 5, .loop = false, .autoPlay = false, .life = Vec2(3)};
    ParticleSystem& parent = Emitter(puff);
    const ParticleSystem& child = Emitter(puff, parent.GetObject());
    RunSeconds(0.5f);
    EXPECT_TRUE(child.Particles().empty());

    parent.Play();
    // Moved after Play but before a frame runs: the burst must use the position at emission, and
    // the child follows its parent to x = 2.
    parent.GetObject().SetPosition({2, 0, 0});
    RunSeconds(2);
    ASSERT_EQ(child.Particles().size(), 5U);
    EXPECT_EQ(child.Particles().front().position, Vec3(2, 0, 0));
    // The particles, 2 s into a life of 3 s, are still there although the system no longer counts
    // as playing.
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(EffectsTest, ParticlesOutliveTheirEmissionButNotTheirObject) {
    ParticleSystem& dropped = Emitter({.rate = 60});
    ParticleSystem& hidden = Emitter({.rate = 60});
    RunSeconds(0.5f);
    dropped.SetEmitting(false);
    hidden.GetObject().SetActive(false);
    RunSeconds(0.25f);
    // Half a second at 60 a second gives 30, and stopping the emission leaves them to live out
    // their time, whereas hiding the object clears them.
    EXPECT_NEAR(dropped.Particles().size(), 30, 1);
    EXPECT_TRUE(hidden.Particles().empty());
    RunSeconds(1);
    EXPECT_TRUE(dropped.Particles().empty());
}

TEST_F(EffectsTest, OnlyUnscaledParticlesRunWhileTheGameIsFrozen) {
    Time::SetScale(0);
    const ParticleSystem& scaled = Emitter({.rate = 60});
    const ParticleSystem& unscaled = Emitter({.rate = 60, .unscaled = true});
    RunSeconds(0.5f);
    EXPECT_TRUE(scaled.Particles().empty());
    EXPECT_FALSE(unscaled.Particles().empty());
}

TEST_F(EffectsTest, WeatherKeepsUpWithItsCamera) {
    const ParticleSystem& weather =
        Emitter({.rate = 20, .prewarm = true, .area = Vec3(4), .wrap = true, .wind = -UP, .life = Vec2(5)});
    Travel(weather.GetObject(), {0.5f, 0, 0}, 30);
    // Prewarming fills the steady state of 20 a second times 5 s, about 100, before the first
    // frame.
    EXPECT_GT(weather.Particles().size(), 90U);
    // Thirty strides of 0.5 put the centre at x = 15; wrapping keeps particles within half the
    // area, 2, with 0.01 to spare.
    for (const ParticleSystem::Particle& particle : weather.Particles())
        ASSERT_TRUE(glm::all(glm::lessThan(glm::abs(particle.position - Vec3(15, 0, 0)), Vec3(2.01f))));
}

TEST_F(EffectsTest, AFlatTrailKeepsToTheGroundBreaksAtATeleportAndFadesAway) {
    Object& board = Object::Create("Board");
    board.SetPosition({0, -19.85f, 0});
    auto& trail = board.Add<Trail>();
    trail.m_Settings.flat = true;
    Travel(board, {0.1f, 0, 0}, 20);
    EXPECT_TRUE(trail.Points().back().shown);
    // Climbing 0.1 a frame lifts the board 1 unit off, so new points are hidden, yet they stay at
    // ground height, -20.
    Travel(board, {0.1f, 0.1f, 0}, 10);
    EXPECT_FALSE(trail.Points().back().shown);
    EXPECT_NEAR(trail.Points().back().position.y, -20, 0.05f);
    // Thirty points from x = 0.1 to 3.0 span 2.9.
    EXPECT_NEAR(trail.Points().back().position.x - trail.Points().front().position.x, 2.9f, 0.01f);

    // One stride of 50 is taken as a teleport: the points before it are dropped instead of being
    // joined across the gap.
    Travel(board, {50, 0, 0}, 1);
    Travel(board, {0.1f, 0, 0}, 10);
    EXPECT_GT(trail.Points().front().position.x, 50);
    RunSeconds(1.1f);
    EXPECT_LT(trail.Points().size(), 2U);
}

} // namespace
