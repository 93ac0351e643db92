/*
 * Holds the shared colours as compile-time constants, so that other constants, such as the
 * pickup's glossy paint, can be built from them. Models refer to them by name, also in default
 * arguments, so a change here reaches all that use the colour.
 */
#pragma once

#include "engine/core/color.h"

/// Every colour of the world: a model railway on a sunny day. Vary one with `Shaded` before adding another.
namespace bw::palette {

// Paint.
inline constexpr Color kYellow = Color::Hex(0xf7b718); ///< The company's own.
// Hex digits run red, green, blue: here 238, 118 and 35. The big concrete mixer's truck takes this
// in place of the default yellow.
inline constexpr Color kOrange = Color::Hex(0xee7623);
inline constexpr Color kRed = Color::Hex(0xcf3b2e);
inline constexpr Color kBlue = Color::Hex(0x2f72b8);
inline constexpr Color kNavy = Color::Hex(0x28425f);
inline constexpr Color kTeal = Color::Hex(0x2a9a94);
inline constexpr Color kGreen = Color::Hex(0x3f8f4e);
inline constexpr Color kCream = Color::Hex(0xf0e4c6);
inline constexpr Color kOffWhite = Color::Hex(0xf0f0ea);

// Machines.
inline constexpr Color kCharcoal = Color::Hex(0x383c42); ///< Frames, bumpers, trim.
inline constexpr Color kDarkSteel = Color::Hex(0x565d66);
inline constexpr Color kSteel = Color::Hex(0x939ca5);
// The default rim of `Wheel`, so a change shows on each wheel built without a rim colour of its
// own.
inline constexpr Color kChrome = Color::Hex(0xd5dce2);
// The darkest colour here. Tyre lugs lighten it on their outer faces, or the tread would hardly
// stand out.
inline constexpr Color kRubber = Color::Hex(0x2a2b2e);
inline constexpr Color kRust = Color::Hex(0x9a5433);
inline constexpr Color kGlass = Color::Hex(0x6fa3bd);
inline constexpr Color kDarkGlass = Color::Hex(0x35536b); ///< Windows with nothing behind them.
inline constexpr Color kHeadlamp = Color::Hex(0xfff6d8);
inline constexpr Color kTailLamp = Color::Hex(0xe5261c);
inline constexpr Color kAmber = Color::Hex(0xffa019);
inline constexpr Color kSkin = Color::Hex(0xe8b28a);

// Building materials.
inline constexpr Color kConcrete = Color::Hex(0xbab7ae);
// About a quarter darker than `kConcrete`: red falls from 186 to 140. The mixer's chute stream
// uses it.
inline constexpr Color kWetConcrete = Color::Hex(0x8c8e8c);
inline constexpr Color kBrick = Color::Hex(0xb85c3e);
inline constexpr Color kMortar = Color::Hex(0xd8cdb9);
inline constexpr Color kTimber = Color::Hex(0xdbb074);
inline constexpr Color kWood = Color::Hex(0xa4733f);
inline constexpr Color kDarkWood = Color::Hex(0x694629);
inline constexpr Color kRoofTile = Color::Hex(0xb44d32);
inline constexpr Color kSlate = Color::Hex(0x535d6b);
inline constexpr Color kPlaster = Color::Hex(0xf1e7d2);

// The land.
inline constexpr Color kGrass = Color::Hex(0x7fae4c);
inline constexpr Color kMeadow = Color::Hex(0x9bbb55);
inline constexpr Color kLeaves = Color::Hex(0x5a9a3e);
inline constexpr Color kNeedles = Color::Hex(0x36714a);
inline constexpr Color kWheat = Color::Hex(0xe0c064);
inline constexpr Color kSoil = Color::Hex(0x9a7149);
inline constexpr Color kDarkSoil = Color::Hex(0x6b4b30);
inline constexpr Color kSand = Color::Hex(0xdcc592);
inline constexpr Color kGravel = Color::Hex(0xada595);
inline constexpr Color kRock = Color::Hex(0x8e8c86);
inline constexpr Color kWater = Color::Hex(0x3e8fb0);
inline constexpr Color kAsphalt = Color::Hex(0x5d6066);
inline constexpr Color kPavement = Color::Hex(0xc6c0b2);
// Slightly warm and short of pure white, at 236, 235 and 226.
inline constexpr Color kRoadPaint = Color::Hex(0xecebe2);

} // namespace bw::palette
