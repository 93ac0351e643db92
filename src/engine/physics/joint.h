#pragma once

#include "engine/scene/component.h"

namespace bw {

class Rigidbody;

namespace sim {
class JointRows;
struct Link;
} // namespace sim

struct JointSpring {
    float spring = 0; ///< Newtons a metre.
    float damper = 0; ///< Newton seconds a metre.
};

/// A servo that turns a joint to its target. It does not sag under a load that it has the torque for.
struct JointDrive {
    float rate = 18;            ///< Share of the remaining angle that it closes in a second; 18 is the stiffest.
    float maximumTorque = 6e7f; ///< Newton metres.
};

/// Ties the nearest body on or above its object to another body, or to the world when none is connected.
///
/// The joint's frame follows its own object, so a rope can hang from a boom that moves within its body. The pose in
/// which the two stand when the joint wakes, or is given another body, is its rest pose.
class Joint : public Component, private ObjectObserver {
public:
    Vec3 anchor;                              ///< In this object's space.
    Vec3 axis = kRight;                       ///< The frame's x axis, in this object's space.
    Vec3 secondaryAxis = kUp;                 ///< Its y axis.
    bool autoConfigureConnectedAnchor = true; ///< The connected anchor is wherever the anchor is in the rest pose.
    Vec3 connectedAnchor;                     ///< In the connected body's space, or else in the world's.
    bool enableCollision = false;             ///< Between the two bodies.
    /// Newtons. Under more the joint is destroyed, and its object gets `OnJointBreak`.
    float breakForce = kInfinity;

    Ref<Rigidbody> connectedBody() const { return connected_; }
    /// While a connected body is inactive, and once it is destroyed, the joint holds nothing.
    void SetConnectedBody(Ref<Rigidbody> body);
    /// Empty when there is none on or above its object: that end is then fixed in the world.
    Ref<Rigidbody> body() const;
    /// Newtons that it pulled with in the last step.
    float currentForce() const { return currentForce_; }

protected:
    void WakeBodies() const;
    /// The rotation of its frame from the rest pose.
    Quat Turn() const;

private:
    friend class sim::JointRows;
    friend struct sim::Link;

    virtual void AddRows(sim::JointRows& rows) const = 0;
    /// False for a kind of joint that lets go when it has no connected body.
    virtual bool HoldsToWorld() const { return true; }

    void OnEnable() override;
    void OnDisable() override;
    bool WakesFirst() const override { return true; }
    void OnMoved(const Transform& origin) override;
    void OnReparented() override;
    void TakeRestPose();

    Ref<Rigidbody> connected_;
    Pose restPose_; ///< Of this object, in the connected body's unscaled space.
    bool hasRestPose_ = false;
    float currentForce_ = 0;
};

/// Holds two bodies as one. With no connected body it holds nothing.
class FixedJoint final : public Joint {
    void AddRows(sim::JointRows& rows) const override;
    bool HoldsToWorld() const override { return false; }
};

/// Lets its body turn about `axis` alone. Angles are degrees from the rest pose, positive as a rotation about `axis`
/// is.
class HingeJoint final : public Joint {
public:
    bool useSpring = false; ///< Drives the hinge to its target position.
    JointDrive drive;
    bool useLimits = false;
    float minAngle = 0, maxAngle = 0;

    float targetPosition() const { return targetPosition_; }
    void SetTargetPosition(float degrees);
    /// In -180..180.
    float angle() const;

private:
    void AddRows(sim::JointRows& rows) const override;

    float targetPosition_ = 0;
};

/// Pulls its anchors together while they are farther apart than a distance. With no connected body it holds nothing.
class SpringJoint final : public Joint {
public:
    float spring = 10;   ///< Newtons a metre.
    float damper = 0.2f; ///< Newton seconds a metre.

    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float metres);

private:
    void AddRows(sim::JointRows& rows) const override;
    bool HoldsToWorld() const override { return false; }

    float maxDistance_ = 0;
};

enum class JointMotion { Free, Limited, Locked };

/// A joint with a choice of motion along and about each axis of its frame: a rope, a ball joint, a driven arm.
class ConfigurableJoint final : public Joint {
public:
    JointMotion xMotion = JointMotion::Free, yMotion = JointMotion::Free, zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free, angularYMotion = JointMotion::Free,
                angularZMotion = JointMotion::Free;
    /// Softens the linear limit. With a spring of 0, or of the largest float, it is hard.
    JointSpring linearLimitSpring;
    Vec3 angularLimits;    ///< Degrees to either side of the rest pose, about each limited axis.
    bool useDrive = false; ///< Drives every axis that is not locked to the target rotation.
    JointDrive drive;

    void SetLinearMotion(JointMotion motion) { xMotion = yMotion = zMotion = motion; }
    void SetAngularMotion(JointMotion motion) { angularXMotion = angularYMotion = angularZMotion = motion; }

    /// Metres that the anchors may part over the limited axes together. With all three it is a rope's length.
    float linearLimit() const { return linearLimit_; }
    void SetLinearLimit(float metres);
    /// How the body is to be turned from its rest pose, in the joint's frame. To reverse the sense, reverse `axis`.
    Quat targetRotation() const { return targetRotation_; }
    void SetTargetRotation(Quat rotation);

private:
    void AddRows(sim::JointRows& rows) const override;
    void AddLinearRows(sim::JointRows& rows) const;
    void AddAngularRows(sim::JointRows& rows) const;

    float linearLimit_ = 0;
    Quat targetRotation_;
};

} // namespace bw
