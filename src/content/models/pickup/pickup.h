#pragma once

#include "engine/core/geometry.h"
#include "engine/core/vector.h"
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
/// The right-hand head lamp's lens and its size, and where the right-hand tail lamps sit, for lamps that light.
inline constexpr Vec3 kRightHeadlamp{0.69f, 0.86f, 2.65f};
inline constexpr Vec2 kHeadlampSize{0.28f, 0.16f};
inline constexpr Vec3 kRightTailLamps{0.73f, 0.93f, -2.625f};

/// The bed's floor between its walls, up to the top of its sides, where a load stands.
Bounds LoadBed();

void BuildPickup(Object& root);
Template Pickup();

} // namespace bw::models::pickup
