#include "content/models/dumptruck/dump_truck.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "game/vehicles/vehicle.h"

namespace bw::fleet {

void BuildDumpTruckVehicle(Object& root) {
    models::dumptruck::BuildDumpTruck(ModelOf(root));
    MakeWheeledVehicle(root, root.Add<Vehicle>(), DumpTruckFrame());
}

Template DumpTruckVehicle() { return {"DumpTruck", BuildDumpTruckVehicle}; }

} // namespace bw::fleet
