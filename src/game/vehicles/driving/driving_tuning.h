#pragma once

#include <string_view>

namespace bw {

class DataTable;
class Rigidbody;
class VehicleController;

/// A chassis' driving numbers, as "tuning/driving.toml" gives them for one kind of vehicle.
struct DrivingTuning {
    float maxDriveForce = 2000;                           ///< Newtons on each driven wheel, or each track.
    float maxBrakeForce = 3000;                           ///< Newtons on each braked wheel, or each track.
    float maxSpeedForward = 27.78f, maxSpeedReverse = 12; ///< m/s.
    float forceCurveShape = 0.5f;
    float maxSteerAngle = 35; ///< Degrees.
    float antiRoll = 0.2f;
    float steeringOverdrive = 0; ///< Metres.
    float tireFriction = 1;
    float suspensionFrequency = 1.3f; ///< Hz of each wheel under its share of the mass.
    float suspensionDamping = 0.5f;   ///< Share of critical damping.
    float linearDamping = 0;          ///< Share of the body's speed lost in a second.
    float angularDrag = 0.05f;

    /// The table of that kind, such as "truck". An unknown key is an error that names the file and the line.
    static DrivingTuning Load(std::string_view kind);
    static DrivingTuning Read(const DataTable& table);

    /// Also springs each wheel for its share of the mass that it carries: the body's, so set that first, and
    /// `carriedMass`, kilograms of other bodies that rest on the wheels through joints, such as an excavator's revolving
    /// body and arm.
    void ApplyTo(VehicleController& controller, Rigidbody& body, float carriedMass = 0) const;
};

} // namespace bw
