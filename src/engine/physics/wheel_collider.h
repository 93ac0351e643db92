#pragma once

#include "engine/physics/collider.h"

namespace bw {

/// Where a wheel stands on the ground.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 forwardDir;  ///< The way the wheel rolls, along the ground.
    Vec3 sidewaysDir; ///< To its right, along the ground.
    float force = 0;  ///< Newtons with which the suspension pushes.
};

/// A sprung wheel that carries the body above it. Its object, unscaled, marks the hub at the top of its travel.
///
/// It is a ray against whatever its layer collides with. Triggers see it; contacts and queries do not.
class WheelCollider final : public Collider {
public:
    struct Suspension {
        float spring = 35000;        ///< Newtons a metre.
        float damper = 4500;         ///< Newton seconds a metre.
        float targetPosition = 0.5f; ///< The compression, in 0..1, at which it carries just its sprung mass.
    };

    Suspension suspensionSpring;
    float suspensionDistance = 0.3f; ///< Metres of travel.
    float steerAngle = 0;            ///< Degrees to the right.
    float motorTorque = 0;           ///< Newton metres.
    float brakeTorque = 0;           ///< Newton metres; the largest float locks the wheel.
    float forwardFriction = 1;       ///< Grip as a share of the load. With both at 0 the tyre applies no force.
    float sidewaysFriction = 1;

    explicit WheelCollider(float radius = 0.5f) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);
    /// Kilograms of the body that rest on this wheel: its share by the lever rule, unless it has been set.
    float sprungMass() const;
    /// For a wheel that shares its load with something else, such as a coupling.
    void SetSprungMass(float mass) { fixedSprungMass_ = mass; }

    /// None while it is in the air or disabled.
    std::optional<WheelHit> GetGroundHit() const;
    bool isGrounded() const { return GetGroundHit().has_value(); }
    /// Of the hub: sprung, steered and spun.
    Pose GetWorldPose() const;
    float rpm() const;

    /// Pushes the body for one step. The simulation calls this.
    void ApplyForces(float seconds);

private:
    struct Reading {
        std::optional<WheelHit> hit;
        float extension = 0; ///< Metres from the top of the travel down to the hub.
        std::uint64_t poseVersion = 0;
    };

    void OnEnable() override;
    Bounds LocalBounds() const override;
    sim::Geometry BuildGeometry(Vec3 scale) const override;

    const Reading& Sense() const;
    float SuspensionForce(float extension, float closingSpeed) const;
    Vec3 TyreForce(const WheelHit& hit, float seconds);

    float radius_;
    std::optional<float> fixedSprungMass_;
    float spin_ = 0;      ///< Radians a second.
    float spinAngle_ = 0; ///< Degrees.
    mutable Reading reading_;
};

} // namespace bw
