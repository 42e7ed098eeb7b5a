#pragma once

#include "engine/core/Template.h"
#include "scenes/pages/PageKit.h"
#include "ui/widgets/cUI_3D_Object.h"

class cGemsDisplay;

/// A turning gem, about one unit across, for a page.
engine::Template TurningGem();

/// Lets gems of that kind fly from `source` into the page's counter, which is to be added late so that they fly over
/// the rest. There is one set-up for each kind. The counter has to be in delayed mode while they fly.
void AddFlyingGems(const PageWidget& page, cUI_3D_Object::eType type, cGemsDisplay& counter, const Widget& source);
