#pragma once

#include "engine/physics/wheel_collider.h"

namespace bw {

/// One wheel of a vehicle, as its template sets it up.
struct Wheel {
    Ref<WheelCollider> wheelCollider;
    Ref<Transform> wheelTransform; ///< The visible wheel, if it has one. Its axle runs along x.
    bool steer = false;
    bool drive = false;
    bool brake = true;
    bool handbrake = false;
    bool isOnLeftSide = false;
    float steerWhenSteeringIsOff = 0; ///< The fixed share of the full steering angle, for a wheel that does not steer.
    bool rotateWheelCollider = false; ///< The collider is turned after the mesh, and not the mesh after the collider.
};

/// How a surface treats the tyres on it, for impact and drag reports.
struct GroundMaterial {
    enum class SurfaceType { Hard, Soft };

    PhysicsMaterial physicMaterial;
    float grip = 1;
    float drag = 0.1f;
    SurfaceType surfaceType = SurfaceType::Hard;
};

/// What the controller knows of a wheel. Pairs of values are (sideways, forward).
struct WheelData {
    const Wheel* wheel = nullptr;
    Ref<WheelCollider> collider;
    Vec3 origin;             ///< The top of its travel, in the world.
    float forceDistance = 0; ///< Metres from the ground up to the centre of mass.
    float steerAngle = 0;    ///< Degrees.

    bool grounded = false;
    WheelHit hit;
    float suspensionCompression = 0; ///< In 0..1.
    float downforce = 0;             ///< Newtons.
    Vec3 velocity;                   ///< Over the ground.
    Vec2 localVelocity;
    Vec2 localRigForce; ///< What it would take to hold the wheel still.

    bool isBraking = false;
    float finalInput = 0; ///< Throttle or brake, whichever outweighs the other.
    Vec2 tireSlip;
    Vec2 tireForce;
    Vec2 dragForce;
    float angularVelocity = 0; ///< Radians a second.
    float angularPosition = 0; ///< Radians.
    RaycastHit rayHit;         ///< The ground under the visible wheel.

    // Only with `VehicleController::computeExtendedTireData`.
    float combinedTireSlip = 0;
    float downforceRatio = 0;
};

} // namespace bw
