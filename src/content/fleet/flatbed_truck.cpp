#include "content/models/flatbed/flatbed_truck.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "game/machines/trucks/flatbed.h"

namespace bw::fleet {

void BuildFlatbedTruckVehicle(Object& root) {
    models::flatbed::BuildFlatbedTruck(ModelOf(root));
    MakeWheeledVehicle(root, root.Add<Flatbed>(), FlatbedTruckFrame());
}

Template FlatbedTruckVehicle() { return {"FlatbedTruck", BuildFlatbedTruckVehicle}; }

} // namespace bw::fleet
