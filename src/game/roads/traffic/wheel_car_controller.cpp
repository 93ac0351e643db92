/*
 * Turns steering and pedal inputs into forces on the wheel colliders. Move is the entry point for
 * a simulated car: it steers, drives, caps the speed, sets the brakes and presses the body down,
 * in that order. RollWheels works from the distance covered alone, so it also serves cars that are
 * moved without physics.
 */
#include "game/roads/traffic/wheel_car_controller.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace bw {
namespace {

constexpr float kMphPerMetreASecond = 2.236936f;
constexpr float kWheelCircumference = 2.19911f; ///< Metres.
constexpr int kSteeredWheels = 2;               ///< The front ones, which come first.

} // namespace

void WheelCarController::OnStart() {
    m_Rigidbody = Get<Rigidbody>();
    m_Rigidbody->SetCenterOfMass(m_CentreOfMassOffset);
    m_CurrentTorque = m_FullTorqueOverAllWheels * (1 - m_TractionControl);
}

float WheelCarController::CurrentSpeed() const {
    return m_Rigidbody ? Length(m_Rigidbody->velocity()) * kMphPerMetreASecond : 0;
}

void WheelCarController::Move(float steering, float accel, float footbrake, float handbrake, bool isVisible) {
    if (!m_Rigidbody) return;
    accelInput_ = Clamp(accel, 0, 2);
    brakeInput_ = -Clamp(footbrake, -1, 0);

    m_SteerAngle = Clamp(steering, -1, 1) * m_MaximumSteerAngle;
    for (int i = 0; i < kSteeredWheels; ++i) m_WheelColliders[i]->steerAngle = m_SteerAngle;
    if (isVisible) {
        for (int i = 0; i < Count(m_WheelMeshes); ++i)
            m_WheelMeshes[i]->transform().SetPosition(m_WheelColliders[i]->GetWorldPose().position);
        RollWheels();
    }

    ApplyDrive(accel);
    const float speedCap = m_Topspeed / transform().localScale().x;
    if (Length(m_Rigidbody->velocity()) > speedCap)
        m_Rigidbody->SetVelocity(ClampLength(m_Rigidbody->velocity(), speedCap));
    // The handbrake has the last word, on or off, so the foot brake never holds a wheel.
    for (const Ref<WheelCollider> wheel : m_WheelColliders) wheel->brakeTorque = Clamp01(handbrake) * kLargestFloat;
    PressDown();
}

void WheelCarController::RollWheels() {
    const Vec3 here = transform().position();
    // With no earlier position, as after OnEnable, this spot becomes the start and the wheels do
    // not turn. Otherwise 0.55 m is about a quarter of the circumference, or 90 degrees.
    const float travel = positionAtLastRoll_ ? Distance(here, *positionAtLastRoll_) : 0;
    positionAtLastRoll_ = here;
    wheelSpin_ = Repeat(wheelSpin_ + travel / kWheelCircumference * 360, 360);
    for (int i = 0; i < Count(m_WheelMeshes); ++i)
        m_WheelMeshes[i]->transform().SetLocalEuler({wheelSpin_, i < kSteeredWheels ? m_SteerAngle : 0, 0});
}

void WheelCarController::ApplyDrive(float accel) {
    using enum CarDriveType;
    constexpr float kRollingSpeed = 5, kRollingAngle = 50; // Miles an hour; degrees off the heading.
    const bool rollsForward =
        CurrentSpeed() > kRollingSpeed && Angle(transform().forward(), m_Rigidbody->velocity()) < kRollingAngle;
    const float torque = accel * Time::Delta() * Time::kTicksPerSecond * m_CurrentTorque;

    for (int i = 0; i < Count(m_WheelColliders); ++i) {
        WheelCollider& wheel = *m_WheelColliders[i];
        // Driven wheels share the torque equally, a quarter or a half each. In two-wheel drive the
        // second test holds for wheels 0 and 1 with front drive, and for 2 and 3 with rear drive.
        if (m_CarDriveType == FourWheelDrive) wheel.motorTorque = torque / 4;
        else if ((m_CarDriveType == FrontWheelDrive) == (i < kSteeredWheels)) wheel.motorTorque = torque / 2;

        // Reverse torque has to come after the drive torque, because it replaces it.
        if (rollsForward) wheel.brakeTorque = m_BrakeTorque * brakeInput_;
        else if (brakeInput_ > 0) wheel.motorTorque = -m_ReverseTorque * brakeInput_;
    }
}

void WheelCarController::PressDown() {
    const Ref<Rigidbody> body = m_WheelColliders[0]->attachedRigidbody();
    if (!body) return;
    body->AddForce(-transform().up() * m_Downforce * Length(body->velocity()));
    // The cross product is zero on a level car and grows as it tips, so the torque turns the roof
    // back up; at 30 degrees it is half the mass.
    body->AddTorque(Cross(transform().up(), kUp) * body->mass());
}

} // namespace bw
