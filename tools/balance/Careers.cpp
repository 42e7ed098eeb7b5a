/*
 * Plays a new player's runs one after another and notes for each reward the run by which it had
 * come. Career::Play drives a Player, and after each run TakeStock reads the managers behind Hub()
 * and fills only entries that are still 0, so the first run noted stays. ReportCareers then
 * prints, over many careers, the run by which 10, 50 and 90 % of the players had each reward.
 */
#include "balance/Careers.h"

#include "balance/Figures.h"
#include "balance/Player.h"
#include "drive/Status.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"

using namespace engine;
using eBoardStat = cSnowboardUnlockManager::eStats;

namespace balance {
namespace {

// The player comes back twice a day.
constexpr int RUNS_IN_A_SITTING = 4;
// In seconds: 43200, half a day.
constexpr double BREAK = 12 * 60 * 60;

/// Gives the run to the first `count` rewards that have none yet.
void Reach(std::span<int> rewards, long count, int run) {
    // The count is capped at the length of the span, so a surplus is dropped. With {1, 3, 0, 0}, a
    // count of 3 and run 5, the result is {1, 3, 5, 0}.
    std::ranges::replace(rewards.first(std::min(rewards.size(), static_cast<size_t>(count))), 0, run);
}

void TakeStock(Career& career, int run) {
    long riders = 0;
    long premiumRiders = 0;
    // The first character is left out of both counts. An unlocked one adds 1 to the count of its
    // kind.
    for (const auto& character : Hub()->m_CharacterManager->m_Characters | std::views::drop(1))
        (character.m_bPremiumCharacter ? premiumRiders : riders) += character.m_Unlocked;
    Reach(career.riders, riders, run);
    Reach(career.premiumRiders, premiumRiders, run);

    const cSnowboardUnlockManager& boards = *Hub()->m_SnowboardUnlockManager;
    // The board's tracked stat is its index in namedBoards, and ReportCareers turns the index back
    // into the name. A board that already has a run is not processed again, because that test
    // comes first.
    for (const auto tier : cSnowboardUnlockManager::TIERS)
        for (const auto board : cSnowboardUnlockManager::BOARDS)
            if (int& earned = career.namedBoards.at(static_cast<size_t>(boards.GetTrackedStat({tier, board})));
                earned == 0 && boards.IsTierUnlocked(tier) && boards.ProcessBoardUnlock(tier, board))
                earned = run;
    // Counts the entries that are not 0, so it has to follow the loop that fills them.
    Reach(career.boards, std::ranges::count_if(career.namedBoards, std::identity()), run);
}

template <class Read>
void ReportReward(std::string_view name, std::span<const Career> careers, Read read) {
    // Infinity sorts behind every real run. If 4 of 10 careers have the reward, the 10 % column
    // shows the earliest run, while the median is the fifth value, infinity, and prints as
    // "later".
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    if (std::ranges::none_of(careers, read))
        return;
    fmt::print("  {:<32}", name);
    for (const double share : {0.1, 0.5, 0.9}) {
        const double run = Quantile(careers, share, [&](const Career& one) { return read(one) ? read(one) : NEVER; });
        fmt::print("{:>8}", run == NEVER ? "later" : fmt::format("{}", run));
    }
    fmt::print("\n");
}

// The pointer to member lets one function read any of the ladder arrays, whatever their length.
template <size_t COUNT>
void ReportLadder(std::string_view name, std::span<const Career> careers, std::array<int, COUNT> Career::*rewards) {
    for (size_t index = 0; index < COUNT; ++index)
        ReportReward(fmt::format("{} {}", name, index + 1), careers,
                     [&](const Career& career) { return (career.*rewards)[index]; });
}

} // namespace

Career Career::Play(std::uint64_t seed, int runs) {
    Player player(seed);
    player.SetAutopilot("newcomer");
    // The loading check comes first because the conditions read the game through Hub().
    const auto playUntil = [&](auto isOver) {
        while (!drive::HasGameLoaded() || !isOver())
            player.Play();
    };

    Career career;
    for (int run = 1; run <= runs; ++run) {
        playUntil([&] { return Hub()->m_SaveDataStats()->GetNumberOfCompletedRuns() >= run; });
        // Falls after runs 4, 8, 12 and so on, before the title is played through, so what the
        // break brings counts for the run just finished.
        if (run % RUNS_IN_A_SITTING == 0)
            Clock::Skip(BREAK);
        // What the title gives before the next run belongs to this one.
        playUntil([] { return Hub()->m_GameManager->m_State == cGameManager::eState::PLAYING; });
        TakeStock(career, run);
    }
    return career;
}

void ReportCareers(std::span<const Career> careers, int runs) {
    fmt::print("{} new players, {} runs each: the runs that a reward took\n", careers.size(), runs);
    // The 34 blanks match the indent of 2 and the name column of 32 in ReportReward.
    fmt::print("{:34}    10 %  median    90 %\n", "");
    ReportLadder("rider", careers, &Career::riders);
    ReportLadder("premium rider", careers, &Career::premiumRiders);
    ReportLadder("board", careers, &Career::boards);
    for (size_t board = 0; board < Career::BOARDS; ++board)
        ReportReward(EnumName(static_cast<eBoardStat>(board)), careers,
                     [&](const Career& career) { return career.namedBoards[board]; });
}

} // namespace balance
