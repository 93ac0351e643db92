/*
 * Fills a session's starting coins and first vehicle from a table, checking each value as it is
 * read: negative coins fail, zero passes.
 */
#include "content/level/company_start.h"

#include "engine/core/data_table.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/session/environment_configuration.h"

#include <string>

namespace bw::level {

void ConfigureCompanyStart(EnvironmentConfiguration& configuration) {
    const DataTable table = DataTable::Load("company.toml");
    configuration.startCoinsValue = table.Get<int>("startCoins");
    if (configuration.startCoinsValue < 0) table["startCoins"].Fail("must not be negative");
    const std::string first = table.Get<std::string>("firstVehicle");
    // With an empty catalogue this stays null and nothing fails, so code that uses firstVehicle
    // has to allow for null.
    configuration.firstVehicle = Resources::Load<VehicleObject>(std::string(Folders::kVehicles).append(first));
    // Screens built alone, without the catalogue, have no vehicle to start in.
    const bool catalogueHasVehicles = !Resources::LoadAll<VehicleObject>(Folders::kVehicles).empty();
    if (!configuration.firstVehicle && catalogueHasVehicles)
        table["firstVehicle"].Fail("names no vehicle of the catalogue");
    // Comes after the reads, since the call is given no list of known keys.
    table.RejectUnknownKeys();
}

} // namespace bw::level
