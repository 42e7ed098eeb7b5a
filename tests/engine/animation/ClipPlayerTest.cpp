/*
 * Plays clips on a small hierarchy and checks the pose after whole ticks of a quarter second. The
 * arm rests at x = 10 and "slide" adds 4 to that over a second, so its x tells how far the clip
 * has come: 11 after one tick, 12 after two. Further clips are added where a test needs fades,
 * events or components, and the faults are counted in the last test.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Animatable.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr float TICK = 0.25f;

struct Lamp final : Component, Animatable {
    bool SetAnimated(std::string_view property, const Vec4& value) override {
        if (property == "alpha")
            m_Alpha = value.x;
        // Answering false tells the caller that this component has no such property.
        return property == "alpha";
    }
    // No clip here sets -1, so it marks a lamp that was never animated.
    float m_Alpha = -1;
};

class ClipPlayerTest : public EngineTest {
protected:
    ClipPlayerTest() {
        m_Arm.SetLocalPosition({10, 0, 0});
        m_Player.AddClip(Clip("slide").Key("arm.move", 1, Vec3(4, 0, 0), Ease::LINEAR).Share());
        m_Player.AddClip(Clip("grow").Key("arm.scale", 0, 2).Key("arm.scale", 1, 3).Looping().Share());
    }

    void Tick(int count = 1) { RunFrames(count, TICK); }
    float ArmX() const { return m_Arm.LocalPosition().x; }

    Object& m_Root = Object::Create("root");
    // The arm lies two levels down, yet clips can name it as "arm" as well as "body/arm".
    Object& m_Arm = m_Root.AddChild("body").AddChild("arm");
    ClipPlayer& m_Player = m_Root.Add<ClipPlayer>();
};

// Moves are offsets from rest, so x returns to 10 when "grow" takes over. Scales are absolute: the
// 2 that "grow" set at its start stays through "slide", and so does the final 14 once playing has
// ended.
TEST_F(ClipPlayerTest, AQueuedClipFollowsAndOnlyRelativeChannelsGoBackToRest) {
    m_Player.Play("slide");
    m_Player.PlayQueued("grow");
    Tick(2);
    EXPECT_EQ(ArmX(), 12);
    Tick(2);
    EXPECT_TRUE(m_Player.IsPlaying("grow"));
    EXPECT_EQ(ArmX(), 10);

    m_Player.Play("slide");
    Tick(9);
    EXPECT_FALSE(m_Player.IsPlaying());
    EXPECT_EQ(ArmX(), 14);
    EXPECT_EQ(m_Arm.LocalScale(), Vec3(2));
}

// "settle" has no keys, so it fades everything back to rest. Half of its fade brings x from 14 to
// 12. The 740 degrees are two full turns and 20 more, of which 10 are left halfway.
TEST_F(ClipPlayerTest, AFadeStartsFromThePresentPoseAndDoesNotUnwindASpin) {
    m_Player.AddClip(Clip("spin").Key("arm.turn", 0.5f, Vec3(0, 740, 0)).Key("arm.move", 0.5f, Vec3(4, 0, 0)).Share());
    m_Player.AddClip(Clip("settle").Lasting(1).FadingIn(0.5f).Share());
    m_Player.Play("spin");
    Tick(2);
    m_Player.Play("settle");
    // Play by itself changes nothing yet; the fade begins from the pose as it stands.
    EXPECT_EQ(ArmX(), 14);
    Tick();
    EXPECT_EQ(ArmX(), 12);
    EXPECT_NEAR(m_Arm.LocalEuler().y, 10, 0.01f);
    Tick();
    EXPECT_EQ(ArmX(), 10);
}

// At time scale 0 the tick leaves "slide" at its start, so there is no pose worth fading from and
// "posed" shows at once despite its fade of half a second.
TEST_F(ClipPlayerTest, AModelThatHasNotMovedYetCutsToItsFirstClipEvenWhileTheGameIsFrozen) {
    Time::SetScale(0);
    m_Player.AddClip(Clip("posed").Key("arm.move", 0, Vec3(1, 0, 0)).Lasting(1).FadingIn(0.5f).Share());
    m_Player.Play("slide");
    Tick();
    m_Player.Play("posed");
    EXPECT_EQ(ArmX(), 11);

    m_Player.m_bUnscaledTime = true;
    m_Player.Play("slide");
    Tick();
    // This 11 is also where "posed" held the arm; the 12 a tick later proves that unscaled time
    // moves the clip.
    EXPECT_EQ(ArmX(), 11);
    Tick();
    EXPECT_EQ(ArmX(), 12);
}

// The time set while the object is inactive survives its activation, and the tick with the player
// disabled adds nothing. One enabled tick then takes 0.5 to 0.75, which is x = 13. Deactivating
// the object drops that progress, so the next tick gives 11.
TEST_F(ClipPlayerTest, DisablingPausesAndDeactivatingStartsOver) {
    m_Player.m_bPlayOnEnable = true;
    m_Player.SetEnabled(false);
    m_Root.SetActive(false);
    m_Player.SetNormalisedTime("slide", 0.5f);
    m_Root.SetActive(true);
    Tick();
    m_Player.SetEnabled(true);
    Tick();
    EXPECT_EQ(ArmX(), 13);

    m_Root.SetActive(false);
    m_Root.SetActive(true);
    Tick();
    EXPECT_EQ(ArmX(), 11);
}

// Sample shows the first clip added, "slide", and not the one playing: 10 + 0.75 * 4 = 13. The
// tick after it would move the arm if anything still played.
TEST_F(ClipPlayerTest, SamplingStopsAndRemovingThePlayerRestoresTheRestPose) {
    m_Player.Play("grow");
    m_Player.Sample(0.75f);
    Tick();
    EXPECT_EQ(ArmX(), 13);
    m_Player.Destroy();
    EXPECT_EQ(ArmX(), 10);
}

// The events are added out of order, and the loop ends with the last one at 0.6. The third tick,
// from 0.5 to 0.75, meets b and c and then the a beyond the seam; the fifth does the same.
TEST_F(ClipPlayerTest, EventsComeOnceEachAndInOrderAcrossALoopsSeam) {
    std::string heard;
    m_Player.AddClip(Clip("beat").EventAt(0.6f, "c").EventAt(0, "a").EventAt(0.55f, "b").Looping().Share());
    for (const char* name : {"a", "b", "c"})
        m_Player.OnEvent(name).Add(this, [&heard, name] { heard += name; });
    m_Player.Play("beat");
    Tick(5);
    EXPECT_EQ(heard, "abcabca");
}

// Both events fall within the first tick, so "second" is due when the handler of "first" replaces
// the clip or destroys the object. It must then not be delivered.
TEST_F(ClipPlayerTest, AHandlerCanStartAnotherClipOrDestroyTheObject) {
    int late = 0;
    m_Player.AddClip(Clip("twice").EventAt(0.1f, "first").EventAt(0.2f, "second").Share());
    m_Player.OnEvent("second").Add(this, [&] { ++late; });
    m_Player.OnEvent("first").Add(this, [&] { m_Player.Play("slide"); });
    m_Player.Play("twice");
    Tick();
    EXPECT_TRUE(m_Player.IsPlaying("slide"));

    m_Player.OnEvent("first").Clear();
    m_Player.OnEvent("first").Add(this, [&] { m_Root.Destroy(); });
    m_Player.Play("twice");
    m_Player.PlayQueued("slide");
    Tick(2);
    // The object and its player are gone by now, so the check reads a local.
    EXPECT_EQ(late, 0);
}

// The active flag jumps at its key and is not blended, so the arm is still on at 0.25. At 0.5 it
// goes off, nothing is left to render and the clip waits: alpha stays at 0.5 although a whole
// second has passed.
TEST_F(ClipPlayerTest, DrivesComponentsAndActiveFlagsAndWaitsWhileCulled) {
    const Lamp& lamp = m_Arm.Add<Lamp>();
    Clip dim("dim");
    dim.Key("body/arm.alpha", 0, 1).Key("body/arm.alpha", 1, 0, Ease::LINEAR);
    m_Player.AddClip(dim.Key("arm.active", 0, 1).Key("arm.active", 0.5f, 0).Share());
    m_Player.m_Culling = ClipPlayer::Culling::RENDERER_BASED;
    m_Player.Play("dim");
    Tick();
    EXPECT_TRUE(m_Arm.IsActive());
    Tick(3);
    EXPECT_FALSE(m_Arm.IsActive());
    EXPECT_EQ(lamp.m_Alpha, 0.5f);
}

// The question mark makes the wing optional, so its absence is no fault. The others are reported
// once and not in each frame, and playing the absent clip does not stop "odd".
TEST_F(ClipPlayerTest, WhatIsMissingIsOneFaultAndTheRestPlaysOn) {
    Clip odd("odd");
    odd.Key("tail.move", 1, 1).Key("?wing.move", 1, 1).Key("arm.glow", 1, 1).Key("arm.move", 1, 1);
    m_Player.AddClip(odd.Share());
    m_Player.Play("odd");
    m_Player.Play("absent");
    Tick(4);
    EXPECT_EQ(ArmX(), 11);
    EXPECT_EQ(TakeFaults().size(), 3u) << "the tail, the glow and the absent clip";
}

} // namespace
