/*
 * Turns a joint into velocity equations for one step of the solver. Link::Of first decides whether
 * the joint holds anything; the JointRows constructor then places the joint's frame in the world
 * twice, once as its own side has it and once as the connected side does. Joint::AddRows calls
 * back into the methods here, which measure how the two frames differ and append rows. Bullet
 * collects those through getInfo1 and then getInfo2, and Strain turns the resulting impulse into a
 * force to compare with the breaking point.
 */
#include "engine/physics/sim/joint_rows.h"

#include "engine/physics/sim/body.h"

namespace bw::sim {

namespace {

// The share of an error that a step takes back, and the fastest that it does so. A rope needs the high gain: with a
// heavy load under a light hook, a low one lets it stretch until it snaps back.
constexpr btScalar kLinearGain = 0.8, kAngularGain = 0.5;
constexpr btScalar kFastestRopeCorrection = 4, kFastestLinearCorrection = 2; ///< Metres a second.
constexpr btScalar kFastestAngularCorrection = 4;                            ///< Radians a second.
constexpr float kHardSpring = 1e9f;
constexpr btScalar kStiffestDriveGain = 0.3;

btRigidBody& RigidOf(Body* body, btRigidBody& fixedBody) { return body ? body->rigid : fixedBody; }

btQuaternion AxesOf(const Joint& joint) {
    // With x as the axis and y as the secondary one, forward is z and up is z × x = y. Parallel
    // axes give no forward, so the shortest turn from right to the axis stands in.
    const Vec3 forward = Cross(joint.axis, joint.secondaryAxis);
    if (Near(forward, kZero)) return ToBullet(Quat::FromTo(kRight, joint.axis));
    return ToBullet(Quat::Look(forward, Cross(forward, joint.axis)));
}

btTransform FrameInObject(const Joint& joint) {
    return btTransform(AxesOf(joint), ToBullet(joint.anchor * joint.transform().worldScale()));
}

} // namespace

float TwistAbout(Quat rotation, int axis) {
    // A quarter turn about x has x = w = 0.707, and 2 * 45 gives 90. The same rotation with its
    // signs flipped gives 2 * -135 = -270, which wraps to 90 as well.
    return DeltaAngle(0, 2 * Atan2Deg(Vec3{rotation.x, rotation.y, rotation.z}[axis], rotation.w));
}

std::optional<Link> Link::Of(Joint& joint) {
    const Ref<Rigidbody> connected = joint.connectedBody();
    const bool toWorld = connected.ticket() == Ticket{};
    // An unset connected body means the world. One that was set but is gone, or is out of the
    // world, gives no link, so the joint does not fall back to holding on to the world.
    if (toWorld ? !joint.HoldsToWorld() : !connected || !connected->simulated().inWorld) return {};
    const Link link{&joint, Body::Above(&joint.object()), toWorld ? nullptr : &connected->simulated()};
    // Equal ends are one body, or the world twice, and leave nothing to move.
    return link.own == link.connected ? std::nullopt : std::optional(link);
}

JointRows::JointRows(const Link& link, btRigidBody& fixedBody, btScalar seconds)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, RigidOf(link.own, fixedBody), RigidOf(link.connected, fixedBody)),
      joint_(*link.joint), own_(OwnFrame(link)), connected_(ConnectedFrame(link)), seconds_(seconds) {
    // AddRows needs the frames and the step's length, which are set by now. A frame that is not
    // finite adds no rows, which keeps NaN out of the solver.
    if (IsFinite(own_.getOrigin()) && IsFinite(connected_.getOrigin())) joint_.AddRows(*this);
}

btTransform JointRows::OwnFrame(const Link& link) {
    const Transform& transform = link.joint->transform();
    const btTransform object = link.own ? link.own->pose * link.own->FrameOf(transform) : ToBullet(transform.pose());
    return object * FrameInObject(*link.joint);
}

btTransform JointRows::ConnectedFrame(const Link& link) {
    const Joint& joint = *link.joint;
    // The rest pose is relative to the connected body, or to the world without one. An explicit
    // anchor replaces only the origin, so the rest rotation still counts.
    btTransform frame = ToBullet(joint.restPose_) * FrameInObject(joint);
    if (!joint.autoConfigureConnectedAnchor) {
        const Vec3 scale = link.connected ? link.connected->owner.transform().worldScale() : kOne;
        frame.setOrigin(ToBullet(joint.connectedAnchor * scale));
    }
    return link.connected ? link.connected->pose * frame : frame;
}

Quat JointRows::Turn(const Link& link) {
    return ToQuat(ConnectedFrame(link).inverseTimes(OwnFrame(link)).getRotation());
}

btScalar JointRows::Correction(btScalar error, btScalar gain, btScalar fastest) const {
    // At a gain of 0.8 and a step of 0.02 s, an error of 0.01 m asks for 0.4 m/s. One of 0.1 m
    // would ask for 4 and is held to the fastest, such as 2.
    return Clamp(error * gain / seconds_, -fastest, fastest);
}

JointRows::Row& JointRows::AddLinear(const btVector3& direction, const btVector3& connectedPoint) {
    // The angular parts are each side's lever arm crossed with the direction, negated for the
    // connected body. The reference returned is good only until the next row is added, since the
    // vector may move.
    return rows_.emplace_back(Row{direction, (own_.getOrigin() - m_rbA.getCenterOfMassPosition()).cross(direction),
                                  -(connectedPoint - m_rbB.getCenterOfMassPosition()).cross(direction)});
}

JointRows::Row& JointRows::AddAngular(const btVector3& axis, btScalar velocity) {
    return rows_.emplace_back(Row{Zero(), axis, -axis, velocity});
}

btVector3 JointRows::GapOver(std::array<bool, 3> axes) const {
    const btVector3 gap = connected_.invXform(own_.getOrigin());
    // The gap is masked in the connected frame, where the axes are numbered, and then turned back
    // to the world.
    return connected_.getBasis() * (gap * btVector3(axes[0], axes[1], axes[2]));
}

void JointRows::LockPosition(std::array<bool, 3> axes) {
    const btVector3 gap = GapOver(axes);
    for (int axis = 0; axis < 3; ++axis) {
        if (!axes[axis]) continue;
        const btVector3 direction = connected_.getBasis().getColumn(axis);
        // Taking only the masked gap from the own anchor leaves the connected point level with it
        // along the free axes.
        AddLinear(direction, own_.getOrigin() - gap).velocity =
            Correction(-gap.dot(direction), kLinearGain, kFastestLinearCorrection);
    }
}

void JointRows::LimitDistance(float distance, JointSpring spring, std::array<bool, 3> axes) {
    const btVector3 gap = GapOver(axes);
    const btScalar length = gap.length();
    const btScalar stretch = length - distance;
    const bool soft = spring.spring > 0 && spring.spring < kHardSpring;
    // Coinciding anchors give no direction to pull in. A slack spring does nothing, but a slack
    // rigid limit still gets its row, so that it can catch within the step.
    if (length < kTinyLength || (soft && stretch <= 0)) return;

    Row& row = AddLinear(-gap / length, own_.getOrigin() - gap);
    // The direction runs from the own anchor to the connected one, so an impulse of zero or more
    // can pull but never push.
    row.leastImpulse = 0;
    if (soft) {
        // This takes the spring's force at the end of the step, which keeps stiff springs stable.
        // Spring 100, damper 10 and 0.02 s give a resistance of 12; a stretch of 0.1 then asks for
        // 0.83 m/s with a softness of 4.17.
        const btScalar resistance = spring.damper + spring.spring * seconds_;
        row.velocity = stretch * spring.spring / resistance;
        row.softness = 1 / (resistance * seconds_);
    } else {
        // A slack rope lets its ends part by just its slack.
        row.velocity = stretch < 0 ? stretch / seconds_ : Correction(stretch, kLinearGain, kFastestRopeCorrection);
    }
}

void JointRows::LockRotation() {
    const btQuaternion turn = connected_.inverseTimes(own_).getRotation();
    // Twice the vector part is close to the angle in radians when small: 10 degrees about x gives
    // -0.174. The sign of w picks the shorter way round.
    const btVector3 error = btVector3(turn.x(), turn.y(), turn.z()) * (turn.w() < 0 ? 2 : -2);
    for (int axis = 0; axis < 3; ++axis)
        AddAngular(connected_.getBasis().getColumn(axis),
                   Correction(error[axis], kAngularGain, kFastestAngularCorrection));
}

void JointRows::AlignAxis(int axis) {
    // The cross product is the axis that turns the own axis onto the connected one, with the sine
    // of the angle between them as its length.
    const btVector3 error = own_.getBasis().getColumn(axis).cross(connected_.getBasis().getColumn(axis));
    for (const int across : {(axis + 1) % 3, (axis + 2) % 3}) {
        const btVector3 direction = own_.getBasis().getColumn(across);
        AddAngular(direction, Correction(error.dot(direction), kAngularGain, kFastestAngularCorrection));
    }
}

JointRows::Angle JointRows::HingeAngle(int axis) const {
    return {connected_.getBasis().getColumn(axis),
            TwistAbout(ToQuat(connected_.inverseTimes(own_).getRotation()), axis)};
}

std::array<JointRows::Angle, 3> JointRows::EulerAngles() const {
    // The turn about y comes first, so a trailer may swing to any angle. Each row turns its own angle alone.
    const Vec3 degrees = ToQuat(connected_.inverseTimes(own_).getRotation()).ToEuler();
    const btVector3 y = connected_.getBasis().getColumn(1), z = own_.getBasis().getColumn(2);
    // When the turn about x reaches 90 degrees, y and z line up and the product vanishes;
    // safeNormalize avoids dividing by zero there.
    const btVector3 x = y.cross(z).safeNormalize();
    return {Angle{x, DeltaAngle(0, degrees.x)}, Angle{z.cross(x), DeltaAngle(0, degrees.y)},
            Angle{x.cross(y), DeltaAngle(0, degrees.z)}};
}

void JointRows::Lock(const Angle& angle) {
    AddAngular(angle.axis, Correction(-angle.degrees * kDegToRad, kAngularGain, kFastestAngularCorrection));
}

void JointRows::Limit(const Angle& angle, float least, float most) {
    // Each stop may only push inward. At 40 degrees with a most of 45, beyond is -5, so a 0.02 s
    // step allows 250 degrees a second outward, just enough to reach the stop. At 50 it pushes
    // back instead.
    const auto stop = [&](const btVector3& inward, float degreesBeyond) {
        const btScalar beyond = degreesBeyond * kDegToRad;
        const btScalar velocity =
            beyond < 0 ? beyond / seconds_ : Correction(beyond, kAngularGain, kFastestAngularCorrection);
        AddAngular(inward, velocity).leastImpulse = 0;
    };
    stop(angle.axis, least - angle.degrees);
    stop(-angle.axis, angle.degrees - most);
}

void JointRows::Drive(const Angle& angle, float target, const JointDrive& drive) {
    // A rate of 10 over 0.02 s closes 0.2 of the error in a step; a rate of 50 would close all of
    // it and is held to 0.3.
    const btScalar gain = std::min(drive.rate * seconds_, kStiffestDriveGain);
    const btScalar error = DeltaAngle(angle.degrees, target) * kDegToRad;
    if (!std::isfinite(error)) return;
    Row& row = AddAngular(angle.axis, Correction(error, gain, kFastestAngularCorrection));
    // The solver limits impulses, so the torque is multiplied by the step's length.
    row.mostImpulse = drive.maximumTorque * seconds_;
    row.leastImpulse = -row.mostImpulse;
}

bool JointRows::Strain(const btVector3& impulse) const {
    joint_.currentForce_ = float(impulse.length() / seconds_);
    // A force just equal to breakForce still holds.
    return joint_.currentForce_ > joint_.breakForce;
}

void JointRows::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = Count(rows_);
    info->nub = 0;
}

void JointRows::getInfo2(btConstraintInfo2* info) {
    int at = 0;
    for (const Row& row : rows_) {
        for (int axis = 0; axis < 3; ++axis) {
            info->m_J1linearAxis[at + axis] = row.linear[axis];
            info->m_J2linearAxis[at + axis] = -row.linear[axis];
            info->m_J1angularAxis[at + axis] = row.angularOwn[axis];
            info->m_J2angularAxis[at + axis] = row.angularConnected[axis];
        }
        info->m_constraintError[at] = row.velocity;
        info->m_lowerLimit[at] = row.leastImpulse;
        info->m_upperLimit[at] = row.mostImpulse;
        // The solver's arrays interleave its rows, so the next one begins rowskip numbers further
        // on.
        at += info->rowskip;
    }
}

} // namespace bw::sim
