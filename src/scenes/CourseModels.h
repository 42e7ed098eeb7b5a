#pragma once

#include "game/course/eEnvironmentThemes.h"

#include <string>
#include <string_view>

/// The name of one of a world's models: "themes/snow/ground".
std::string WorldModel(eEnvironmentThemes theme, std::string_view model);

/// Builds the world's tiles, movers and helicopter, and the effects that its tiles carry, ahead of the frame that
/// first shows them.
void PrepareWorldModels(eEnvironmentThemes theme);

/// Registers the templates that the course loads: every world's tiles and movers, and the pickups.
void RegisterCourseModels();
