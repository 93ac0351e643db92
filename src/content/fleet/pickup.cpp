#include "content/models/pickup/pickup.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "game/machines/trucks/pickup.h"

namespace bw::fleet {

void BuildPickupVehicle(Object& root) {
    Object& model = ModelOf(root);
    models::pickup::BuildPickup(model);
    MakeWheeledVehicle(root, root.Add<Pickup>(), PickupFrame(model));
}

Template PickupVehicle() { return {"Pickup", BuildPickupVehicle}; }

} // namespace bw::fleet
