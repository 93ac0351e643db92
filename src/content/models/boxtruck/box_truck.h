#pragma once

#include "content/models/machine/truck.h"
#include "engine/scene/template.h"

#include <string_view>

/// The box truck: a two-axle truck with a tall box whose two sides and back are doors hinged along the roof. Opened,
/// each door swings out and up until it stands above the roof's edge, and the whole load space lies open to a forklift.
///
/// It faces +z, with its wheels on the ground at y = 0, and its wheels are named as `TruckWheelName` says. Each door
/// hangs from a hinge object that is turned half round about y, so that the door opens outwards as it turns about its
/// own z (the sides: positive on the left, negative on the right) or its own x (the back: negative). Shut, a door's
/// own rotation is the identity.
namespace bw::models::boxtruck {

inline constexpr std::string_view kBody = "Body";
inline constexpr std::string_view kLeftDoor = "LeftDoor", kRightDoor = "RightDoor", kBackDoor = "BackDoor";

/// The truck under the box.
TruckShape Shape();
/// The load space inside the box.
LoadSpace Space();

void BuildBoxTruck(Object& root);
Template BoxTruck();

} // namespace bw::models::boxtruck
