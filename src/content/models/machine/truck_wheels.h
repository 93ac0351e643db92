#pragma once

#include "content/models/machine/truck.h"
#include "engine/scene/object.h"

#include <string>

namespace bw::models {

/// The name of a truck's wheel: "Wheel1Left" is the front one on the left, and the axles count backwards.
std::string TruckWheelName(int axle, bool left);

/// Each wheel of the truck as a child with its origin on its hub, named by `TruckWheelName`, to be spun about its x
/// axis and steered about y. Both sides share one mesh, which looks alike from either face.
void AddTruckWheels(Object& root, const TruckShape& truck);

} // namespace bw::models
