/*
 * Exercises a text builder that reuses one growing buffer: its calls chain, and it remembers the
 * last control value it was asked about.
 */
#include "ui/cSpeedString.h"

#include <gtest/gtest.h>

TEST(SpeedStringTest, WritesNumbers) {
    // The smallest int has no positive counterpart, so a sign flip before writing the digits would
    // overflow.
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {0, "0", "0"},
        {-120, "-120", "-120"},
        {1234567, "1234567", "1,234,567"},
        {std::numeric_limits<int>::min(), "-2147483648", "-2,147,483,648"},
    };
    cSpeedString text(4);
    for (const auto& [number, plain, grouped] : cases) {
        EXPECT_EQ(text.Clear().Append(number).ToString(), plain);
        EXPECT_EQ(text.Clear().Append(number, ',').ToString(), grouped);
    }
    text.Set("+", 25, std::string("!"));
    EXPECT_EQ(text.ToString(), "+25!");
}

TEST(SpeedStringTest, GrowsByWhatIsNeededOrDoubles) {
    cSpeedString text(4);
    // Growth takes the larger of double the capacity and capacity plus added length: max(8, 4 +
    // 10) = 14, then max(28, 14 + 5) = 28.
    EXPECT_EQ(text.Append("0123456789").Capacity(), 14);
    EXPECT_EQ(text.Append("01234").Capacity(), 28);
}

TEST(SpeedStringTest, ReplacesWithoutLookingAtWhatItPutIn) {
    cSpeedString text(8);
    text.Set("aababa");
    // The two matches in a-ab-ab-a become a-abab-abab-a; the inserted pairs are not searched
    // again.
    EXPECT_EQ(text.Replace("ab", "abab").Replace("", "x").ToString(), "aababababa");
}

TEST(SpeedStringTest, NoticesAChangedControlValueOnce) {
    cSpeedString text(8);
    EXPECT_TRUE(text.IsModified(5));
    EXPECT_FALSE(text.IsModified(5));
    EXPECT_TRUE(text.IsModified(std::string("a")));
    EXPECT_FALSE(text.IsModified(std::string("a")));
}
