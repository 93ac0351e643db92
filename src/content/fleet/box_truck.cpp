/*
 * Turns the box truck's model into a transport vehicle with three moving doors and a cargo
 * trigger. The doors are looked up by name in the built model, so the model has to come first.
 */
#include "content/models/boxtruck/box_truck.h"
#include "content/fleet/fleet_tuning.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "engine/physics/collider.h"
#include "game/machines/trucks/transport_truck.h"

namespace bw::fleet {
namespace {

namespace model = models::boxtruck;

/// The load space's trigger, which counts the cargo inside and sees a vehicle standing in the doors' way.
TruckCargo& AddCargoSpace(Object& root) {
    const models::LoadSpace space = model::Space();
    const Bounds box = Bounds::FromMinMax(space.low, space.high);
    // The load space is given in the model's space, but this object hangs from the root, hence the
    // added offset. Placed at the box's centre, the collider needs only a size.
    Object& cargo = root.Child("CargoSpace").At(box.center + kModelOffset);
    cargo.Add<BoxCollider>(box.size()).SetTrigger(true);
    return cargo.Add<TruckCargo>();
}

} // namespace

void BuildBoxTruckVehicle(Object& root) {
    model::BuildBoxTruck(ModelOf(root));
    auto& truck = root.Add<TransportTruck>();
    MakeWheeledVehicle(root, truck, BoxTruckFrame());
    truck.left = root.FindDescendant(model::kLeftDoor)->transform();
    truck.right = root.FindDescendant(model::kRightDoor)->transform();
    truck.back = root.FindDescendant(model::kBackDoor)->transform();
    truck.truckCargo = AddCargoSpace(root);
    // Door speed comes from the same tuning entry that the frame names.
    truck.animationSpeed = FleetTuning::Load(BoxTruckFrame().tuning).doorSpeed;
}

Template BoxTruckVehicle() { return {"BoxTruck", BuildBoxTruckVehicle}; }

} // namespace bw::fleet
