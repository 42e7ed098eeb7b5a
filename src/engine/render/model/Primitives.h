#pragma once

#include "engine/render/model/Dice.h"
#include "engine/render/model/ModelLine.h"
#include "engine/render/model/Shape.h"

namespace engine {

enum class ShapeDetail {
    FULL,
    OUTLINE ///< Without bevels: enough for a shadow.
};

/// The shape that a line such as "cone leaf 0.4 0.5 n=6 rough=0.02" describes, not yet placed.
Shape MakePrimitive(const ModelLine& line, ShapeDetail detail, Dice dice);

} // namespace engine
