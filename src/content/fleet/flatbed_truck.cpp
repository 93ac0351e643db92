#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "content/models/flatbed/flatbed_truck.h"
#include "game/vehicles/vehicle.h"

namespace bw::fleet {

void BuildFlatbedTruckVehicle(Object& root) {
        models::flatbed::BuildFlatbedTruck(root);
        const models::TruckShape truck = models::flatbed::Shape();
        // The hull stops at the bed, so that a load rests on the bed's own colliders, which come with it.
        MakeWheeledVehicle(root, root.Add<Vehicle>(), TruckFrame("flatbed_truck", truck, truck.cabHeight));
}

Template FlatbedTruckVehicle() { return {"FlatbedTruck", BuildFlatbedTruckVehicle}; }

} // namespace bw::fleet
