#pragma once

#include "game/course/TileTypes.h"

/// The first piece of a low rail: the only way onto a rail from the ground.
constexpr bool IsRailUpramp(eTileType tile) {
    return tile == eTileType::GRINDRAIL_UPRAMP_HORIZ || tile == eTileType::GRINDRAIL_UPRAMP_VERT;
}

/// A piece of a tall rail, or a tall ramp.
constexpr bool IsTallPiece(eTileType tile) {
    return (tile >= eTileType::GRINDRAIL_HORIZ_TALL && tile <= eTileType::GRINDRAIL_RIGHTTURN_TALL) ||
           tile == eTileType::RAMP_HORIZ_TALL || tile == eTileType::RAMP_VERT_TALL;
}
