#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace bw {

class Rigidbody;
class WheelCollider;

/// The engine, brakes and steering of a traffic car while it is simulated.
class WheelCarController : public Component {
public:
    enum class CarDriveType { FrontWheelDrive, RearWheelDrive, FourWheelDrive };

    CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
    // Front left, front right, rear left, rear right.
    std::array<Ref<WheelCollider>, 4> m_WheelColliders;
    std::array<Ref<Object>, 4> m_WheelMeshes;
    Vec3 m_CentreOfMassOffset;
    float m_MaximumSteerAngle = 0; ///< Degrees.
    float m_TractionControl = 0;   ///< The share that is taken off the full torque.
    float m_FullTorqueOverAllWheels = 0;
    float m_ReverseTorque = 0;
    float m_BrakeTorque = 0;
    float m_Downforce = 100;
    float m_Topspeed = 200; ///< Metres a second.

    float CurrentSteerAngle() const { return m_SteerAngle; }
    /// Miles an hour.
    float CurrentSpeed() const;
    float MaxSpeed() const { return m_Topspeed; }
    float AccelInput() const { return accelInput_; }
    float BrakeInput() const { return brakeInput_; }

    /// Only a negative `footbrake` brakes. Any `handbrake` locks the wheels.
    void Move(float steering, float accel, float footbrake, float handbrake, bool isVisible);
    /// Turns the visible wheels by the road covered since the last call.
    void RollWheels();

private:
    void OnStart() override;
    /// A car comes out of the pool somewhere else, which its wheels did not roll to.
    void OnEnable() override { positionAtLastRoll_.reset(); }

    void ApplyDrive(float accel);
    void PressDown();

    Ref<Rigidbody> m_Rigidbody;
    float m_CurrentTorque = 0;
    float m_SteerAngle = 0;
    float accelInput_ = 0, brakeInput_ = 0;
    float wheelSpin_ = 0; ///< Degrees.
    std::optional<Vec3> positionAtLastRoll_;
};

} // namespace bw
