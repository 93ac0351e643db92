#pragma once

#include "engine/core/vector.h"
#include "game/vehicles/driving/driving_tuning.h"

#include <string_view>

namespace bw::fleet {

/// A wheeled vehicle's numbers, as a table of "tuning/fleet.toml" gives them. A key left out keeps its default here or
/// in `DrivingTuning`.
struct FleetTuning {
    float mass = 5000;             ///< Kilograms.
    Vec3 centerOfMass{0, 0.8f, 0}; ///< Metres, from the ground under the middle of the vehicle.
    float suspensionTravel = 0.3f; ///< Metres.
    float doorSpeed = 10;          ///< Degrees a second, of doors that swing.
    DrivingTuning driving;

    /// An unknown key is an error that names the file and the line.
    static FleetTuning Load(std::string_view vehicle);
};

} // namespace bw::fleet
