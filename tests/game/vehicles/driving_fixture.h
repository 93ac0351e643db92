#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "support/engine_test.h"

namespace bw {

/// The middle of the town, four kilometres from the origin, where floats run short of precision.
inline constexpr Vec3 kTown{4300, 55, 2500};

/// Flat ground at the town's own height and coordinates, the game's layers, its named events and its driving tuning.
class DrivingTest : public EngineTest {
protected:
    DrivingTest();

    /// A 12 t truck of 2.5 by 8 m whose front wheels steer and whose rear wheels drive, standing on its wheels.
    Object& Truck(Vec3 at = kTown, Quat rotation = {});
    /// A 20 t machine on two tracks of four rollers each, driven track by track.
    Object& Excavator(Vec3 at = kTown);
    /// Ground that tilts by `degrees` about x, so that +z runs uphill, centred on `at`.
    void Slope(Vec3 at, float degrees);

    /// The way the HUD's controls reach every vehicle.
    static void Send(const std::string& action, float value);
    /// Hands the vehicle to the player, as the session does when it resumes one.
    static void Drive(Object& vehicle);
    /// Takes it away, as the session does when it pauses one.
    static void Leave(Object& vehicle);

    static VehicleController& ControllerOf(Object& vehicle) { return *vehicle.Get<VehicleController>(); }
    static float SpeedOf(Object& vehicle);
    /// Degrees about the vertical, 0 along +z and positive to the right.
    static float HeadingOf(Object& vehicle);

    void Run(float seconds) { Wait(seconds); }
};

} // namespace bw
