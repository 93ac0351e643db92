#pragma once

#include "engine/scene/template.h"

#include <array>
#include <string_view>

/// The company's pickup: a double cab with an open bed, and the first vehicle that the player drives.
///
/// It faces +z, with its wheels on the ground at y = 0. Each wheel is a child with its origin on its hub, to be spun
/// about its x axis, and the front ones steered about y. The body is repaintable: its renderer's `paint` is the colour.
namespace bw::models::pickup {

inline constexpr std::array<std::string_view, 4> kWheels{"FrontLeftWheel", "FrontRightWheel", "RearLeftWheel",
                                                         "RearRightWheel"};
inline constexpr std::string_view kBody = "Body";
inline constexpr float kWheelRadius = 0.42f; ///< Metres.

void BuildPickup(Object& root);
Template Pickup();

} // namespace bw::models::pickup
