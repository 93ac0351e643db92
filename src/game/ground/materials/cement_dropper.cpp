/*
 * Pours concrete onto the concrete ground below and keeps the object level, so that its ray along
 * its own down axis meets that ground. Tagged triggers switch pouring on and off; while it is off,
 * DoADrop and CanDrop answer kOffSite. FindGround sets the ground that Drop uses, so a direct call
 * to Drop needs a successful search before it.
 */
#include "game/ground/materials/cement_dropper.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "game/ground/concrete/cement_parent_ground.h"
#include "game/vehicles/cargo_vehicle.h"

namespace bw {
namespace {

constexpr float kRayLength = 5000; ///< Metres.
/// Degrees: a pump's hose hangs straight down, whatever its boom does.
constexpr Vec3 kPumpHoseEuler{0, -1, 0};

} // namespace

void CementDropper::OnStart() {
    motherVehicle = GetInParents<Vehicle>();
    // Until something else connects it, it serves its own vehicle, and OnFrame treats it as a
    // chute.
    connectedVehicle = motherVehicle;
    particles = GetInChildren<ParticleSystem>();
    dirPosition = transform().localPosition();
    if (const Ref<Transform> parent = transform().parent()) dirParent = parent->object();
}

void CementDropper::OnEnable() {
    if (!cementSound) return;
    cementSound->loop = true;
    cementSound->volume = 0;
    cementSound->pitch = 1;
    cementSound->Play();
}

void CementDropper::OnDisable() {
    if (cementSound) cementSound->Stop();
}

void CementDropper::OnFrame() {
    // Held by another vehicle, it hangs from a pump.
    if (connectedVehicle && connectedVehicle != motherVehicle) {
        transform().SetEuler(kPumpHoseEuler);
        return;
    }
    // A chute hangs level along the mixer, whatever the mixer's pitch.
    HangLevel(transform().rotation());
}

void CementDropper::HangLevel(Quat along) {
    constexpr float kLeastAhead = 0.3f; ///< Of the forward axis in the plan, below which the right axis tells the way.
    Vec3 ahead = (along * kForward).WithY(0);
    // The length in the plan is the cosine of the pitch, so this takes over beyond about 73
    // degrees. Pitched straight down, the forward axis flattens to nothing, but the right axis is
    // still level, and its cross product with up gives the heading.
    if (Length(ahead) < kLeastAhead) ahead = Cross((along * kRight).WithY(0), kUp);
    transform().SetRotation(Quat::Look(ahead));
}

std::optional<RaycastHit> CementDropper::FindGround() {
    if (!isOnConstructionSite) return std::nullopt;
    std::optional<RaycastHit> hit =
        Physics::Raycast(transform().position(), -transform().up(), kRayLength, targetLayer);
    // A miss clears the ground, but the early return above leaves the last one in place.
    ground = hit ? hit->collider->GetInParents<CementParentGround>() : nullptr;
    if (!ground) return std::nullopt;
    return hit;
}

float CementDropper::DoADrop(float cementQuantity) {
    const std::optional<RaycastHit> hit = FindGround();
    // Off site is -1 and a ground with no work to do gives 0, so a caller can tell them apart.
    return hit ? Drop(*hit, cementQuantity) : kOffSite;
}

float CementDropper::Drop(const RaycastHit& hit, float cementQuantity) {
    const Ref<CargoVehicle> mixer = motherVehicle.As<CargoVehicle>();
    // The load is that of its own vehicle, even while it serves a pump; -1 stands for a vehicle
    // that carries no cargo.
    const float vehicleQuantity = mixer ? mixer->cargo() : -1;
    const Vec3 source = transform().position() + kDown * heightOffset;
    usedAmount = ground->Revers(hit.point, source, cementQuantity, radious, hit.collider, vehicleQuantity);
    // The field keeps the ground's raw answer; only the caller sees kNoWork as 0 litres.
    return usedAmount == Ground::kNoWork ? 0 : usedAmount;
}

float CementDropper::CanDrop() {
    const std::optional<RaycastHit> hit = FindGround();
    return hit ? ground->GetPointPerent(hit->point) : kOffSite;
}

void CementDropper::OnTriggerEnter(Collider& other) {
    if (other.object().tag == ConcreteFoundation) isOnConstructionSite = true;
}

void CementDropper::OnTriggerExit(Collider& other) {
    if (other.object().tag == ConcreteFoundation) isOnConstructionSite = false;
}

} // namespace bw
