#pragma once

/// The offer to ride on after a crash or a failed jump.
void BuildContinuePage();

/// The score of a finished run, with the way to the settings, the leaderboard and sharing.
void BuildResultsPage();
