#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Nothing below its object, models included, is drawn or touched outside that object's rectangle.
class Clipper final : public Component {};

} // namespace engine
