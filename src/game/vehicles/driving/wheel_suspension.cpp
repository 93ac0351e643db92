// The wheels' side of the controller: their colliders' springs, where they touch the ground, how they steer, and where
// their meshes are drawn.
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {

namespace {

/// The wheel colliders only sense the ground. The tiny torque keeps them from resting of their own accord.
constexpr float kAwakeTorque = 0.00001f;
/// A wheel mesh sinks by this share of its radius, so that it stands on the ground rather than floats over it.
constexpr float kTyreSquash = 0.05f;
/// A corrected contact moves this share of the way to what the wheel's own ray sees, unless it is very near already.
constexpr float kContactCorrection = 0.2f, kContactSnapDistance = 0.05f;

float Weight(const WheelCollider& collider, float fallbackMass) {
    float mass = collider.sprungMass();
    if (!(mass > 0)) mass = fallbackMass;
    return std::abs(mass * Physics::kGravity.y);
}

} // namespace

void VehicleController::SetUpWheels() {
    m_wheelData.clear();
    m_usesHandbrake = false;
    for (const Wheel& wheel : wheels) {
        WheelData data;
        data.wheel = &wheel;
        data.collider = wheel.wheelCollider;
        m_usesHandbrake = m_usesHandbrake || wheel.handbrake;
        if (data.collider) m_wheelData.push_back(data);
    }
    for (WheelData& data : m_wheelData) {
        SetUpCollider(*data.collider);
        TuneSpring(*data.collider);
        data.forceDistance = ForceDistance(*data.collider);
    }
    for (const Ref<WheelCollider> fake : fakeWheels)
        if (fake) SetUpCollider(*fake);
}

void VehicleController::SetUpCollider(WheelCollider& collider) const {
    // All tyre forces are worked out here, so the collider's own grip is switched off.
    collider.forwardFriction = 0;
    collider.sidewaysFriction = 0;
    collider.motorTorque = kAwakeTorque;
}

void VehicleController::TuneSpring(WheelCollider& collider) const {
    // A tracked machine's rollers are tuned by hand.
    if (isCaterpillarTrack || !collider.activeAndEnabled()) return;
    const float travel = collider.suspensionDistance;
    if (travel <= 0) return;
    const float weight = Weight(collider, body->mass() / float(std::max<std::size_t>(m_wheelData.size(), 1)));
    auto& spring = collider.suspensionSpring;
    spring.targetPosition = Clamp01(DivideOrZero(weight, spring.spring) / travel);
    // Too soft a spring would sit on its stop; too stiff a one would make the vehicle skip.
    const float softest = weight / travel;
    spring.spring = spring.spring < softest ? softest : std::min(spring.spring, weight / (0.1f * travel));
}

float VehicleController::ForceDistance(const WheelCollider& collider) const {
    const float centreHeight = body->centerOfMass().y;
    const float wheelHeight = transform().InverseTransformPoint(collider.transform().position()).y;
    return collider.radius() + centreHeight - wheelHeight +
           collider.suspensionDistance * (1 - collider.suspensionSpring.targetPosition);
}

LayerMask VehicleController::MaskFor(const WheelCollider& collider) const {
    return collider.object().layer() == Layer::Named(wheelLayer).value_or(layers::kWheel) ? layerMask
                                                                                          : layerMaskWorking;
}

std::optional<RaycastHit> VehicleController::CastWheelRay(const WheelData& data, Vec3 direction) {
    currentMask = MaskFor(*data.collider);
    const WheelCollider& collider = *data.collider;
    return Physics::Raycast(data.origin, direction, collider.suspensionDistance + collider.radius(), currentMask,
                            Triggers::Ignore);
}

void VehicleController::UpdateSuspension(WheelData& data) {
    WheelCollider& collider = *data.collider;
    const std::optional<WheelHit> hit = collider.GetGroundHit();
    data.grounded = hit.has_value();
    data.origin = collider.transform().position();
    if (!hit) {
        data.hit = {};
        data.suspensionCompression = 0;
        data.downforce = 0;
        return;
    }
    data.hit = *hit;
    if (!disableWheelHitCorrection)
        if (const std::optional<RaycastHit> ray = CastWheelRay(data, -collider.transform().up())) {
            const float share = ray->distance > kContactSnapDistance ? kContactCorrection : 1;
            data.hit.point = Lerp(data.hit.point, ray->point, share);
            data.hit.normal = ray->normal;
        }
    const float depth = -collider.transform().InverseTransformPoint(data.hit.point).y;
    data.suspensionCompression = 1 - (depth - collider.radius()) / collider.suspensionDistance;
    data.downforce = std::max(data.hit.force, 0.0f);
}

float VehicleController::SteerAngleOf(const Wheel& wheel) const {
    if (!wheel.steer) return maxSteerAngle * wheel.steerWhenSteeringIsOff;
    const float wanted = maxSteerAngle * steerInput;
    if (espEnabled && m_speed > 0) {
        // At speed the wheels turn no further than the grip allows, unless the vehicle already slides further.
        const float limit = std::max(std::asin(Clamp01(DivideOrZero(3, m_speed * espRatio))) * kRadToDeg, m_speedAngle);
        return Clamp(wanted, -limit, limit);
    }
    return isCaterpillarTrack ? -wanted : wanted;
}

void VehicleController::UpdateSteering(WheelData& data) const {
    data.steerAngle = SteerAngleOf(*data.wheel);
    if (isCaterpillarTrack && (useSeparateTracks || m_speed <= 0.3f)) return;
    WheelCollider& collider = *data.collider;
    if (disableSteerAngleCorrection) {
        collider.steerAngle = data.steerAngle;
        return;
    }
    // The collider may be mounted at an angle: what counts is where the wheel points in the body's own plane.
    const Transform& mount = collider.transform();
    const Vec3 turned = Quat::AngleAxis(data.steerAngle, mount.up()) * mount.forward();
    const Vec3 bodyUp = transform().up();
    collider.steerAngle = SignedAngle(transform().forward(), ProjectOnPlane(turned, bodyUp), bodyUp);
}

float VehicleController::Elongation(WheelData& data) {
    const WheelCollider& collider = *data.collider;
    const float travel = collider.suspensionDistance, radius = collider.radius();
    if (wheelPositionMode == PositionMode::Fast) {
        data.rayHit = {data.hit.collider, data.hit.point, data.hit.normal};
        return travel * (1 - data.suspensionCompression) + radius * kTyreSquash;
    }
    const Vec3 down = isCaterpillarTrack ? kDown : -collider.transform().up();
    data.origin = collider.transform().position();
    if (const std::optional<RaycastHit> ray = CastWheelRay(data, down)) {
        data.rayHit = *ray;
        return ray->distance - radius * (1 - kTyreSquash);
    }
    data.rayHit = {};
    return travel + radius * kTyreSquash;
}

void VehicleController::UpdatePose(WheelData& data) {
    const Ref<Transform> mesh = data.wheel->wheelTransform;
    if (!mesh) {
        data.rayHit = {data.hit.collider, data.hit.point, data.hit.normal};
        return;
    }
    data.angularPosition = std::fmod(data.angularPosition + data.angularVelocity * Time::Delta(), 2 * kPi);
    if (!std::isfinite(data.angularPosition)) data.angularPosition = 0;

    Transform& mount = data.collider->transform();
    mesh->SetPosition(mount.position() - mount.up() * Elongation(data));
    const Quat spinAndSteer = Quat::Euler(data.angularPosition * kRadToDeg, data.steerAngle, 0);
    if (data.wheel->rotateWheelCollider) mount.SetRotation(mesh->rotation() * spinAndSteer);
    else mesh->SetRotation(mount.rotation() * spinAndSteer);
}

void VehicleController::AdjustWheelColliders() {
    for (const Wheel& wheel : wheels) {
        if (!wheel.wheelCollider || !wheel.wheelTransform) continue;
        WheelCollider& collider = *wheel.wheelCollider;
        const Transform& mesh = *wheel.wheelTransform;
        collider.transform().SetPose(
            {mesh.position() + mesh.up() * (collider.suspensionDistance / 2), mesh.rotation()});
        if (const Ref<MeshRenderer> renderer = mesh.object().Get<MeshRenderer>())
            collider.SetRadius(renderer->bounds().extents.y);
    }
}

} // namespace bw
