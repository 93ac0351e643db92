#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "content/models/crane/mobile_crane.h"
#include "game/vehicles/vehicle.h"

namespace bw::fleet {

void BuildMobileCraneVehicle(Object& root) {
        models::crane::BuildMobileCrane(root);
        const models::TruckShape truck = models::crane::Shape();
        // Both front axles steer; the hull takes in the upper and the boom on its rest.
        constexpr float kBoomTop = 4.5f;
        MakeWheeledVehicle(root, root.Add<Vehicle>(), TruckFrame("mobile_crane", truck, kBoomTop, 2));
}

Template MobileCraneVehicle() { return {"MobileCrane", BuildMobileCraneVehicle}; }

} // namespace bw::fleet
