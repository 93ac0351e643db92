/*
 * Registers the trucks, the tower crane, the forklift and the trailers under their names, each
 * with one function that builds the working vehicle and one that builds its bare model.
 * RegisterTrucks holds them as a table and passes it on row by row, so a further vehicle takes one
 * more row.
 */
#include "content/fleet/trucks.h"

#include "content/fleet/fleet_templates.h"
#include "content/fleet/trailers.h"
#include "content/models/boxtruck/box_truck.h"
#include "content/models/crane/mobile_crane.h"
#include "content/models/dumptruck/articulated_dumper.h"
#include "content/models/dumptruck/dump_truck.h"
#include "content/models/flatbed/flatbed_truck.h"
#include "content/models/forklift/forklift.h"
#include "content/models/pickup/pickup.h"
#include "content/models/semitractor/semi_tractor.h"
#include "content/models/tower_crane/tower_crane.h"
#include "content/models/trailers/trailers.h"

namespace bw::fleet {
namespace {

struct Entry {
    std::string_view vehicle;
    // Both have the same type, so the compiler accepts them swapped: the vehicle's builder must
    // come first in a row.
    Template::Builder buildVehicle, buildModel;
};

} // namespace

void RegisterTrucks() {
    // The table lives only for this call, but the names view string literals, which last as long
    // as the program.
    const Entry entries[]{
        {"Pickup", BuildPickupVehicle, models::pickup::BuildPickup},
        {"FlatbedTruck", BuildFlatbedTruckVehicle, models::flatbed::BuildFlatbedTruck},
        {"MobileCrane", BuildMobileCraneVehicle, models::crane::BuildMobileCrane},
        {"BoxTruck", BuildBoxTruckVehicle, models::boxtruck::BuildBoxTruck},
        {"TowerCrane", BuildTowerCraneVehicle, models::tower_crane::BuildTowerCrane},
        {"DumpTruck", BuildDumpTruckVehicle, models::dumptruck::BuildDumpTruck},
        {"ArticulatedDumper", BuildArticulatedDumperVehicle, models::dumptruck::BuildArticulatedDumper},
        {"Forklift", BuildForkliftVehicle, models::forklift::BuildForklift},
        {"SemiTractor", BuildSemiTractorVehicle, models::semitractor::BuildSemiTractor},
        {"FlatbedTrailer", BuildFlatbedTrailerVehicle, models::trailers::BuildFlatbedTrailer},
        {"LowbedTrailer", BuildLowbedTrailerVehicle, models::trailers::BuildLowbedTrailer},
    };
    for (const Entry& entry : entries) RegisterVehicle(entry.vehicle, entry.buildVehicle, entry.buildModel);
}

} // namespace bw::fleet
