// The tyres' side of the controller: how hard each wheel drives, brakes and grips, and where its forces act.
#include "engine/physics/physics.h"
#include "game/vehicles/driving/force_curve.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {

namespace {

constexpr float kMinSlip = 0.1f;             ///< m/s of longitudinal slip that any force takes.
constexpr float kTractionControlSlip = 0.1f; ///< m/s that the aids aim for.
constexpr float kHoldingFade = 0.75f;        ///< (m/s)^2 over which the slope holding fades as a wheel speeds up.
constexpr float kHoldingShare = 0.5f;        ///< Share of a wheel's sliding that one step takes away.
constexpr float kPivotShare = 0.05f;         ///< Of the full drive force, for a tracked machine turning on the spot.
constexpr float kPivotMaxForce = 3000;       ///< Newtons at each contact.
constexpr float kTrackTurnInput = 0.1f;      ///< Steer and throttle under this count as none for turning by tracks.

} // namespace

void VehicleController::UpdateLocalFrame(WheelData& data) const {
    const WheelCollider& collider = *data.collider;
    if (!data.grounded) {
        // In the air the contact is where the tyre would touch at full travel.
        const Transform& mount = collider.transform();
        const Quat steered = mount.rotation() * Quat::Yaw(collider.steerAngle);
        data.hit.point = data.origin - mount.up() * (collider.suspensionDistance + collider.radius());
        data.hit.normal = mount.up();
        data.hit.forwardDir = steered * kForward;
        data.hit.sidewaysDir = steered * kRight;
        data.hit.collider = nullptr;
    }
    const WheelHit& hit = data.hit;
    Vec3 contactVelocity = body->GetPointVelocity(hit.point);
    if (hit.collider)
        if (const Ref<Rigidbody> under = hit.collider->attachedRigidbody())
            contactVelocity -= under->GetPointVelocity(hit.point);
    data.velocity = ProjectOnPlane(contactVelocity, hit.normal);
    data.localVelocity = {Dot(data.velocity, hit.sidewaysDir), Dot(data.velocity, hit.forwardDir)};

    if (!data.grounded) {
        data.localRigForce = {};
        return;
    }
    // What holds a slow wheel against the slope, and what takes away part of its sliding in this step.
    const float fade = Clamp01((1 - LengthSquared(data.velocity)) / kHoldingFade);
    const float along = Dot(kUp, hit.normal);
    const Vec3 support = along > 0.000001f ? ProjectOnPlane(kUp * (hit.force / along), hit.normal) : kUp * 100000;
    const float loadMass = hit.force / -Physics::kGravity.y;
    const float holdingMass = loadMass < 0 ? 0 : std::min(loadMass, collider.sprungMass());
    data.localRigForce = Vec2{Dot(support, hit.sidewaysDir), Dot(support, hit.forwardDir)} * fade +
                         data.localVelocity * (-kHoldingShare * holdingMass / Time::Delta());
}

float VehicleController::TrackThrottle(const Wheel& wheel) const {
    return wheel.isOnLeftSide ? throttleInputLeft : throttleInputRight;
}

void VehicleController::WeighTracks() {
    m_trackLoad[0] = m_trackLoad[1] = 0;
    for (const WheelData& data : m_wheelData)
        if (const std::optional<WheelHit> hit = data.collider->GetGroundHit())
            m_trackLoad[data.wheel->isOnLeftSide ? 0 : 1] += std::max(hit->force, 0.0f);
}

float VehicleController::TrackShare(const WheelData& data) const {
    // A belt pulls wherever it bears on the ground, and the harder the more it bears: the sprocket's pull, or its brake,
    // goes to the contacts by their load, so that a track lifted off one bump or pressed onto another still pulls in
    // full, and a machine facing down a slope, its weight on its front rollers, holds on it.
    return DivideOrZero(data.downforce, m_trackLoad[data.wheel->isOnLeftSide ? 0 : 1]);
}

float VehicleController::ThrottleOf(const Wheel& wheel) const {
    if (!wheel.drive) return 0;
    return isCaterpillarTrack && useSeparateTracks ? TrackThrottle(wheel) : throttleInput;
}

VehicleController::Braking VehicleController::BrakingOf(const WheelData& data, float throttle) const {
    const Wheel& wheel = *data.wheel;
    float amount = 0;
    bool byHandbrake = false;
    if (wheel.brake && wheel.handbrake) {
        // A track that is given no throttle holds: that is what turns a tracked machine.
        const bool idleTrack = isCaterpillarTrack && useSeparateTracks && throttle == 0;
        amount = idleTrack ? 1 : std::max(brakeInput, handbrakeInput);
        byHandbrake = handbrakeInput >= brakeInput;
    } else if (wheel.brake) {
        amount = brakeInput;
    } else if (wheel.handbrake) {
        amount = handbrakeInput;
        byHandbrake = true;
    }
    const BrakeMode mode = byHandbrake ? handbrakeMode : brakeMode;
    const float forwardSpeed = std::abs(data.localVelocity.y);
    if (mode == BrakeMode::Slip) return {amount, 1, byHandbrake ? maxHandbrakeSlip : maxBrakeSlip};
    return {amount, byHandbrake ? maxHandbrakeRatio : maxBrakeRatio, forwardSpeed};
}

float VehicleController::DriveForce(const Wheel& wheel, float demand) const {
    const float full = std::max(maxDriveForce, 0.0f);
    float topSpeed = std::max(m_speed < 0 ? maxSpeedReverse : maxSpeedForward, 0.0f);
    if (isCaterpillarTrack) topSpeed *= std::min(std::abs(TrackThrottle(wheel)), 1.0f);
    const bool againstMotion = (demand > 0 && m_speed < 0) || (demand < 0 && m_speed > 0);
    const float speed = std::abs(m_speed);
    if (speed < topSpeed) {
        if (againstMotion) return Clamp(demand, -full, full);
        const float allowed = full * ForceCurve::BiasedLerp(1 - speed / topSpeed, forceCurveShape);
        return Clamp(demand, -allowed, allowed);
    }
    // Past the top speed the motor holds back instead.
    const float excess = topSpeed > 0 ? std::max(1 - speed / topSpeed, -1.0f) : -1.0f;
    const float holding = Sign(m_speed) * excess * full;
    return againstMotion ? Clamp(holding + demand, -full, full) : holding;
}

void VehicleController::ComputeTireForces(WheelData& data) const {
    const Wheel& wheel = *data.wheel;
    const float radius = data.collider->radius();
    const float throttle = ThrottleOf(wheel);
    const float forwardSpeed = data.localVelocity.y;
    float driveSlip =
        Sign(throttle) == Sign(forwardSpeed) ? maxDriveSlip : maxDriveSlip - Sign(throttle) * forwardSpeed;
    Braking braking = BrakingOf(data, throttle);

    data.isBraking = std::abs(throttle) < braking.amount;
    float force = 0;
    if (data.isBraking) {
        data.finalInput = braking.amount - std::abs(throttle);
        force = data.finalInput * std::max(maxBrakeForce, 0.0f);
        // A held belt holds wherever it bears, as it pulls.
        if (isCaterpillarTrack) force *= TrackShare(data);
    } else {
        data.finalInput = Sign(throttle) * (std::abs(throttle) - braking.amount);
        force = DriveForce(wheel, data.finalInput * maxDriveForce);
        if (isCaterpillarTrack) force *= TrackShare(data);
    }

    if (!data.grounded) {
        data.tireSlip = data.tireForce = data.dragForce = {};
    } else {
        if (tcEnabled) driveSlip += (kTractionControlSlip - driveSlip) * Clamp01(tcRatio);
        if (absEnabled && brakeInput > handbrakeInput) {
            const float strength = Clamp01(absRatio);
            braking.slip += (kTractionControlSlip - braking.slip) * strength;
            braking.ratio += (0.1f * braking.ratio - braking.ratio) * strength;
        }
        data.tireSlip = {data.localVelocity.x, forwardSpeed - data.angularVelocity * radius};

        const float grip = defaultGroundGrip * tireFriction * data.downforce;
        // Without grip there is nothing to slip against: the least slip is then none, and not a division by zero.
        float minSlip = 0;
        if (grip > 0) {
            const float sideways = std::abs(force * data.tireSlip.x) / grip;
            minSlip = data.isBraking
                          ? std::min(sideways, std::max(std::abs(braking.ratio * forwardSpeed), braking.slip))
                          : std::min(sideways, driveSlip);
            if (minSlip < kMinSlip && force != 0) minSlip = kMinSlip;
        }
        if (std::abs(data.tireSlip.y) < minSlip) data.tireSlip.y = minSlip * Sign(data.tireSlip.y);

        const Vec2 share = Normalized(data.tireSlip);
        const float sidewaysGrip = std::abs(share.x * grip), forwardGrip = std::abs(share.y * grip);
        data.tireForce.x = Clamp(data.localRigForce.x, -sidewaysGrip, sidewaysGrip);
        if (data.isBraking) {
            const float limit = std::min(forwardGrip, force);
            data.tireForce.y = Clamp(data.localRigForce.y, -limit, limit);
        } else {
            data.tireForce.y = Clamp(force, -forwardGrip, forwardGrip);
        }
        data.dragForce = data.localVelocity * (grip * Length(data.localVelocity) * defaultGroundDrag * -0.001f);
    }

    // The wheel spins by as much as the force exceeds the grip.
    const float toMaxSlip = std::max(data.isBraking ? brakeForceToMaxSlip : driveForceToMaxSlip, 1.0f);
    const float excess = Clamp01((std::abs(force) - std::abs(data.tireForce.y)) / toMaxSlip);
    const float slipSpeed = data.isBraking ? -Clamp(braking.ratio * excess * forwardSpeed, -braking.slip, braking.slip)
                                           : Sign(force) * driveSlip * excess;
    data.angularVelocity = (slipSpeed + forwardSpeed) / radius;
    if (!std::isfinite(data.angularVelocity)) data.angularVelocity = 0;
}

void VehicleController::ApplyTireForces(WheelData& data) {
    const Wheel& wheel = *data.wheel;
    const WheelHit& hit = data.hit;
    const Transform& mount = data.collider->transform();
    if (!disallowRuntimeChanges) data.forceDistance = ForceDistance(*data.collider);

    // Sideways forces act higher up, towards the centre of mass, so that the vehicle leans less.
    Vec3 lateralPoint = hit.point + mount.up() * (antiRoll * data.forceDistance);
    const bool counterSteering = wheel.steer && data.steerAngle != 0 && Sign(data.steerAngle) != Sign(data.tireSlip.x);
    if (counterSteering) lateralPoint += hit.forwardDir * steeringOverdrive;
    if (isCaterpillarTrack) lateralPoint += hit.forwardDir * steeringOverdrive;

    const Vec3 longitudinal = hit.forwardDir * (data.tireForce.y + data.dragForce.y);
    const Vec3 lateral = hit.sidewaysDir * (data.tireForce.x + data.dragForce.x);
    const float side = wheel.isOnLeftSide ? -1.0f : 1.0f;

    const bool turnsByTracks =
        isCaterpillarTrack && std::abs(steerInput) > kTrackTurnInput && handbrakeInput == 0 && !useSeparateTracks;
    if (!turnsByTracks) {
        body->AddForceAtPosition(longitudinal, hit.point);
        body->AddForceAtPosition(lateral, lateralPoint);
    } else if (std::abs(throttleInput) < kTrackTurnInput) {
        // On the spot: the tracks push in opposite directions, and nothing else acts.
        const Vec3 pivot = hit.forwardDir * (maxDriveForce * TrackShare(data) * side * kPivotShare * steerInput);
        body->AddForceAtPosition(ClampLength(pivot, kPivotMaxForce), hit.point);
    } else {
        // A positive steer turns a tracked machine to its left: its right track pulls twice, its left one holds back.
        body->AddForceAtPosition(longitudinal * (side * steerInput < 0 ? -1.0f : 2.0f), hit.point);
        body->AddForceAtPosition(lateral, lateralPoint);
    }
}

} // namespace bw
