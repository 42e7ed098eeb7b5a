#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace balance {

/// A new player's first runs, from the first launch: after how many of them each reward had come. 0 is never.
struct Career {
    static constexpr size_t RIDERS = 31;
    static constexpr size_t PREMIUM_RIDERS = 8;
    static constexpr size_t BOARDS = 15;

    static Career Play(std::uint64_t seed, int runs);

    /// The first rider won, the second, and so on.
    std::array<int, RIDERS> riders{};
    std::array<int, PREMIUM_RIDERS> premiumRiders{};
    /// The same for boards earned, whichever they were.
    std::array<int, BOARDS> boards{};
    /// Tier by tier.
    std::array<int, BOARDS> namedBoards{};
};

void ReportCareers(std::span<const Career> careers, int runs);

} // namespace balance
