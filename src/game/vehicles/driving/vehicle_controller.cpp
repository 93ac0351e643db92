#include "game/vehicles/driving/vehicle_controller.h"

#include "engine/physics/physics.h"
#include "game/session/vector_utils.h"
#include "game/vehicles/vehicle.h"

namespace bw {

namespace {

constexpr float kMaxAngularVelocity = 14;    ///< Radians a second.
constexpr float kMaxDepenetration = 8;       ///< Metres a second.
constexpr float kRunawaySpeedSquared = 1e5f; ///< About 316 m/s: nothing in the game goes so fast but an explosion.
constexpr float kWorldSize = 6000;           ///< Metres on each axis, from 0.
constexpr float kStillSpeedSquared = 0.001f; ///< (m/s)^2 under which a parked body counts as at rest.
constexpr float kStillSpinSquared = 0.0001f; ///< (rad/s)^2, the same for its turning.
constexpr float kQuietAfterImpact = 1; ///< Seconds after a strong impact in which a parked body is still simulated.
constexpr float kStrongImpactSpeedSquared = 16; ///< (m/s)^2 of a collision that counts as strong.
constexpr float kTrackCreepSpeed = 0.3f;        ///< m/s above which an idle tracked machine is braked anyway.
constexpr float kOdometerMinSpeed = 0.1f, kOdometerMaxSpeed = 100; ///< m/s; outside them nothing is really driven.

} // namespace

void VehicleController::OnEnable() {
    BuildLayerMasks();
    body = Get<Rigidbody>();
    CollectColliders();
    constMaxSpeedForward = maxSpeedForward;
    constMaxSpeedReverse = maxSpeedReverse;
    if (!body || wheels.empty()) return SetEnabled(false);

    body->maxAngularVelocity = kMaxAngularVelocity;
    body->maxDepenetrationVelocity = kMaxDepenetration;
    ApplyCenterOfMass();
    previousPosition = transform().position();
    SetUpWheels();
}

void VehicleController::OnDisable() {
    maxSpeedForward = constMaxSpeedForward;
    maxSpeedReverse = constMaxSpeedReverse;
}

void VehicleController::BuildLayerMasks() {
    // The masks only ever gain layers, so enabling again changes nothing.
    const auto addCollidingLayers = [](std::string_view layerName, LayerMask& mask) {
        if (const std::optional<Layer> layer = Layer::Named(layerName))
            mask = mask.With(Physics::CollisionMask(*layer));
    };
    addCollidingLayers(wheelLayer, layerMask);
    addCollidingLayers(wheelWorkLayer, layerMaskWorking);
    currentMask = layerMask;
}

void VehicleController::CollectColliders() {
    m_colliders = GetAllInChildren<Collider>(Inactive::Include);
    m_colLayers.clear();
    for (const Ref<Collider> collider : m_colliders) m_colLayers.push_back(collider->object().layer());
}

void VehicleController::ApplyCenterOfMass() {
    if (centerOfMass && body) body->SetCenterOfMass(transform().InverseTransformPoint(centerOfMass->position()));
}

void VehicleController::EnableCollidersRaycast() {
    for (std::size_t i = 0; i < m_colliders.size() && i < m_colLayers.size(); ++i)
        if (m_colliders[i]) m_colliders[i]->object().SetLayer(m_colLayers[i]);
}

void VehicleController::DisableCollidersRaycast() {
    for (const Ref<Collider> collider : m_colliders)
        if (collider) collider->object().SetLayer(kIgnoreRaycastLayer);
}

RefList<Collider> VehicleController::GetWheelsContacts() const {
    RefList<Collider> contacts;
    for (const WheelData& data : m_wheelData) contacts.push_back(data.grounded ? data.hit.collider : nullptr);
    return contacts;
}

void VehicleController::OnPhysicsStep() {
    if (!body || body->isKinematic()) return;
    CatchRunaway();
    ResolveInputs();

    bool anyGrounded = false;
    const bool resting = IsResting();
    if (isCaterpillarTrack) WeighTracks();
    for (WheelData& data : m_wheelData) {
        if (resting) continue;
        SimulateWheel(data);
        anyGrounded = anyGrounded || data.grounded;
    }
    ApplyAirForces(anyGrounded);
    CountDistance();
    previousPosition = transform().position();
}

void VehicleController::CatchRunaway() {
    // A NaN fails the comparison, so only a real explosion is caught here; the vehicle's own check sees to the rest.
    if (!(LengthSquared(body->velocity()) > kRunawaySpeedSquared)) return;
    body->Stop();
    const Vec3 lastSound = VectorUtils::ClampAxis(VectorUtils::ClampNaN(previousPosition, 0), 0, kWorldSize);
    transform().SetPose({lastSound, Quat{}});
    if (Vehicle* const vehicle = thiVeh.get()) vehicle->OnPreventHyperspaceJump();
}

bool VehicleController::TracksAreIdle() const {
    if (useSeparateTracks) return throttleInputLeft == 0 && throttleInputRight == 0;
    return throttleInput == 0 && steerInput == 0 && (brakeInput == 0 || std::abs(m_speed) > kTrackCreepSpeed);
}

void VehicleController::ResolveInputs() {
    if (!isActive) {
        // A parked vehicle holds its brakes. Its last speed stands, and the odometer ignores it.
        throttleInput = 0;
        brakeInput = 1;
        handbrakeInput = 1;
        return;
    }
    throttleInput = Clamp(throttleInput, -1, 1);
    brakeInput = Clamp01(brakeInput);
    if (isCaterpillarTrack) {
        if (TracksAreIdle()) brakeInput = handbrakeInput = 1;
    } else {
        handbrakeInput = Clamp01(handbrakeInput);
    }
    if (workingHandbrake && m_speed > maxSpeedForward) handbrakeInput = 1;

    const Vec3 velocity = body->velocity();
    const Vec3 forward = transform().forward();
    m_speed = Dot(velocity, forward);
    const bool still = Length(velocity) <= kTinyLength;
    m_speedAngle = still ? 0 : Angle(velocity, forward);
    if (m_speed < 0) m_speedAngle = -m_speedAngle;
}

bool VehicleController::IsResting() const {
    // Only a body that has fallen asleep may go without its brakes: one that is merely slow would creep downhill.
    return body->IsSleeping() && LengthSquared(body->velocity()) <= kStillSpeedSquared &&
           LengthSquared(body->angularVelocity()) <= kStillSpinSquared && !isActive &&
           Time::Real() - m_lastStrongImpactTime >= kQuietAfterImpact;
}

void VehicleController::SimulateWheel(WheelData& data) {
    if (!disallowRuntimeChanges) TuneSpring(*data.collider);
    const bool stepsMoveWheels = PoseFollowsSteps();
    if (stepsMoveWheels) UpdateSteering(data);
    UpdateSuspension(data);
    UpdateLocalFrame(data);
    ComputeTireForces(data);
    if (data.grounded) ApplyTireForces(data);
    UpdateWheelSleep(data);
    if (stepsMoveWheels) UpdatePose(data);
    if (computeExtendedTireData) {
        data.combinedTireSlip = Length(data.tireSlip);
        const float weight = body->mass() * -Physics::kGravity.y / float(m_wheelData.size());
        data.downforceRatio = DivideOrZero(data.downforce, weight);
    }
}

bool VehicleController::PoseFollowsSteps() const {
    return spinUpdateRate == UpdateRate::OnFixedUpdate && wheelPositionMode == PositionMode::Fast;
}

void VehicleController::UpdateWheelSleep(const WheelData& data) const {
    // The tiny torque keeps the wheel awake; without it a held wheel may rest.
    constexpr float kAwakeTorque = 0.00001f, kSleepAfterImpact = 0.2f;
    const bool held = (data.isBraking && data.finalInput > 0.01f) || (m_usesHandbrake && handbrakeInput > 0.1f);
    const bool mayRest =
        Length(data.localVelocity) < sleepVelocity && Time::Real() - m_lastStrongImpactTime > kSleepAfterImpact && held;
    data.collider->motorTorque = mayRest ? 0 : kAwakeTorque;
}

void VehicleController::ApplyAirForces(bool grounded) {
    const Vec3 velocity = body->velocity();
    const float speedSquared = LengthSquared(velocity);
    const Vec3 point = transform().position() + transform().forward() * aeroAppPointOffset;
    body->AddForceAtPosition(Normalized(velocity) * (-aeroDrag * speedSquared), point);
    if (grounded) body->AddForceAtPosition(transform().up() * (-aeroDownforce * speedSquared), point);
}

void VehicleController::CountDistance() const {
    // Only a driven vehicle counts: a parked one keeps its last speed, and would add distance as it stands.
    const float speed = std::abs(m_speed);
    if (isActive && speed > kOdometerMinSpeed && speed < kOdometerMaxSpeed)
        onDistanceDriven.Raise(speed * Time::Delta() / 1000);
}

void VehicleController::OnFrame() {
    if (!body || body->isKinematic()) return;
    if (!isActive) return;
    switch (spinUpdateRate) {
    case UpdateRate::Disabled:
        for (WheelData& data : m_wheelData) UpdateSteering(data);
        break;
    case UpdateRate::OnFixedUpdate:
        if (wheelPositionMode == PositionMode::Fast) break;
        [[fallthrough]];
    case UpdateRate::OnUpdate:
        for (WheelData& data : m_wheelData) {
            UpdateSteering(data);
            UpdatePose(data);
        }
        break;
    }
}

void VehicleController::OnContactEnter(const Contact& contact) {
    if (LengthSquared(contact.relativeVelocity) > kStrongImpactSpeedSquared) m_lastStrongImpactTime = Time::Real();
}

} // namespace bw
