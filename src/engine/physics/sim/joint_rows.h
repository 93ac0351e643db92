#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/sim/bullet.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

namespace bw::sim {

class Body;

/// A joint that holds something, with its two bodies. Either is null where that end is fixed in the world.
struct Link {
    Joint* joint;
    Body* own;
    Body* connected;

    /// None while the joint holds nothing.
    static std::optional<Link> Of(Joint& joint);
};

/// One step's equations of a joint. The joint says what it wants of its frames, and each wish becomes a row.
class JointRows final : public btTypedConstraint {
public:
    /// Asks that the own body move against the connected one at `velocity`, along or about a direction.
    struct Row {
        btVector3 linear = Zero();
        btVector3 angularOwn = Zero(), angularConnected = Zero();
        btScalar velocity = 0;
        btScalar leastImpulse = -SIMD_INFINITY, mostImpulse = SIMD_INFINITY;
        btScalar softness = 0; ///< Velocity given up for each unit of impulse.
    };

    JointRows(const Link& link, btRigidBody& fixedBody, btScalar seconds);

    /// The frame's rotation from its rest pose.
    static Quat Turn(const Link& link);

    // What a joint may ask for. Axes are numbered 0 to 2 in the joint's frame, and angles are degrees.

    void LockPosition(std::array<bool, 3> axes = {true, true, true});
    /// Keeps the anchors within a distance of each other, as measured over those axes.
    void LimitDistance(float distance, JointSpring spring, std::array<bool, 3> axes = {true, true, true});
    void LockRotation();
    /// Leaves only the turn about one axis free.
    void AlignAxis(int axis);

    /// One way of turning, with where the joint stands in it.
    struct Angle {
        btVector3 axis;
        float degrees;
    };
    Angle HingeAngle(int axis) const;
    std::array<Angle, 3> EulerAngles() const;
    void Lock(const Angle& angle);
    void Limit(const Angle& angle, float least, float most);
    void Drive(const Angle& angle, float target, const JointDrive& drive);

    const std::vector<Row>& rows() const { return rows_; }
    /// Tells the joint what the solver made of its rows. True when that was more than it can bear.
    bool Strain(const btVector3& impulse) const;
    Joint& joint() const { return joint_; }

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int /*parameter*/, btScalar /*value*/, int /*axis*/) override {}
    btScalar getParam(int /*parameter*/, int /*axis*/) const override { return 0; }

private:
    static btTransform OwnFrame(const Link& link);
    static btTransform ConnectedFrame(const Link& link);

    btVector3 GapOver(std::array<bool, 3> axes) const;
    Row& AddLinear(const btVector3& direction, const btVector3& connectedPoint);
    Row& AddAngular(const btVector3& axis, btScalar velocity);
    btScalar Correction(btScalar error, btScalar gain, btScalar fastest) const;

    Joint& joint_;
    btTransform own_, connected_;
    btScalar seconds_;
    std::vector<Row> rows_;
};

/// Degrees that a rotation turns about one of its axes, in -180..180.
float TwistAbout(Quat rotation, int axis);

} // namespace bw::sim
