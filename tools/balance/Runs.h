#pragma once

#include <cstdint>
#include <span>

namespace balance {

/// One run of `autopilot human`, for a player who is past the tutorials and the gentle first runs.
struct Run {
    enum class eEnd { OBSTACLE, MOVER, JUMP };

    /// Plays the run, and after a crash plays it again to judge whether there was a way out.
    static Run Play(std::uint64_t seed);

    std::uint64_t seed = 0;
    /// The stage on which it ended.
    int stage = 0;
    int score = 0;
    float seconds = 0;
    eEnd end = eEnd::JUMP;
    /// Seconds for which the hazard had been in view.
    float warning = 0;
    bool hadWayOut = true;
};

/// Prints the figures, and says whether they meet the aims.
bool ReportRuns(std::span<const Run> runs);

} // namespace balance
