#pragma once

#include "engine/render/Texture.h"

/// Pictures of what the game draws, compared as a player would compare them: the software renderer's own noise, and
/// an edge that another processor's code puts a pixel further on, are not a difference; a small badge, a wrong word
/// or a model of another shape is.
namespace pictures {

/// Half as wide and half as high, each pixel the mean of four. This is the size that is kept and compared: small
/// enough to keep, and sharp enough to read a word.
engine::Texture Halved(const engine::Texture& picture);

struct Difference {
    /// Those that no pixel of the other picture matches, where they are or one pixel away.
    int pixels = 0;
    /// The most of those in any square of `SQUARE` pixels a side.
    int mostInASquare = 0;
    /// How far off the worst pixel is, in levels of 255, after looking one pixel away: the noise shows here.
    int worst = 0;
    /// The fresh picture, faded, with those pixels in magenta.
    engine::Texture map;

    static constexpr int SQUARE = 12;

    /// More than the noise ever makes.
    bool Matters() const;
};

/// Pictures of different sizes differ everywhere.
Difference Compare(const engine::Texture& kept, const engine::Texture& fresh);

} // namespace pictures
