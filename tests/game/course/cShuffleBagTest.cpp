/*
 * Checks that a bag deals its values in rounds, each value as often as it was added, in an order
 * that depends on the second in which the bag was made. BagOf fills a bag with 0 to count - 1 and
 * Draw takes values from it, which moves the bag on.
 */
#include "game/course/cShuffleBag.h"

#include "engine/core/Clock.h"
#include "support/EngineTest.h"

#include <numeric>

namespace {

using cShuffleBagTest = EngineTest;

std::vector<int> Numbers(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

cShuffleBag<int> BagOf(int count) {
    cShuffleBag<int> bag;
    for (const int number : Numbers(count))
        bag.Add(number);
    return bag;
}

std::vector<int> Draw(cShuffleBag<int>& bag, int count) {
    std::vector<int> drawn;
    std::generate_n(std::back_inserter(drawn), count, [&] { return bag.GetNext(); });
    return drawn;
}

TEST_F(cShuffleBagTest, EveryRoundHoldsEachValueOnce) {
    cShuffleBag<int> bag = BagOf(20);
    for (int round = 0; round < 3; ++round) {
        const std::vector<int> drawn = Draw(bag, 20);
        EXPECT_NE(drawn, Numbers(20));
        EXPECT_TRUE(std::ranges::is_permutation(drawn, Numbers(20)));
    }

    // Weights are exact over a full round: 75 + 25 entries give 75 hits in 100 draws, not just
    // about 75.
    cShuffleBag<bool> chances;
    chances.Add(true, 75);
    chances.Add(false, 25);
    int hits = 0;
    for (int draw = 0; draw < 100; ++draw)
        hits += chances.GetNext() ? 1 : 0;
    EXPECT_EQ(hits, 75);
}

TEST_F(cShuffleBagTest, TwoValuesAlternateInPairs) {
    cShuffleBag<int> bag = BagOf(2);
    // Read as rounds, the seven draws are 0 1, 1 0, 0 1 and the first half of 1 0.
    EXPECT_EQ(Draw(bag, 7), (std::vector{0, 1, 1, 0, 0, 1, 1}));
}

TEST_F(cShuffleBagTest, IsFinishedFromTheEndOfTheFirstRoundUntilItIsCleared) {
    cShuffleBag<int> bag = BagOf(3);
    Draw(bag, 2);
    EXPECT_FALSE(bag.HasFinished());
    bag.GetNext();
    // Adding a value after the round has ended does not make the bag unfinished again.
    bag.Add(9);
    EXPECT_TRUE(bag.HasFinished());

    bag.Clear();
    // An emptied bag hands out the type's default value, here 0, and such a draw does not finish a
    // round.
    EXPECT_EQ(bag.GetNext(), 0);
    EXPECT_FALSE(bag.HasFinished());
}

TEST_F(cShuffleBagTest, TheSecondItIsMadeInDecidesItsOrder) {
    cShuffleBag<int> first = BagOf(20);
    cShuffleBag<int> twin = BagOf(20);
    // The first two bags share a second and so an order; one second is enough to get another.
    engine::Clock::Skip(1);
    cShuffleBag<int> later = BagOf(20);

    const std::vector<int> order = Draw(first, 20);
    EXPECT_EQ(Draw(twin, 20), order);
    EXPECT_NE(Draw(later, 20), order);
}

} // namespace
