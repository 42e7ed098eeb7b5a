#pragma once

#include "engine/animation/Clip.h"
#include "scenes/pages/Widget.h"

/// What the kit's own source files share.
namespace WidgetParts {

/// The ink line round everything that is raised.
inline constexpr float BORDER = 4;
/// How far a shade reaches beyond its parent, which may be only the safe area, or on its way in.
inline constexpr float BLEED = 400;

/// Plays the clip on unscaled time whenever the widget is shown.
Widget Animate(const Widget& widget, const engine::Clip& clip);
/// Gives the widget a plate with an ink line, and a lip below it.
engine::Panel& Raise(const Widget& widget, engine::Color color, float radius, float lip);

/// Words on this colour read better in ink than in white.
constexpr bool IsPale(engine::Color color) {
    return color.r + 2 * color.g > 2.4f;
}

} // namespace WidgetParts
