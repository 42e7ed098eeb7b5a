#pragma once

class Studio;

/// Every rider from the front and riding both ways, their portraits, and the boards.
void DrawRiderSheets(Studio& studio);
/// Every rider clip as a strip of poses, a sheet for each file.
void DrawRiderClipSheets(Studio& studio);
