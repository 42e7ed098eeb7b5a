#pragma once

#include "engine/math/Color.h"

/// The interface's colours.
namespace Palette {

inline constexpr auto INK = engine::Color::FromHex(0x16264c);
/// Second-rank words on a card.
inline constexpr auto SLATE = engine::Color::FromHex(0x5a6f99);
inline constexpr auto WHITE = engine::Color::FromHex(0xffffff);
/// A sunken part of a card.
inline constexpr auto FROST = engine::Color::FromHex(0xe6f0fb);
/// The edge of a card, and what is empty or locked on one.
inline constexpr auto MIST = engine::Color::FromHex(0xb9cde8);
/// The main action.
inline constexpr auto CORAL = engine::Color::FromHex(0xff6152);
/// The second action.
inline constexpr auto TEAL = engine::Color::FromHex(0x14b8b0);
/// Rewards.
inline constexpr auto GOLD = engine::Color::FromHex(0xffc233);
inline constexpr auto SKY = engine::Color::FromHex(0x3d9bf0);
/// Premium things.
inline constexpr auto VIOLET = engine::Color::FromHex(0x8558e8);
inline constexpr auto GEM = engine::Color::FromHex(0xe640c4);

/// The same hue in the shade, for a lip or the foot of a gradient.
constexpr engine::Color Shaded(engine::Color color, float amount = 1) {
    return engine::Lerp(color, color * engine::Color{0.72f, 0.66f, 0.76f}, amount);
}

constexpr engine::Color Lit(engine::Color color, float amount = 0.2f) {
    return engine::Lerp(color, WHITE.WithAlpha(color.a), amount);
}

} // namespace Palette
