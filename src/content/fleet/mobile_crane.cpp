#include "content/models/crane/mobile_crane.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "game/vehicles/vehicle.h"

namespace bw::fleet {

void BuildMobileCraneVehicle(Object& root) {
    models::crane::BuildMobileCrane(ModelOf(root));
    MakeWheeledVehicle(root, root.Add<Vehicle>(), MobileCraneFrame());
}

Template MobileCraneVehicle() { return {"MobileCrane", BuildMobileCraneVehicle}; }

} // namespace bw::fleet
