#include "gallery/GameSheets.h"

#include "gallery/Studio.h"

void DrawThemeSheets(Studio&) {}

void DrawEffectSheets(Studio&) {}
