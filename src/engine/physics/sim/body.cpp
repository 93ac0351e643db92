/*
 * Holds one body's simulation state and carries it through a step. The pose is that of the game
 * object, while Bullet's frame sits at the centre of mass, so going from one to the other takes a
 * shift by the centre. Written transforms come in through ReadTransform, and changed masses or
 * colliders through UpdateMass. A simulated body turns forces into velocity and velocity into a
 * new pose, which WriteTransform hands back. The others get a velocity from their carrier or from
 * their own change of pose.
 */
#include "engine/physics/sim/body.h"

#include "engine/physics/physics.h"
#include "engine/physics/sim/shape.h"

#include <LinearMath/btTransformUtil.h>

namespace bw::sim {

namespace {

constexpr float kSmallestMass = 1e-4f;
/// A body with no solid collider resists turning as if all of its mass lay a metre from each axis. Much less, and a
/// light body between two heavy ones makes their joints unstable.
constexpr btScalar kBareInertiaPerKilogram = 1;
constexpr btScalar kSmallestInertiaPerKilogram = 1e-3;
constexpr btScalar kStillSpeed = 0.02;        ///< Metres a second.
constexpr btScalar kStillAngularSpeed = 0.02; ///< Radians a second.
/// A kinematic body that is moved faster than this is being teleported, not driven.
constexpr btScalar kFastestCarryingSpeed = 40;
/// No wheel counts as carrying less than this share of an even load.
constexpr btScalar kLeastWheelShare = 0.25;

/// The solid colliders of a body, each taken as its box in the body's space.
struct Bulk {
    btVector3 min{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    // The box starts inside out so that the first collider sets both corners. With no solid
    // collider it stays that way, so the volume must be checked before the size is used.
    btVector3 max = -min;
    btVector3 moment = Zero();
    btScalar volume = 0;

    explicit Bulk(const std::vector<Shape*>& shapes) {
        for (const Shape* shape : shapes)
            if (shape->solid()) Add(shape->BoxInBody());
    }

    void Add(const Box& box) {
        const btVector3 size = box.max - box.min;
        const btScalar boxVolume = size.x() * size.y() * size.z();
        min.setMin(box.min);
        max.setMax(box.max);
        // Weights each centre by volume: 1 cubic metre at x = 0 and 3 at x = 4 balance at 12 / 4 =
        // 3.
        moment += (box.min + box.max) / 2 * boxVolume;
        volume += boxVolume;
    }
};

btVector3 BoxInertiaPerKilogram(const btVector3& size) {
    const btVector3 squared = size * size;
    btVector3 inertia = btVector3(squared.y() + squared.z(), squared.x() + squared.z(), squared.x() + squared.y()) / 12;
    // Keeps the inertia of a very thin or tiny box above zero, since Bullet needs its inverse.
    inertia.setMax(btVector3(1, 1, 1) * kSmallestInertiaPerKilogram);
    return inertia;
}

// A drag of 0.5 over 0.02 s leaves 0.99 of the velocity. The clamp makes a huge drag stop the body
// instead of reversing it.
btScalar Remaining(float drag, float seconds) { return Clamp01(1 - drag * seconds); }

} // namespace

Body::Body(Rigidbody& rigidbody, float kilograms) : owner(rigidbody), mass(kilograms) {
    rigid.setFlags(0); // No gyroscopic forces.
}

Body* Body::Above(const Object* object) {
    // Bodies outside the world are passed over, so the search goes on to the next one above.
    for (; object; object = object->parent())
        for (Component* component : object->componentsView())
            if (const auto* rigidbody = dynamic_cast<Rigidbody*>(component);
                rigidbody && rigidbody->simulated().inWorld)
                return &rigidbody->simulated();
    return nullptr;
}

btVector3 Body::VelocityAt(const btVector3& point) const {
    return rigid.getVelocityInLocalPoint(point - rigid.getCenterOfMassPosition());
}

btTransform Body::FrameOf(const Transform& transform) const {
    const Transform& own = owner.transform();
    Quat rotation;
    // Gathers the local rotations up to the body's own, which is left out. The transform must be
    // on or below the body's object, or the walk would never meet it.
    for (const Transform* step = &transform; step != &own; step = step->parent())
        rotation = step->localRotation() * rotation;
    return ToBullet(Pose{transform.RelativeTo(own).origin * own.worldScale(), rotation});
}

const Body* Body::Carrier() const {
    const Body* above = parent;
    while (above && !above->dynamic()) above = above->parent;
    return above;
}

const Body& Body::Root() const { return parent ? parent->Root() : *this; }

bool Body::RidesWith(const Body& other) const {
    if (dynamic() || !Carrier() || &Root() != &other.Root()) return false;
    // What hangs below this body is not what carries it.
    for (const Body* above = other.parent; above; above = above->parent)
        if (above == this) return false;
    return true;
}

void Body::WakeUp() {
    sleeping = false;
    stillTime = 0;
}

void Body::FallAsleep() {
    sleeping = true;
    Stop();
}

void Body::Stop() {
    rigid.setLinearVelocity(Zero());
    rigid.setAngularVelocity(Zero());
    rigid.clearForces();
}

void Body::KindChanged() {
    Stop();
    WakeUp();
    // Forgets the motion so far, so that a pose from before the change is not read as movement.
    moving = movedInLastStep_ = false;
    poseAtLastStep_ = pose;
    for (Shape* shape : shapes) ++shape->version;
}

void Body::ReadTransform() {
    if (!std::exchange(poseStale, false)) return;
    const Transform& transform = owner.transform();
    const bool finite = IsFinite(transform.position()) && IsFinite(transform.rotation());
    // Acts only when the body becomes lost or is found again. Since dynamic() depends on this, the
    // mass has to be worked out anew; while lost, the body keeps its last finite pose.
    if (std::exchange(lost_, !finite) != !finite) {
        KindChanged();
        UpdateMass();
    }
    if (lost_) return;

    // Going by way of the body above keeps the precision that world positions lack.
    if (parent) parent->ReadTransform();
    pose = parent ? parent->pose * parent->FrameOf(transform) : ToBullet(transform.pose());
    rigid.setCenterOfMassTransform(pose * Translation(center_));
    WakeUp();
    PlaceShapes();
}

void Body::WriteTransform() {
    // To be called while the world is writing transforms, or OnMoved would take this for a
    // teleport. Bodies above go first, because their writes move this transform and set the flag
    // again.
    if (std::exchange(transformStale, false)) owner.transform().SetPose(ToPose(pose));
}

void Body::PlaceShapes() const {
    for (Shape* shape : shapes) shape->Place();
}

void Body::UpdateMass() {
    massStale = false;
    const Bulk bulk(shapes);
    const bool bare = bulk.volume <= 0;
    center_ = fixedCenter ? ToBullet(*fixedCenter) : bare ? Zero() : bulk.moment / bulk.volume;

    btVector3 inertia = btVector3(1, 1, 1) * kBareInertiaPerKilogram;
    if (fixedInertiaBox) inertia = BoxInertiaPerKilogram(ToBullet(*fixedInertiaBox));
    else if (!bare) inertia = BoxInertiaPerKilogram(bulk.max - bulk.min);

    // Bullet takes a mass of zero as immovable, so a simulated body gets at least the smallest
    // mass.
    const btScalar solverMass = dynamic() ? std::max(mass, kSmallestMass) : 0;
    rigid.setMassProps(solverMass, inertia * solverMass);
    // Comes after setMassProps, which sets or clears Bullet's static flag by the mass.
    rigid.setCollisionFlags(dynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    // The centre may have shifted within the object. This call also refreshes the world inertia,
    // which setMassProps leaves as it was.
    rigid.setCenterOfMassTransform(pose * Translation(center_));
    if (mass < Rigidbody::kPinnedMass) ShareMassAmongWheels();
}

void Body::ShareMassAmongWheels() const {
    std::vector<Shape*> wheels;
    std::ranges::copy_if(shapes, std::back_inserter(wheels), &Shape::isWheel);
    if (wheels.empty()) return;

    const auto even = 1 / btScalar(wheels.size());
    btVector3 middle = Zero(), spread = Zero();
    for (const Shape* wheel : wheels) middle += wheel->frame().getOrigin() * even;
    for (const Shape* wheel : wheels) {
        const btVector3 offset = wheel->frame().getOrigin() - middle;
        spread += offset * offset;
    }

    // The most even loads that balance about the centre of mass.
    const auto shareOf = [&](const Shape* wheel) {
        // Four wheels at z = 1.5 and -1.5 have a spread of 9. With the centre of mass at z = 0.3,
        // each front wheel gets 0.25 + 1.5 * 0.3 / 9 = 0.3 and each rear one 0.2, so 1000 kg
        // splits into 300 and 200. An axis without spread, as when all wheels are in line, is
        // skipped to avoid dividing by zero.
        const btVector3 lever = (wheel->frame().getOrigin() - middle) * (center_ - middle);
        btScalar share = even;
        for (const int axis : {0, 2})
            if (spread[axis] > kTinyLength) share += lever[axis] / spread[axis];
        return std::max(share, kLeastWheelShare * even);
    };
    // Raising a share to the least one can push the sum above 1, so the shares are scaled back to
    // add up to the mass.
    btScalar total = 0;
    for (const Shape* wheel : wheels) total += shareOf(wheel);
    for (Shape* wheel : wheels) wheel->sprungMass = float(mass * shareOf(wheel) / total);
}

void Body::IntegrateForces(float seconds) {
    btVector3 linear = rigid.getLinearVelocity() + rigid.getTotalForce() * (rigid.getInvMass() * seconds);
    if (owner.useGravity) linear += ToBullet(Physics::kGravity) * seconds;
    btVector3 angular =
        rigid.getAngularVelocity() + rigid.getInvInertiaTensorWorld() * rigid.getTotalTorque() * seconds;
    if (const btScalar speed = angular.length(); speed > owner.maxAngularVelocity)
        angular *= owner.maxAngularVelocity / speed;

    // Zeroing the velocity alone would not do: the angular factor also keeps the solver's impulses
    // from turning the body.
    const btScalar turning = owner.freezeRotation ? 0 : 1;
    rigid.setAngularFactor(turning);
    rigid.setLinearVelocity(linear * Remaining(owner.drag, seconds));
    rigid.setAngularVelocity(angular * (Remaining(owner.angularDrag, seconds) * turning));
    rigid.clearForces();
}

void Body::DeriveVelocity(float seconds) {
    const bool moved = !(pose == poseAtLastStep_);
    // A body that has just stopped gets one more pass, which sets its velocity back to zero.
    if (!moved && !movedInLastStep_ && !moving) return;

    btVector3 linear = Zero(), angular = Zero();
    if (const Body* carrier = Carrier()) {
        linear = carrier->VelocityAt(rigid.getCenterOfMassPosition());
        angular = carrier->rigid.getAngularVelocity();
    } else if (moved && movedInLastStep_) {
        // Needs movement in two steps running, so a single jump gives no velocity. Both poses are
        // taken at the centre of mass, whose velocity Bullet stores.
        btTransformUtil::calculateVelocity(poseAtLastStep_ * Translation(center_), rigid.getCenterOfMassTransform(),
                                           seconds, linear, angular);
        if (linear.length() > kFastestCarryingSpeed) linear = angular = Zero();
    }
    rigid.setLinearVelocity(linear);
    rigid.setAngularVelocity(angular);
    moving = moved || !linear.isZero() || !angular.isZero();
    movedInLastStep_ = moved;
    poseAtLastStep_ = pose;
}

void Body::IntegrateVelocity(float seconds) {
    btTransform next;
    rigid.predictIntegratedTransform(seconds, next);
    // If the motion has overflowed, the body stops and stays at its last pose.
    if (!IsFinite(next.getOrigin()) || !IsFinite(rigid.getAngularVelocity())) {
        Stop();
        next = pose * Translation(center_);
    }
    rigid.setCenterOfMassTransform(next);
    pose = next * Translation(-center_);
    transformStale = true;
    PlaceShapes();

    const bool still =
        rigid.getLinearVelocity().length() < kStillSpeed && rigid.getAngularVelocity().length() < kStillAngularSpeed;
    stillTime = still ? stillTime + seconds : 0;
}

} // namespace bw::sim
