/*
 * Reads one vehicle kind's driving numbers from a table and puts them on its controller and body.
 * Reading rejects negative numbers and unknown keys before anything is applied; applying copies
 * the plain values and works out the wheel springs from the mass at that moment, so a later change
 * of mass doesn't alter them here.
 */
#include "game/vehicles/driving/driving_tuning.h"

#include "engine/core/data_table.h"
#include "engine/physics/rigidbody.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {

namespace {

constexpr std::string_view kFile = "tuning/driving.toml";

} // namespace

DrivingTuning DrivingTuning::Load(std::string_view kind) { return Read(DataTable::Load(kFile).Table(kind)); }

DrivingTuning DrivingTuning::Read(const DataTable& table) {
    DrivingTuning tuning;
    const auto read = [&table](std::string_view key, float& field) {
        table.Read(key, field);
        // Checked on the field after the read, and zero is allowed.
        if (field < 0) table[key].Fail("must not be negative");
    };
    read("max_drive_force", tuning.maxDriveForce);
    read("max_brake_force", tuning.maxBrakeForce);
    read("max_speed_forward", tuning.maxSpeedForward);
    read("max_speed_reverse", tuning.maxSpeedReverse);
    read("force_curve_shape", tuning.forceCurveShape);
    read("max_steer_angle", tuning.maxSteerAngle);
    read("anti_roll", tuning.antiRoll);
    read("steering_overdrive", tuning.steeringOverdrive);
    read("tire_friction", tuning.tireFriction);
    read("suspension_frequency", tuning.suspensionFrequency);
    read("suspension_damping", tuning.suspensionDamping);
    read("linear_damping", tuning.linearDamping);
    read("angular_drag", tuning.angularDrag);
    // Has to follow all the reads, which are what tell the table the known keys; a new field needs
    // its `read` above this line.
    table.RejectUnknownKeys();
    return tuning;
}

void DrivingTuning::ApplyTo(VehicleController& controller, Rigidbody& body, float carriedMass) const {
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
    const float cornerMass = (body.mass() + carriedMass) / float(std::max<std::size_t>(controller.wheels.size(), 1));
    // A spring's stiffness is mass times the square of its angular frequency: 2000 kg on a wheel
    // at 1.3 Hz needs about 133,000 N/m.
    const float stiffness = cornerMass * Square(2 * kPi * suspensionFrequency);
    for (const Wheel& wheel : controller.wheels) {
        // A wheel without a collider gets no spring but still counts in the even share.
        if (!wheel.wheelCollider) continue;
        auto& spring = wheel.wheelCollider->suspensionSpring;
        spring.spring = stiffness;
        // Critical damping is twice the root of stiffness times mass; half of it for the same
        // wheel is about 16,300.
        spring.damper = 2 * suspensionDamping * std::sqrt(stiffness * cornerMass);
    }
}

} // namespace bw
