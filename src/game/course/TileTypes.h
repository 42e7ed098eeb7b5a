#pragma once

// The vocabulary of the course. HORIZ pieces run along +x ("left"), VERT pieces along +z ("right").

/// What a tile means to the rider and to the generator.
enum class eBasicTileType {
    EMPTY,
    WALKABLE,
    STATIC_OBSTACLE,
    DYNAMIC_OBSTACLE,
    OFF_PISTE,
    GRIND_RAIL,
    RAMP,
    GATE,
    STEPDOWN,
    COUNT
};

/// A concrete tile. Every world has one model for each; docs/WORLDS.md gives their sizes and pivots.
enum class eTileType {
    EMPTY, ///< No tile, and in a reservation layer no reservation.
    GROUND,
    BASIC_CUBE,
    HOLE,
    SNOWBALL,
    SNOWPERSON,
    SNOWPILE_A,
    TREE_A_01,
    TREE_A_02,
    TREE_A_03,
    GRINDRAIL_UPRAMP_HORIZ,
    GRINDRAIL_UPRAMP_VERT,
    GRINDRAIL_HORIZ,
    GRINDRAIL_VERT,
    GRINDRAIL_LEFTTURN,  ///< Arrives along +z, leaves along +x.
    GRINDRAIL_RIGHTTURN, ///< Arrives along +x, leaves along +z.
    GRINDRAIL_HORIZ_TALL,
    GRINDRAIL_VERT_TALL,
    GRINDRAIL_LEFTTURN_TALL,
    GRINDRAIL_RIGHTTURN_TALL,
    EDGE01, ///< Off-piste, next to the piste.
    EDGE02, ///< Off-piste, further out.
    RAMP_HORIZ,
    RAMP_VERT,
    RAMP_HORIZ_TALL,
    RAMP_VERT_TALL,
    EMPTY_OBSTACLE, ///< A closed cell with nothing in it: the gap of a drop, or the place of an arch's far post.
    SPONSOR_ARCH_LEFT,
    SPONSOR_ARCH_RIGHT,
    GROUND_CRUMBLING,
    STEPDOWN_CORNER, ///< The lip of a drop.
    FINISHLINE,
    STEPDOWN_OFFPISTE,
    CLOUD_01,
    CLOUD_02,
    RAMP_SIDES, ///< Dressing of the super jump's ramp.
    DISTANCE_MOUNTAINS,
    CROWD,
    TITLESCREEN_CLIFF,
    COUNT
};

/// A moving obstacle.
enum class eDynamicTileType { EMPTY, SLEDGER, SKIER, COUNT };

/// Something to collect on a cell, or an invisible marker that reacts to the rider.
enum class ePickupTileType {
    EMPTY,
    GATE_1, ///< The two cells under a gate's arch.
    GATE_2,
    PREMIUM,
    GEM,
    BONUS_1,
    BONUS_2,
    INTRO_TUTORIAL_TAPTOTURN,
    GATE_TUTORIAL,
    UNLOCK_PLAYER_INPUT,
    INTRO_TUTORIAL_POINTS,
    PREMIUM_EMPTY, ///< The other three cells that the premium pickup stands on.
    COUNT
};

/// Where the rider or a moving obstacle is within its cell, along its direction of travel.
enum class eTileLocation { Entrance, Centre, Exit };
