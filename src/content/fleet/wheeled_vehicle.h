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

/// A vehicle's pivot stands this far above the bottom of its tyres, so that the rays that set it down start clear of
/// the ground. Metres.
inline constexpr float kPivotHeight = 0.5f;
/// From the model's space, whose ground is at y = 0, to the vehicle's.
inline constexpr Vec3 kModelOffset{0, -kPivotHeight, 0};

/// The child of a vehicle's root on which its model is to be built.
Object& ModelOf(Object& root);

/// What the physics must know of a wheeled model. Lengths are metres, in the model's space.
struct WheeledFrame {
    std::string_view tuning; ///< The table of "tuning/fleet.toml".
    std::vector<WheelSpot> wheels;
    Bounds body;                         ///< The hull: the solid floor of the vehicle, above the wheels.
    std::vector<Bounds> solids;          ///< More solid boxes on the body, such as the cab.
    std::vector<std::string> solidParts; ///< Parts that move or swing, each solid within its mesh's box.
    Vec3 driverEyes;
    /// The right-hand head lamp's lens and its size, and the right-hand pair of tail lamps as the kit draws them. The
    /// left-hand ones mirror them.
    Vec3 headlamp;
    Vec2 headlampSize;
    Vec3 tailLamps;
};

/// Gives the vehicle its driver's view from `eyes`, in the space of `seat`: the vehicle's root, or the part that
/// carries the cab and turns with it.
void AddDriverView(Object& seat, Vehicle& vehicle, Vec3 eyes);

/// Gives a vehicle whose model is built on `ModelOf(root)` its body, its wheel colliders (the first colliders of the
/// tree, each at the top of its travel), a hull, and the driving physics and input.
void MakeWheeledChassis(Object& root, const WheeledFrame& frame);
/// Tells the vehicle on the root how it is set down and seen from the driver's seat, and gives it lamps that light
/// and an engine that is heard.
void DescribeVehicle(Object& root, Vehicle& vehicle, const WheeledFrame& frame);

inline void MakeWheeledVehicle(Object& root, Vehicle& vehicle, const WheeledFrame& frame) {
    MakeWheeledChassis(root, frame);
    DescribeVehicle(root, vehicle, frame);
}

} // namespace bw::fleet
