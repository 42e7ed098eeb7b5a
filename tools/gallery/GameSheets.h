#pragma once

class Studio;

/// The sheets of the game's own content.
void DrawThemeSheets(Studio& studio);
void DrawEffectSheets(Studio& studio);
