#pragma once

/// The loader scene's canvas: the logo over a progress bar.
void BuildLoadingScreen();

/// The main scene's canvas and the UI manager. It comes before every page.
void BuildInterface();

void BuildTitlePage();
/// The HUD, the countdown and the flash.
void BuildRidePages();
/// Settings, credits and graphics quality.
void BuildSettingsPages();
