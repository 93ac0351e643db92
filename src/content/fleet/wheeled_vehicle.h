#pragma once

#include "engine/core/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace bw {
class Object;
class Vehicle;
} // namespace bw

namespace bw::fleet {

/// One wheel of a model: the child that shows it, where its hub is when the tyre stands on the ground, and its part in
/// driving.
struct WheelSpot {
    std::string mesh;
    Vec3 hub;
    float radius = 0.5f;
    bool steer = false;
    bool drive = false;
};

/// What the physics must know of a wheeled model. Lengths are metres, from the ground under the middle of the model.
struct WheeledFrame {
    std::string_view tuning; ///< The table of "tuning/fleet.toml".
    std::vector<WheelSpot> wheels;
    Bounds body;             ///< The solid hull, above the wheels.
    Vec3 driverEyes;
};


/// Gives a built model its body, its wheel colliders (the first colliders of the tree, each at the top of its travel),
/// a hull, the driving physics and input, and the vehicle `vehicle` that sits on the root.
void MakeWheeledVehicle(Object& root, Vehicle& vehicle, const WheeledFrame& frame);

} // namespace bw::fleet
