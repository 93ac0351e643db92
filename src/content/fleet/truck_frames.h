#pragma once

#include "content/fleet/wheeled_vehicle.h"
#include "content/models/machine/truck.h"
#include "engine/scene/object.h"

namespace bw::fleet {

/// The frame of a truck built from the kit: its first `steeringAxles` steer and its last axle drives, and its hull
/// runs from the frame up to `top`, bumper to bumper.
WheeledFrame TruckFrame(std::string_view tuning, const models::TruckShape& truck, float top, int steeringAxles = 1);

// The frames of the fleet's wheeled models, each with the name of its tuning table.

/// Of a pickup model built on `model`, which places the wheels.
WheeledFrame PickupFrame(Object& model);
/// The hull stops at the bed, so that a load rests on the bed's own colliders, which come with the bed.
WheeledFrame FlatbedTruckFrame();
/// The hull takes in the upper and the boom on its rest.
WheeledFrame MobileCraneFrame();
WheeledFrame BoxTruckFrame();

} // namespace bw::fleet
