/*
 * Parses short clip files from text and samples the clips that come out, channel by channel. The
 * tests cover how poses and copies are resolved, how values run between keys, and what an error
 * message must contain. Read gives each text the same file name, which the test of mistakes looks
 * for in the message.
 */
#include "engine/animation/ClipFile.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

ClipFile Read(const char* text, const std::vector<const ClipFile*>& bases = {}) {
    return {"clips/test.json", Json::parse(text), bases};
}

// A missing channel throws, so a misspelt name in a test cannot pass for a value of zero.
Vec4 ValueAt(const ClipPtr& clip, std::string_view channel, float time) {
    const auto track = std::ranges::find(clip->Tracks(), channel, &Track::Channel);
    if (track == clip->Tracks().end())
        throw std::out_of_range(std::string(channel));
    return track->Evaluate(time);
}

// Both poses and the key itself set c.scale, to 1, 2 and 3, and the key wins. Only the base file's
// pose sets a.scale, so 1 comes through, while b.scale takes 2 from the later pose.
TEST(ClipFileTest, PosesLayerInOrderUnderTheKeysOwnChannels) {
    const ClipFile base = Read(R"({"poses": {"stand": {"a.scale": 1, "b.scale": 1, "c.scale": 1}}})");
    const ClipFile file = Read(R"({
        "poses": {"wave": {"b.scale": 2, "c.scale": 2}},
        "clips": {"hello": {"0.5": {"pose": "stand wave", "c.scale": 3, "d.color": "#ff000000"}, "length": 2}}})",
                               {&base});
    const ClipPtr clip = file.Find("hello");
    EXPECT_EQ(ValueAt(clip, "a.scale", 0.5f), Vec4(1));
    EXPECT_EQ(ValueAt(clip, "b.scale", 0.5f), Vec4(2));
    EXPECT_EQ(ValueAt(clip, "c.scale", 0.5f), Vec4(3));
    EXPECT_EQ(ValueAt(clip, "d.color", 0.5f), Vec4(1, 0, 0, 0));
    // The stated length outlasts the last key, at 0.5.
    EXPECT_EQ(clip->Length(), 2);
}

// Mirroring in x swaps arm_l for arm_r, keeps the turn about x and negates those about y and z; a
// move has its x negated. Speed 2 brings the key, the event and the end from 1 second to 0.5, and
// looping is inherited.
TEST(ClipFileTest, ACopyIsMirroredAndSpedUpAndLeavesItsOriginalAlone) {
    const ClipFile file = Read(R"({"clips": {
        "left": {"loop": true, "1": {"arm_l.turn": [10, 20, 30], "body.move": [1, 2, 3], "event": "Hit"}},
        "right": {"like": "left", "mirror": "x", "speed": 2}}})");
    const ClipPtr right = file.Find("right");
    EXPECT_EQ(Vec3(ValueAt(right, "arm_r.turn", 0.5f)), Vec3(10, -20, -30));
    EXPECT_EQ(Vec3(ValueAt(right, "body.move", 0.5f)), Vec3(-1, 2, 3));
    EXPECT_EQ(right->Length(), 0.5f);
    EXPECT_EQ(right->Cues().at(0).m_Time, 0.5f);
    EXPECT_TRUE(right->Loops());
    // The original is read last, after the copy has been made, at its own time and side.
    EXPECT_EQ(Vec3(ValueAt(file.Find("left"), "arm_l.turn", 1)), Vec3(10, 20, 30));
}

// The climb of 8 within 0.1 seconds lies between two gentle stretches, where a plain spline would
// swing past its keys. Sampling runs beyond the last key at 3 to cover the hold as well.
TEST(ClipFileTest, SmoothKeysAreMetAtSpeedAndNeverOvershot) {
    const ClipPtr clip =
        Read(R"({"clips": {"rise": {"1": {"a.move": 1}, "1.1": {"a.move": 9}, "3": {"a.move": 10}}}})").Find("rise");
    float previous = 0;
    for (float time = 0; time < 3.5f; time += 0.01f) {
        const float value = ValueAt(clip, "a.move", time).x;
        EXPECT_GE(value, previous) << time;
        EXPECT_LE(value, 10) << time;
        previous = value;
    }
    // A curve that came to rest at each key would hardly move in the last hundredth before 1; this
    // one must still be faster than 1 unit a second.
    EXPECT_GT(ValueAt(clip, "a.move", 1).x - ValueAt(clip, "a.move", 0.99f).x, 0.01f);
}

TEST(ClipFileTest, EveryEaseButStepLeavesAndArrivesWithoutAJump) {
    for (const char* name : {"smooth", "linear", "in", "out", "back", "bounce", "elastic"}) {
        const Ease ease = EaseNamed(name).value();
        // A difference of 0.02 over 0.001 allows a slope of 20, enough for the lively eases but
        // not for a jump.
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << name << " at " << t;
    }
}

// Each case is the body of a clip called "broken", paired with the word that the message must
// quote. They cover an unknown ease, pose, original and setting, a channel without a property, too
// many numbers and a speed of zero.
TEST(ClipFileTest, AMistakeNamesTheFileTheClipAndTheCulprit) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"1 wobbly": {"a.move": 1}})", "wobbly"},
        {R"({"1": "slouch"})", "slouch"},
        {R"({"like": "later"})", "later"},
        {R"({"lop": true})", "lop"},
        {R"({"1": {"arm": 1}})", "arm"},
        {R"({"1": {"a.move": [1, 2, 3, 4, 5]}})", "[1,2,3,4,5]"},
        {R"({"speed": 0})", "speed"},
    };
    for (const auto& [clip, culprit] : cases) {
        const std::string text = std::string(R"({"clips": {"broken": )") + clip + "}}";
        // Reading alone has to throw: no clip is asked for, so a mistake shows up even in a clip
        // that is never played.
        EXPECT_THAT([&] { Read(text.c_str()); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                                     testing::HasSubstr("clips/test.json"),
                                                     testing::HasSubstr("broken"), testing::HasSubstr(culprit))));
    }
}

} // namespace
