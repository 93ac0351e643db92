/*
 * Drops dirt along a downward ray onto whatever it meets first: a pit ground, where it heaps up,
 * or a container. The ground answers with a radius and the container with a quantity;
 * droppedOnGround tells which, and DropAndMeasure turns the radius into a quantity. A positive
 * radius also becomes the starting radius of the next drop. Working zones set the construction
 * that the dirt is booked to and whether the vehicle may work.
 */
#include "game/ground/materials/dirt_dropper.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/construction/building/building.h"
#include "game/ground/materials/resource_container.h"
#include "game/ground/pit/building_ground.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kRayLength = 5000;      ///< Metres.
constexpr float kRaySpread = 0.125f;    ///< Of the box's width, to either side, so that a heap does not grow as a spike.
constexpr float kSoundTail = 0.2f;      ///< Seconds for which the sound outlasts the last drop.
constexpr std::string_view kWorkingZone = "WorkingZone";

} // namespace

void DirtDropper::OnStart() {
    motherVehicle = GetInParents<Vehicle>();
    coll = Get<BoxCollider>();
}

void DirtDropper::OnEnable() {
    if (!dirtSound) return;
    dirtSound->loop = true;
    // The loop runs silently from here on; Drop raises the volume and OnFrame takes it back to
    // zero.
    dirtSound->volume = 0;
    dirtSound->pitch = 1;
    dirtSound->Play();
}

void DirtDropper::OnDisable() {
    if (dirtSound) dirtSound->Stop();
}

void DirtDropper::OnFrame() {
    // The owner stops calling when it stops unloading, so the loop must fall silent by itself.
    if (dirtSound && lastDropTime >= 0 && Time::Now() - lastDropTime > kSoundTail) dirtSound->volume = 0;
}

float DirtDropper::DoADrop() {
    // Cleared before any early return, so that DropAndMeasure cannot read the flag of an earlier
    // drop.
    droppedOnGround = false;
    if (motherVehicle && motherVehicle->isPaused) return 0;
    const float width = coll ? coll->size().x : 0;
    // For a box 2 metres wide, random values of 0, 0.5 and 1 shift the ray by 0.25, 0 and -0.25
    // metres.
    const float offset = width * kRaySpread * (1 - 2 * Random::Shared().Value());
    const Vec3 origin = transform().position() + transform().right() * offset;
    // Triggers are ignored, or a zone's own volume could stop the ray before the ground.
    const std::optional<RaycastHit> hit = Physics::Raycast(origin, kDown, kRayLength, targetLayer, Triggers::Ignore);
    if (!hit) return 0;

    ground = hit->collider->GetInParents<BuildingGround>();
    if (ground) {
        // A ground closed to work takes nothing, and the flag stays false.
        if (!ground->isInteractable) return 0;
        droppedOnGround = true;
        return Drop(*hit);
    }
    container = hit->collider->object().GetInParents<IResourceContainer>();
    return container ? container->ReceiveLoad(quantityPerDrop, product, building) : 0;
}

float DirtDropper::DropAndMeasure() {
    const float answer = DoADrop();
    if (!droppedOnGround) return answer;
    // A radius of 0 means that nothing was placed, so it is not converted.
    return answer == 0 ? 0 : AmountPlaced(answer, quantityPerDrop);
}

float DirtDropper::Drop(const RaycastHit& hit) {
    // Noted before the ground answers, so even a drop that places nothing keeps the sound going.
    lastDropTime = Time::Now();
    const Vec3 vehiclePosition = motherVehicle ? motherVehicle->transform().position() : transform().position();
    // The whole drop, every time: a drop that placed nothing must not answer that it placed everything.
    lastRadious = useRevers2 ? ground->Revers2(hit.point, vehiclePosition, quantityPerDrop, radious, vehiclePosition,
                                               vehicleRadious)
                             : ground->Revers(hit.point, vehiclePosition, vehicleRadious, quantityPerDrop,
                                              transform().position().y - maxDistFromHeap, radious);
    // An answer of zero or less leaves the radius alone, and the next drop starts from the last
    // good one.
    if (lastRadious > 0) radious = lastRadious;
    if (dirtSound) {
        dirtSound->pitch = quantityPerDrop * (frequency * soundPitchFactor);
        dirtSound->volume = quantityPerDrop * (frequency * soundVolumeFactor);
    }
    return lastRadious;
}

void DirtDropper::OnTriggerEnter(Collider& other) {
    if (other.object().tag != kWorkingZone) return;
    SetOnSite(true);
    if (const Ref<Building> site = other.GetInParents<Building>()) building = site->constructionID;
}

void DirtDropper::OnTriggerExit(Collider& other) {
    // The construction is kept on leaving, so dirt put into a container outside is still booked to
    // the last site.
    if (other.object().tag == kWorkingZone) SetOnSite(false);
}

void DirtDropper::SetOnSite(bool onSite) {
    // Without a vehicle, neither flag changes.
    if (!motherVehicle) return;
    isOnConstructionSite = onSite;
    motherVehicle->canWork = onSite;
}

} // namespace bw
