/*
 * Checks rotations, rounding, curves, damping, random ranges and enum names against values worked
 * out by hand. Apart from the names, most cases lie at an edge: a half, an overflow, an angle with
 * two readings, an empty range, or a frame rate low enough to make a step overshoot.
 */
#include "engine/math/Math.h"
#include "engine/core/EnumName.h"
#include "engine/core/Random.h"
#include "engine/math/Curve.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace engine;

namespace {

// Reports the vector it got on failure, which a bare comparison of distances would not show.
testing::AssertionResult Near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    if (glm::distance(a, b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << a.x << ", " << a.y << ", " << a.z;
}

TEST(Maths, RotationsAreLeftHandedAndGoZThenXThenY) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * FORWARD, RIGHT));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * FORWARD, -UP));
    EXPECT_TRUE(Near(Euler(0, 0, 90) * RIGHT, UP));
    // Any other order would give another axis: Z takes RIGHT to UP, X takes UP to FORWARD, and Y
    // takes FORWARD back to RIGHT.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * RIGHT, RIGHT));
    EXPECT_TRUE(Near(Euler(90, 90, 90) * UP, FORWARD));
    EXPECT_TRUE(Near(ToEuler(LookRotation({1, -1, 0})), {45, 90, 0}));
    // Looking straight up is parallel to the usual up axis, so the sideways axis cannot come from
    // their cross product.
    EXPECT_TRUE(Near(LookRotation(UP) * FORWARD, UP));
}

TEST(Maths, EulerAnglesReadBackWithinOneTurn) {
    // Angles come back from 0 to 360: -30 as 330 and 370 as 10. At a pitch of 270, Y and Z turn
    // about the same line, so the whole turn is read back as Y.
    const std::pair<Vec3, Vec3> cases[]{{{0, 0, 0}, {0, 0, 0}},
                                        {{-30, -45, 370}, {330, 315, 10}},
                                        {{20, 200, 100}, {20, 200, 100}},
                                        {{270, 0, 90}, {270, 90, 0}}};
    for (const auto& [given, expected] : cases)
        EXPECT_TRUE(Near(ToEuler(Euler(given)), expected, 0.01f));
}

TEST(Maths, HalvesRoundToEvenAndConversionsSaturate) {
    // A plain cast of an infinite, oversized or NaN float to int is undefined in C++, so these
    // cases need their own handling.
    const std::pair<float, int> cases[]{{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {1e20f, INT_MAX}, {-INFINITY, INT_MIN},
                                        {NAN, 0}};
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(RoundToInt(given), expected) << given;
}

TEST(Maths, ACurveMeetsItsKeysExactlyAndIsFlatBeyondThem) {
    const Curve curve = Curve::Smooth({{0, 0.3f}, {0.7f, 1.1f}, {1, 1.2f}, {4.5f, 0}});
    for (const Curve::Key& key : curve.Keys())
        EXPECT_EQ(curve.Evaluate(key.time), key.value);
    EXPECT_EQ(curve.Evaluate(-1), 0.3f);
    EXPECT_EQ(curve.Evaluate(9), 0);
    for (int i = 0; i < 45; ++i) {
        // Samples run to 4.4, just short of the last key, where the value is 0. Smoothing must
        // neither dip below that nor rise above the highest key, 1.2.
        EXPECT_GT(curve.Evaluate(static_cast<float>(i) / 10), 0);
        EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 10), 1.2f);
    }
    EXPECT_FLOAT_EQ(Curve::Linear({{1, 2}, {3, 6}}).Evaluate(1.5f), 3);
}

TEST(Maths, DampingArrivesWithoutOvershootingAtAnyFrameRate) {
    for (const int rate : {5, 144}) {
        float value = 0;
        float velocity = 0;
        // Two seconds at either rate: 10 steps of 0.2 s or 288 short ones. The velocity is carried
        // from step to step, so it must outlive the loop.
        for (int frame = 0; frame < 2 * rate; ++frame) {
            value = SmoothDamp(value, 10, velocity, 0.3f, 1 / static_cast<float>(rate));
            EXPECT_LE(value, 10);
        }
        EXPECT_NEAR(value, 10, 0.01f);
    }
}

TEST(Maths, RandomIntegersLeaveOutTheTop) {
    RandomStream random(1);
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw)
        seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty or reversed range gives its lower argument back.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 1), 4);
}

TEST(EnumNames, AreTheMembersAsDeclared) {
    enum class eSample { NOT_SET = -1, GATE_1 = 3 };
    EXPECT_EQ(EnumName(eSample::NOT_SET), "NOT_SET");
    EXPECT_EQ(LowerEnumName(eSample::GATE_1), "gate_1");
    // No member has the value 2, so the number itself is the name.
    EXPECT_EQ(EnumName(static_cast<eSample>(2)), "2");
    EXPECT_EQ(ParseEnum<eSample>("GATE_1"), eSample::GATE_1);
    EXPECT_EQ(ParseEnum<eSample>(""), std::nullopt);
}

} // namespace
