/*
 * Reads the counts from the command line, plays the runs of a seasoned player and then the careers
 * of new players, and reports on each batch. A run or career is seeded with the first seed plus
 * its index. Only the report on the runs decides the exit code.
 */
#include "balance/Careers.h"
#include "balance/Processes.h"
#include "balance/Runs.h"
#include "engine/host/CommandLine.h"

#include <CLI/CLI.hpp>

using namespace balance;

int main(int argc, char** argv) {
    int seeds = 200;
    int players = 20;
    int runsEach = 12;
    std::uint64_t firstSeed = 1;
    int jobs = 3;

    CLI::App app("Measures how hard Pellomar is and how fast its rewards come; see docs/BALANCE.md.",
                 "pellomar-balance");
    app.option_defaults()->always_capture_default();
    app.add_option("--seeds", seeds, "Runs of a seasoned player")->check(CLI::NonNegativeNumber);
    app.add_option("--players", players, "New players")->check(CLI::NonNegativeNumber);
    app.add_option("--runs", runsEach, "Runs that each new player makes")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", firstSeed, "The others follow it");
    app.add_option("--jobs", jobs, "Games played at once")->check(CLI::PositiveNumber);

    return engine::CommandLine::Run(app, argc, argv, [&] {
        // Stays true when no runs are asked for, so `--seeds 0` exits with success whatever the
        // careers show.
        bool aimsMet = true;
        if (seeds > 0)
            aimsMet = ReportRuns(GatherFromCopies<Run>(seeds, jobs, [&](int i) { return Run::Play(firstSeed + i); }));
        // Parts the two reports, so it is needed only when both are printed.
        if (seeds > 0 && players > 0)
            std::cout << std::endl;
        if (players > 0) {
            const auto play = [&](int i) { return Career::Play(firstSeed + i, runsEach); };
            ReportCareers(GatherFromCopies<Career>(players, jobs, play), runsEach);
        }
        return aimsMet ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
