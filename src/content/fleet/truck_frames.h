#pragma once

#include "content/fleet/wheeled_vehicle.h"
#include "content/models/machine/truck.h"

namespace bw::fleet {

/// The frame of a truck built from the kit: its first `steeringAxles` steer and its last axle drives, and its hull
/// runs from the frame up to `top`, bumper to bumper.
WheeledFrame TruckFrame(std::string_view tuning, const models::TruckShape& truck, float top, int steeringAxles = 1);

} // namespace bw::fleet
