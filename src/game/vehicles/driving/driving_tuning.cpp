#include "game/vehicles/driving/driving_tuning.h"

#include "engine/core/data_table.h"
#include "engine/physics/rigidbody.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {

namespace {

constexpr std::string_view kFile = "tuning/driving.toml";

} // namespace

DrivingTuning DrivingTuning::Load(std::string_view kind) {
    const DataTable file = DataTable::Load(kFile);
    DrivingTuning tuning = Read(file.Table(kind));
    return tuning;
}

DrivingTuning DrivingTuning::Read(const DataTable& table) {
    DrivingTuning tuning;
    table.Read("max_drive_force", tuning.maxDriveForce);
    table.Read("max_brake_force", tuning.maxBrakeForce);
    table.Read("max_speed_forward", tuning.maxSpeedForward);
    table.Read("max_speed_reverse", tuning.maxSpeedReverse);
    table.Read("force_curve_shape", tuning.forceCurveShape);
    table.Read("max_steer_angle", tuning.maxSteerAngle);
    table.Read("anti_roll", tuning.antiRoll);
    table.Read("steering_overdrive", tuning.steeringOverdrive);
    table.Read("tire_friction", tuning.tireFriction);
    table.Read("suspension_frequency", tuning.suspensionFrequency);
    table.Read("suspension_damping", tuning.suspensionDamping);
    table.Read("linear_damping", tuning.linearDamping);
    table.Read("angular_drag", tuning.angularDrag);
    table.RejectUnknownKeys();
    return tuning;
}

void DrivingTuning::ApplyTo(VehicleController& controller, Rigidbody& body) const {
    controller.maxDriveForce = maxDriveForce;
    controller.maxBrakeForce = maxBrakeForce;
    controller.maxSpeedForward = maxSpeedForward;
    controller.maxSpeedReverse = maxSpeedReverse;
    controller.forceCurveShape = forceCurveShape;
    controller.maxSteerAngle = maxSteerAngle;
    controller.antiRoll = antiRoll;
    controller.steeringOverdrive = steeringOverdrive;
    controller.tireFriction = tireFriction;
    body.drag = linearDamping;
    body.angularDrag = angularDrag;

    // Each wheel carries an even share; the controller corrects the rest position for the real share later.
    const float cornerMass = body.mass() / float(std::max<std::size_t>(controller.wheels.size(), 1));
    const float stiffness = cornerMass * Square(2 * kPi * suspensionFrequency);
    for (const Wheel& wheel : controller.wheels) {
        if (!wheel.wheelCollider) continue;
        auto& spring = wheel.wheelCollider->suspensionSpring;
        spring.spring = stiffness;
        spring.damper = 2 * suspensionDamping * std::sqrt(stiffness * cornerMass);
    }
}

} // namespace bw
