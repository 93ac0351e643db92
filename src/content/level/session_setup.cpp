#include "content/level/session_setup.h"

#include "engine/core/data_table.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/layers.h"
#include "game/session/game_controller.h"

#include <string>

namespace bw::level {
namespace {

void ConfigureCompanyStart(EnvironmentConfiguration& configuration) {
    const DataTable table = DataTable::Load("company.toml");
    configuration.startCoinsValue = table.Get<int>("startCoins");
    if (configuration.startCoinsValue < 0) table["startCoins"].Fail("must not be negative");
    const std::string first = table.Get<std::string>("firstVehicle");
    configuration.firstVehicle = Resources::Load<VehicleObject>(std::string(Folders::kVehicles).append(first));
    // Screens built alone, without the catalogue, have no vehicle to start in.
    const bool catalogueHasVehicles = !Resources::LoadAll<VehicleObject>(Folders::kVehicles).empty();
    if (!configuration.firstVehicle && catalogueHasVehicles)
        table["firstVehicle"].Fail("names no vehicle of the catalogue");
    table.RejectUnknownKeys();
}

} // namespace

void ConfigureSession(GameController& session) {
    ConfigureCompanyStart(session.environmentConfiguration);
    // Parking spots find the ground under them past these, and count a place as taken when one of them stands in it.
    using namespace layers;
    session.vehiclesMask =
        LayerMask{kVehicle, kWheel, kWorkingWheels, kTrailer, kTraffic, kTool, kDiggingTool, kProduct};
}

} // namespace bw::level
