#include "content/fleet/trucks.h"

#include "content/models/boxtruck/box_truck.h"
#include "content/models/crane/mobile_crane.h"
#include "content/models/flatbed/flatbed_truck.h"
#include "content/models/pickup/pickup.h"
#include "content/screens/map/map_icons.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/vehicle_object.h"

namespace bw::fleet {
namespace {

struct Entry {
    std::string_view vehicle;
    Template::Builder buildVehicle, buildModel;
};

} // namespace

void RegisterTrucks() {
    const Entry entries[]{
        {"Pickup", BuildPickupVehicle, models::pickup::BuildPickup},
        {"FlatbedTruck", BuildFlatbedTruckVehicle, models::flatbed::BuildFlatbedTruck},
        {"MobileCrane", BuildMobileCraneVehicle, models::crane::BuildMobileCrane},
        {"BoxTruck", BuildBoxTruckVehicle, models::boxtruck::BuildBoxTruck},
    };
    for (const Entry& entry : entries) {
        Resources::AddTemplate(std::string(VehicleObject::kTemplateFolder).append(entry.vehicle),
                               screens::WithMapIcon(entry.vehicle, entry.buildVehicle));
        Resources::AddTemplate(std::string(VehicleObject::kModelFolder).append(entry.vehicle), entry.buildModel);
    }
}

} // namespace bw::fleet
