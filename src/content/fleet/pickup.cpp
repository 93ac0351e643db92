/*
 * Turns an empty root into a drivable pickup: the model first, then the machine's component, its
 * wheels and its cargo bed.
 */
#include "content/models/pickup/pickup.h"
#include "content/fleet/cargo_bed.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/trucks/pickup.h"

namespace bw::fleet {

void BuildPickupVehicle(Object& root) {
    Object& model = ModelOf(root);
    models::pickup::BuildPickup(model);
    auto& pickup = root.Add<Pickup>();
    // The frame is worked out from the model, so the model must be built by now.
    MakeWheeledVehicle(root, pickup, PickupFrame(model));
    pickup.cargoContainer = MakeCargoBed(root, &pickup, models::pickup::LoadBed());
}

Template PickupVehicle() { return {"Pickup", BuildPickupVehicle}; }

} // namespace bw::fleet
