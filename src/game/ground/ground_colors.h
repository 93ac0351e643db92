#pragma once

#include "engine/core/color.h"

/// The colour of a ground's vertex is its state: the rules read it back, and the ground's shader makes a look of it.
namespace bw::ground_colors {

inline constexpr Color kUntouched = kWhite; ///< Also once it has been rolled.
inline constexpr Color kToDig = Color::Bytes(0, 255, 0);
inline constexpr Color kPloughed = Color::Bytes(140, 255, 0);
inline constexpr Color kToRoll = Color::Bytes(200, 200, 200);
inline constexpr Color kCrushed = Color::Bytes(255, 0, 0); ///< On an old slab; on a pit it is debris.
inline constexpr Color kCracked = Color::Bytes(0, 0, 255);

} // namespace bw::ground_colors
