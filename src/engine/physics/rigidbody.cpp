/*
 * Turns the game's calls on a rigid body into changes on the simulation-side body that the
 * component owns. Setters store a value and, where it matters, flag the mass as stale or wake the
 * body, leaving the sums for later. Reads that depend on pose or mass sync the world first. Pushes
 * pass one gate, which drops those that cannot act, and then reach Bullet as a force for the next
 * step or as an impulse that changes velocity at once.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/sim/queries.h"

namespace bw {

using sim::ToBullet;
using sim::ToVec3;
using sim::World;

namespace {

sim::Body& Synced(sim::Body& body) {
    if (body.inWorld) World::Synced();
    return body;
}

void MassChanged(sim::Body& body) {
    body.massStale = true;
    body.WakeUp();
    if (body.inWorld) World::Get().MassChanged();
}

/// Readies a body for a push. False when the push does nothing.
bool TakesPush(sim::Body& body, Vec3 push) {
    // The sync runs before dynamic() is asked, since taking over a transform that is not finite
    // ends the simulation of the body. A zero push stops here, so it does not wake a sleeper.
    if (!body.inWorld || !Synced(body).dynamic() || push == kZero || !IsFinite(push)) return false;
    if (body.sleeping) body.WakeUp();
    return true;
}

bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }
bool IsInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

void Push(sim::Body& body, Vec3 force, const btVector3& lever, ForceMode mode) {
    // Bullet divides by the mass, so multiplying by it first cancels out: an acceleration of 3 on
    // 20 kg goes in as 60 N and comes out as 3.
    const btVector3 amount = ToBullet(force) * (IgnoresMass(mode) ? body.rigid.getMass() : 1);
    if (IsInstant(mode)) body.rigid.applyImpulse(amount, lever);
    else body.rigid.applyForce(amount, lever);
}

} // namespace

Rigidbody::Rigidbody(float mass) : body_(std::make_unique<sim::Body>(*this, mass)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    object().AddObserver(*this);
    World::Get().Add(*body_);
}

void Rigidbody::OnDisable() {
    object().RemoveObserver(*this);
    World::Get().Remove(*body_);
    // Drops velocity and gathered forces, which would otherwise still be there when the body is
    // enabled again.
    body_->Stop();
}

void Rigidbody::OnMoved(const Transform& origin) {
    World& world = World::Get();
    if (!world.writingTransforms()) return world.Moved(*body_);
    // The world is writing back this body's own simulated pose, which must not count as a
    // teleport.
    if (&origin == &transform()) return;
    // A body above it has moved. A passenger goes along, and a simulated body stays where it is.
    if (body_->dynamic()) body_->transformStale = true;
    else world.Moved(*body_);
}

void Rigidbody::OnReparented() { World::Get().HierarchyChanged(); }

float Rigidbody::mass() const { return body_->mass; }

void Rigidbody::SetMass(float mass) {
    if (mass == body_->mass || std::isnan(mass)) return;
    const bool wasDynamic = body_->dynamic();
    body_->mass = mass;
    // For a body that is not kinematic, crossing the pinned mass matters: going from 50 to 2e9 kg
    // brings it to rest, while 50 to 80 keeps its velocity.
    if (body_->dynamic() != wasDynamic) body_->KindChanged();
    MassChanged(*body_);
}

bool Rigidbody::isKinematic() const { return body_->kinematic; }

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(body_->kinematic, kinematic) == kinematic) return;
    body_->KindChanged();
    MassChanged(*body_);
}

Vec3 Rigidbody::centerOfMass() const {
    return body_->fixedCenter ? *body_->fixedCenter : ToVec3(Synced(*body_).center());
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (IsFinite(local) && std::exchange(body_->fixedCenter, local) != local) MassChanged(*body_);
}

Vec3 Rigidbody::worldCenterOfMass() const { return transform().position() + transform().rotation() * centerOfMass(); }

void Rigidbody::SetInertiaBox(Vec3 size) {
    body_->fixedInertiaBox = size;
    MassChanged(*body_);
}

// The rigid body of a kinematic one may hold the velocity derived for its neighbours, which is not
// shown to the game.
Vec3 Rigidbody::velocity() const { return body_->dynamic() ? ToVec3(body_->rigid.getLinearVelocity()) : kZero; }

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!body_->dynamic() || !IsFinite(velocity)) return;
    body_->rigid.setLinearVelocity(ToBullet(velocity));
    if (velocity != kZero) body_->WakeUp();
}

Vec3 Rigidbody::angularVelocity() const { return body_->dynamic() ? ToVec3(body_->rigid.getAngularVelocity()) : kZero; }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!body_->dynamic() || !IsFinite(velocity)) return;
    body_->rigid.setAngularVelocity(ToBullet(velocity));
    if (velocity != kZero && body_->sleeping) body_->WakeUp();
}

Vec3 Rigidbody::GetPointVelocity(Vec3 worldPoint) const {
    return Synced(*body_).dynamic() ? ToVec3(body_->VelocityAt(ToBullet(worldPoint))) : kZero;
}

void Rigidbody::Stop() { body_->Stop(); }

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (TakesPush(*body_, force)) Push(*body_, force, sim::Zero(), mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // TakesPush has synced the body by the time the lever is measured from its centre of mass.
    if (IsFinite(worldPoint) && TakesPush(*body_, force))
        Push(*body_, force, ToBullet(worldPoint) - body_->rigid.getCenterOfMassPosition(), mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!TakesPush(*body_, torque)) return;
    btRigidBody& rigid = body_->rigid;
    // The world inertia cancels the inverse that Bullet applies, as the mass does for a push.
    const btVector3 amount =
        IgnoresMass(mode) ? rigid.getInvInertiaTensorWorld().inverse() * ToBullet(torque) : ToBullet(torque);
    if (IsInstant(mode)) rigid.applyTorqueImpulse(amount);
    else rigid.applyTorque(amount);
}

// A kinematic or pinned body also reads as sleeping, because awake() asks for dynamic().
bool Rigidbody::IsSleeping() const { return !Synced(*body_).awake(); }

void Rigidbody::WakeUp() { body_->WakeUp(); }

void Rigidbody::Sleep() { Synced(*body_).FallAsleep(); }

std::optional<RaycastHit> Rigidbody::SweepTest(Vec3 direction, float distance, Triggers triggers) const {
    return sim::FirstOf(SweepTestAll(direction, distance, triggers));
}

std::vector<RaycastHit> Rigidbody::SweepTestAll(Vec3 direction, float distance, Triggers triggers) const {
    const auto path = sim::Path::Of(direction, distance);
    if (!path) return {};
    std::vector<sim::ShapeHit> hits;
    for (const sim::Shape* own : Synced(*body_).shapes) {
        if (!own->solid() || !own->object.getCollisionShape()->isConvex()) continue;
        const auto meets = [own, triggers](const sim::Shape& other) {
            return (triggers == Triggers::Include || other.solid()) && sim::Pair::MayCollide(*own, other);
        };
        sim::CollectSwept(own->object, *path, meets, sim::StartOverlaps::Skip, hits);
    }
    return sim::Sorted(std::move(hits));
}

} // namespace bw
