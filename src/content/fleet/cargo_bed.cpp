#include "content/fleet/cargo_bed.h"

#include "content/fleet/wheeled_vehicle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "game/layers.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/vehicles/connecting_vehicle.h"

namespace bw::fleet {
namespace {

constexpr float kFloorDepth = 0.1f;  ///< Metres of the floor's collider, under its top.
constexpr float kLoadHeight = 2.2f;  ///< Metres above the floor that the trigger reaches: a stacked pallet and more.

} // namespace

CargoContainer& MakeCargoBed(Object& root, ConnectingVehicle* carrier, const Bounds& load) {
    const Vec3 low = load.min() + kModelOffset;
    const Vec3 middle{load.center.x + kModelOffset.x, low.y, load.center.z + kModelOffset.z};
    const Vec2 space{load.size().x, load.size().z};

    Object& floor = root.Child("BedFloor").At(middle + kDown * (kFloorDepth / 2)).OnLayer(layers::kTrailer);
    auto& floorCollider = floor.Add<BoxCollider>(Vec3{space.x, kFloorDepth, space.y});

    // The bed lives on its trigger's object, above the floor, where the load stands.
    Object& bedObject = root.Child("Bed").At(middle + kUp * (kLoadHeight / 2)).OnLayer(layers::kIgnoreRaycast);
    auto& trigger = bedObject.Add<BoxCollider>(Vec3{space.x, kLoadHeight, space.y});
    trigger.SetTrigger(true);
    auto& bed = bedObject.Add<CargoContainer>();
    bed.cargoTrigger = trigger;
    bed.productsMask = layers::kProduct;
    bed.cargoColliders = {floorCollider};
    if (carrier) bed.vehicle = *carrier;
    bed.jointsContainerRigidbody = root.Get<Rigidbody>();
    // The floor's rear left corner, with its x across to the right and its z forward.
    bed.packingOrigin = root.Child("PackingOrigin").At({low.x, low.y, low.z}).transform();
    bed.packingSpace = space;
    bed.temporaryParent = root.Child("HeldColliders").transform();
    for (const float side : {-1.0f, 1.0f})
        bed.lineRenderers.push_back(
            root.Child("StrapAnchor").At(middle + kRight * (side * space.x / 2)).Add<LineRenderer>());
    return bed;
}

} // namespace bw::fleet
