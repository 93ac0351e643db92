#pragma once

#include "engine/core/color.h"

// The lit shaders read a vertex colour's alpha as its finish, so that one mesh and one draw hold a whole model.
namespace bw {

inline constexpr float kGlossyAlpha = 2, kRepaintableAlpha = 3, kGlowingAlpha = 4;

/// See-through, mirrors the sky and casts no shadow.
constexpr Color Glass(Color color, float opacity = 0.4f) { return color.WithAlpha(opacity); }
/// Solid, with a highlight: paint, chrome, the windows of houses.
constexpr Color Glossy(Color color) { return color.WithAlpha(kGlossyAlpha); }
/// Multiplied by the paint of the instance: a house's walls, a car's body.
constexpr Color Repaintable(Color color = kWhite) { return color.WithAlpha(kRepaintableAlpha); }
/// As bright in shadow as in the sun: lamps.
constexpr Color Glowing(Color color) { return color.WithAlpha(kGlowingAlpha); }

} // namespace bw
