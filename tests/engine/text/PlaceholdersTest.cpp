/*
 * Checks that FillNamedPlaceholders appends the filled template to a string and returns how many
 * known placeholders had no value.
 */
#include "engine/text/Placeholders.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace {

TEST(PlaceholdersTest, ANamedPlaceholderIsFilledOnceFromTheTemplateAndWhatWasPutInIsNeverRead) {
    struct Case {
        std::string_view text, player, filled;
        int unfilled;
    };
    // The player's name is put in first, as the reminders fill it, and may look like any of the placeholders.
    const std::array cases{
        Case{"[Player], only [TimeLeft] left", "[TimeLeft]", "[TimeLeft], only 4 days left", 0},
        Case{"[Player] and [Player]", "[Player][Friend]", "[Player][Friend] and [Player][Friend]", 0},
        Case{"Hi [Friend], [Player]", "[", "Hi [Friend], [", 1},
        Case{"[Player[Player]]", "Ann", "[PlayerAnn]", 0},
        Case{"[TimeLeft", "Ann", "[TimeLeft", 0},
        Case{"", "Ann", "", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        // The empty optional marks a name without a value: it stays in the text as written and is
        // counted, so "Hi [Friend], [Player]" returns 1.
        const std::array<NamedPlaceholder, 3> placeholders{
            {{"[Player]", test.player}, {"[Friend]", std::nullopt}, {"[TimeLeft]", "4 days"}}};
        // Text that is already there must survive, as the result is appended to it.
        std::string out = "> ";
        EXPECT_EQ(FillNamedPlaceholders(out, test.text, placeholders), test.unfilled);
        EXPECT_EQ(out, "> " + std::string(test.filled));
    }
}

} // namespace
