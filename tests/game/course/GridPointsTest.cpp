/*
 * Checks the arithmetic and hashing of the integer grid points, which the course's maps use as
 * keys. Fractions are cut off before adding, sums wrap round at 32 bits, and equality through
 * std::any goes by the hash once the types agree.
 */
#include "game/course/Point2.h"
#include "game/course/Point3.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Vec2;
using engine::Vec3;

TEST(GridPoints, VectorsAreTruncatedTowardsZeroBeforeTheyAreAdded) {
    EXPECT_EQ(Point3(Vec3(-0.5f, 0.2f, 7.99f)), Point3(0, 0, 7));
    EXPECT_EQ(Point3(5, 0, 5) + Vec3(-1.9f, 0, 2.9f), Point3(4, 0, 7));
    EXPECT_EQ(Point2(5, 5) - Vec2(-1.9f, 2.9f), Point2(6, 3));
    EXPECT_EQ((2 * Point3(3, 0, -1)).ToString(), "(6, 0, -2)");
}

// A remote record can send the rider as far as a float reaches. Overflow in a constant expression would not compile.
TEST(GridPoints, TheHashAndTheArithmeticWrapInsteadOfOverflowing) {
    // The weights are 1 for x, 10,000 for y and 100,000,000 for z, so z = 22 gives 2,200,000,000,
    // past the 32-bit limit.
    constexpr std::int32_t WRAPPED = Point3(0, 0, 22).GetHashCode();
    EXPECT_EQ(WRAPPED, 2'200'000'000LL - (1LL << 32));
    EXPECT_EQ(Point3(1, 2, 3).GetHashCode(), 300'020'001);

    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    constexpr Point3 PAST = Point3(MOST, 0, 0) + Point3(6, 0, 0);
    EXPECT_EQ(PAST, Point3(LEAST + 5, 0, 0));
    constexpr Point2 BEFORE = Point2(0, LEAST) - Point2(0, 1);
    EXPECT_EQ(BEFORE, Point2(0, MOST));
    constexpr Point3 DOUBLED = Point3(0, 0, MOST) * 2;
    EXPECT_EQ(DOUBLED, Point3(0, 0, -2));
}

// Both points hash to 10,000, as 10,000 + 0 and as 0 + 1 * 10,000, so the map finds a's value
// under b.
TEST(GridPoints, MapsTreatPointsWithOneHashAsOneKey) {
    const Point2 a(10'000, 0);
    const Point2 b(0, 1);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.Equals(std::any(b)));
    EXPECT_FALSE(a.Equals(std::any(Point3(10'000, 0, 0))));

    const PointMap<Point2, int> map{{a, 7}};
    EXPECT_EQ(map.at(b), 7);
}
