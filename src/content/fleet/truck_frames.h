#pragma once

#include "content/fleet/wheeled_vehicle.h"
#include "content/models/machine/truck.h"
#include "engine/scene/object.h"

namespace bw::fleet {

/// The frame of a truck built from the kit: its first `steeringAxles` steer and its last axle drives, its hull is the
/// frame's floor from bumper to bumper, and its cab is solid.
WheeledFrame TruckFrame(std::string_view tuning, const models::TruckShape& truck, int steeringAxles = 1);

// The frames of the fleet's wheeled models, each with the name of its tuning table.

/// Of a pickup model built on `model`, which places the wheels.
WheeledFrame PickupFrame(Object& model);
/// The bed's floor, the headboard and the panels are solid, and a load rests on them.
WheeledFrame FlatbedTruckFrame();
/// The upper and the boom are solid where they stand.
WheeledFrame MobileCraneFrame();
WheeledFrame BoxTruckFrame();
WheeledFrame DumpTruckFrame();
WheeledFrame ArticulatedDumperFrame();
WheeledFrame ForkliftFrame();
WheeledFrame SemiTractorFrame();

} // namespace bw::fleet
