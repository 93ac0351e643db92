/*
 * Ties bodies together and describes each tie to the simulation as rows. Enabling a joint takes
 * its rest pose if it has none, registers it with the World and wakes the bodies at both ends;
 * rows and angles are then relative to that pose. Setters wake the bodies only when a value really
 * changes. The public fields are plain data, so changing one wakes nothing by itself.
 */
#include "engine/physics/joint.h"

#include "engine/physics/sim/world.h"

namespace bw {

using sim::JointRows;
using sim::World;

void Joint::OnEnable() {
    // The pose outlives a disable, so a joint that is enabled again pulls back to its first rest
    // pose and does not adopt the present one.
    if (!hasRestPose_) TakeRestPose();
    object().AddObserver(*this);
    World::Get().Add(*this);
    WakeBodies();
}

void Joint::OnDisable() {
    object().RemoveObserver(*this);
    World::Get().Remove(*this);
    WakeBodies();
}

void Joint::OnMoved(const Transform& /*origin*/) {
    // Moves that the step itself writes are left out, or simulated motion would keep waking its
    // own bodies.
    if (!World::Get().writingTransforms()) WakeBodies();
}

void Joint::OnReparented() { World::Get().LinksChanged(); }

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    if (!body) body = nullptr; // One that is gone already counts as none.
    // Tickets are compared so that a connected body that has been destroyed still differs from
    // none, and clearing it takes effect.
    if (body.ticket() == connected_.ticket()) return;
    // Wakes the body that is being let go; the call further down wakes the new one.
    WakeBodies();
    connected_ = body;
    // While the joint is inactive this is all that happens, and OnEnable takes the new pose later.
    hasRestPose_ = false;
    if (!activeAndEnabled()) return;
    TakeRestPose();
    WakeBodies();
    World::Get().LinksChanged();
}

void Joint::TakeRestPose() {
    hasRestPose_ = true;
    restPose_ = transform().pose();
    const Vec3 anchorInWorld = transform().TransformPoint(anchor);
    if (autoConfigureConnectedAnchor)
        connectedAnchor = connected_ ? connected_->transform().InverseTransformPoint(anchorInWorld) : anchorInWorld;
    // With no connected body the rest pose stays the plain world pose taken above.
    if (!connected_) return;

    // Within one tree, going by local values keeps the precision that world positions lack.
    const Transform& other = connected_->transform();
    const Transform& root = object().root().transform();
    // This difference suffers far from the origin: at 10 km, neighbouring floats lie about 1 mm
    // apart. Positions relative to a shared root stay small, so the offset is replaced when both
    // objects are in one tree.
    Vec3 offset = restPose_.position - other.position();
    if (other.object().IsWithin(root.object()))
        offset = root.TransformVector(transform().RelativeTo(root).origin - other.RelativeTo(root).origin);
    // The offset is turned as a direction, which leaves the connected body's scale out.
    restPose_ = {other.InverseTransformDirection(offset), Inverse(other.rotation()) * restPose_.rotation};
}

Ref<Rigidbody> Joint::body() const { return GetInParents<Rigidbody>(Inactive::Include); }

void Joint::WakeBodies() const {
    if (connected_) connected_->WakeUp();
    if (const Ref<Rigidbody> own = body()) own->WakeUp();
}

Quat Joint::Turn() const {
    World::Synced();
    // A disabled joint, or one for which no link can be made, reports the default rotation.
    const auto link = activeAndEnabled() ? sim::Link::Of(const_cast<Joint&>(*this)) : std::nullopt;
    return link ? JointRows::Turn(*link) : Quat{};
}

void FixedJoint::AddRows(JointRows& rows) const {
    rows.LockPosition();
    rows.LockRotation();
}

void HingeJoint::SetTargetPosition(float degrees) {
    if (std::exchange(targetPosition_, degrees) != degrees) WakeBodies();
}

float HingeJoint::angle() const { return sim::TwistAbout(Turn(), 0); }

void HingeJoint::AddRows(JointRows& rows) const {
    const JointRows::Angle angle = rows.HingeAngle(0);
    if (useSpring) rows.Drive(angle, targetPosition_, drive);
    if (useLimits) rows.Limit(angle, minAngle, maxAngle);
    rows.AlignAxis(0);
    rows.LockPosition();
}

void SpringJoint::SetMaxDistance(float metres) {
    if (std::exchange(maxDistance_, metres) != metres) WakeBodies();
}

void SpringJoint::AddRows(JointRows& rows) const {
    // The guard matters because LimitDistance treats a spring of 0 as a hard limit: without it, a
    // spring turned down to nothing would become a rigid rope. A negative distance counts as 0.
    if (spring > 0) rows.LimitDistance(std::max(maxDistance_, 0.0f), {spring, damper});
}

void ConfigurableJoint::SetLinearLimit(float metres) {
    if (std::exchange(linearLimit_, metres) != metres) WakeBodies();
}

void ConfigurableJoint::SetTargetRotation(Quat rotation) {
    if (std::exchange(targetRotation_, rotation) != rotation) WakeBodies();
}

void ConfigurableJoint::AddRows(JointRows& rows) const {
    AddAngularRows(rows);
    AddLinearRows(rows);
}

void ConfigurableJoint::AddLinearRows(JointRows& rows) const {
    const std::array motions{xMotion, yMotion, zMotion};
    std::array<bool, 3> locked{}, limited{};
    for (int axis = 0; axis < 3; ++axis) {
        // A limit of 0 leaves no room to move, so such an axis is locked instead. With x Limited,
        // y Locked and z Free, a limit of 2 limits x and locks y, while a limit of 0 locks both.
        limited[axis] = motions[axis] == JointMotion::Limited && linearLimit_ > 0;
        locked[axis] = motions[axis] != JointMotion::Free && !limited[axis];
    }
    rows.LimitDistance(linearLimit_, linearLimitSpring, limited);
    rows.LockPosition(locked);
}

void ConfigurableJoint::AddAngularRows(JointRows& rows) const {
    const std::array motions{angularXMotion, angularYMotion, angularZMotion};
    const auto constrain = [&](int axis, const JointRows::Angle& angle, float target) {
        // A lock wins over the drive, so a locked axis ignores its target.
        if (motions[axis] == JointMotion::Locked) return rows.Lock(angle);
        if (useDrive) rows.Drive(angle, target, drive);
        if (motions[axis] == JointMotion::Limited) rows.Limit(angle, -angularLimits[axis], angularLimits[axis]);
    };

    // The number of locked axes picks the method: three lock the whole rotation, two leave a hinge
    // about the remaining axis, and fewer go by three separate angles.
    const auto lockedCount = std::ranges::count(motions, JointMotion::Locked);
    if (lockedCount == 3) return rows.LockRotation();
    if (lockedCount == 2) {
        // As a hinge it can go all the way round, which three angles cannot.
        int axis = 0;
        while (motions[axis] == JointMotion::Locked) ++axis;
        constrain(axis, rows.HingeAngle(axis), sim::TwistAbout(targetRotation_, axis));
        return rows.AlignAxis(axis);
    }
    // Entirely free and undriven rotation needs no rows.
    if (!useDrive && std::ranges::count(motions, JointMotion::Free) == 3) return;

    const auto angles = rows.EulerAngles();
    const Vec3 target = targetRotation_.ToEuler();
    for (int axis = 0; axis < 3; ++axis) constrain(axis, angles[axis], target[axis]);
}

} // namespace bw
