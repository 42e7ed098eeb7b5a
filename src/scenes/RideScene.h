#pragma once

// Steps of the main scene.

/// The rider with its lane marks, the scoring and the score pop-ups.
void BuildRideScene();
/// Gives the course the rider's height profiles. It comes after the course's own step.
void ShapeRiderFlights();
/// The super jump. It comes after the game camera's step.
void BuildJumpScene();
/// The super jump's page, its three tutorial cards and the stage result.
void BuildJumpPages();
/// Adds the flights of gems and tapes, and the gate arrow, to the HUD.
void BuildRideHud();
