#include "engine/physics/wheel_collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/sim/queries.h"

namespace bw {

using sim::ToBullet;
using sim::ToVec3;

namespace {

/// Ground that leans further from the wheel's own up than about 70 degrees is a wall, and carries nothing.
constexpr btScalar kSteepestGround = 0.35;
/// Past the end of its travel the wheel meets a stop, which rings at this many radians a second.
constexpr float kBumpStopFrequency = 25;
/// The share of a wheel's sliding that one step may take away. All of it would overshoot, as the wheels share one body.
constexpr float kGripPerStep = 0.5f;

} // namespace

void WheelCollider::OnEnable() {
    simulated().isWheel = true;
    Collider::OnEnable();
}

void WheelCollider::SetRadius(float radius) {
    if (std::exchange(radius_, radius) != radius) Reshaped();
}

Bounds WheelCollider::LocalBounds() const { return {kDown * (suspensionDistance / 2), kOne * radius_}; }

sim::Geometry WheelCollider::BuildGeometry(Vec3 /*scale*/) const {
    return sim::Geometry::OfSphere(radius_, LocalBounds().center);
}

float WheelCollider::sprungMass() const {
    if (fixedSprungMass_) return *fixedSprungMass_;
    sim::World::Synced();
    return simulated().sprungMass;
}

const WheelCollider::Reading& WheelCollider::Sense() const {
    const sim::Shape& shape = simulated();
    const std::uint64_t steps = sim::World::Synced().stepCount();
    if (shape.inWorld && reading_.poseVersion == steps + shape.version) return reading_;
    reading_ = {std::nullopt, suspensionDistance, steps + shape.version};
    if (!shape.leaf || !shape.body) return reading_;

    const btTransform frame = shape.WorldFrame();
    const btVector3 up = frame.getBasis().getColumn(1);
    const auto ground =
        sim::NearestOnRay(frame.getOrigin(), {-up, suspensionDistance + radius_}, [&](const sim::Shape& other) {
            return other.solid() && sim::Pair::MayCollide(shape, other);
        });
    if (!ground || ground->normal.dot(up) < kSteepestGround) return reading_;

    btVector3 velocity = shape.body->VelocityAt(ground->point);
    if (ground->shape->body) velocity -= ground->shape->body->VelocityAt(ground->point);
    const btVector3 heading = frame.getBasis() * btVector3(SinDeg(steerAngle), 0, CosDeg(steerAngle));
    const btVector3 sideways = ground->normal.cross(heading).normalized();

    reading_.extension = float(ground->distance - radius_);
    reading_.hit = {ground->shape->owner,   ToVec3(ground->point),
                    ToVec3(ground->normal), ToVec3(sideways.cross(ground->normal)),
                    ToVec3(sideways),       SuspensionForce(reading_.extension, float(-velocity.dot(ground->normal)))};
    return reading_;
}

float WheelCollider::SuspensionForce(float extension, float closingSpeed) const {
    const auto [spring, damper, target] = suspensionSpring;
    const float mass = sprungMass();
    const float beyondTarget = suspensionDistance * (1 - target) - extension;
    float force = mass * -Physics::kGravity.y + spring * beyondTarget + damper * closingSpeed;
    if (extension < 0) force += mass * kBumpStopFrequency * (closingSpeed - extension * kBumpStopFrequency);
    return std::max(force, 0.0f);
}

std::optional<WheelHit> WheelCollider::GetGroundHit() const { return Sense().hit; }

Pose WheelCollider::GetWorldPose() const {
    const Transform& top = transform();
    return {top.position() - top.up() * Sense().extension, top.rotation() * Quat::Euler(spinAngle_, steerAngle, 0)};
}

float WheelCollider::rpm() const { return spin_ * 60 / (2 * kPi); }

void WheelCollider::ApplyForces(float seconds) {
    if (const std::optional<WheelHit>& hit = Sense().hit) {
        // The contact point is taken afresh in doubles: rounded to floats, it would rock a standing vehicle.
        const btTransform frame = simulated().WorldFrame();
        const btVector3 point = frame * btVector3(0, -reading_.extension - radius_, 0);
        btRigidBody& rigid = simulated().body->rigid;
        const Vec3 force = hit->normal * hit->force + TyreForce(*hit, seconds);
        if (IsFinite(force)) rigid.applyForce(ToBullet(force), point - rigid.getCenterOfMassPosition());
    }
    spinAngle_ = Repeat(spinAngle_ + spin_ * kRadToDeg * seconds, 360);
}

Vec3 WheelCollider::TyreForce(const WheelHit& hit, float seconds) {
    const Vec3 velocity = ToVec3(simulated().body->VelocityAt(ToBullet(hit.point)));
    const float rolling = Dot(velocity, hit.forwardDir);
    const float brake = brakeTorque / radius_;
    const float forwardGrip = forwardFriction * hit.force, sidewaysGrip = sidewaysFriction * hit.force;
    spin_ = brake > forwardGrip ? 0 : rolling / radius_;
    if (forwardGrip == 0 && sidewaysGrip == 0) return {};

    // What would stop the wheel and hold it against the slope.
    const Vec3 holding = -(velocity * (kGripPerStep / seconds) + Physics::kGravity) * sprungMass();
    const float forward = motorTorque / radius_ + Clamp(Dot(holding, hit.forwardDir), -brake, brake);
    return hit.forwardDir * Clamp(forward, -forwardGrip, forwardGrip) +
           hit.sidewaysDir * Clamp(Dot(holding, hit.sidewaysDir), -sidewaysGrip, sidewaysGrip);
}

} // namespace bw
