/*
 * Fills vehicle categories, vehicles, the dealer's list and tools from their tables. A vehicle
 * refers to its category, and the list and the tools refer to vehicles, so those assets must exist
 * before these readers run, though they need not be filled yet.
 */
#include "game/construction/catalogue/catalogue_reading.h"

namespace bw::CatalogueReading {
namespace {

/// Written as pairs, [["Engine", "36 kW"], ["Weight", "3.5 t"]], in the order in which the dealer shows them.
std::vector<VehicleObject::SpecsData> SpecsOf(const DataValue& pairs) {
    std::vector<VehicleObject::SpecsData> specs;
    for (const DataValue& pair : pairs.Items()) {
        const auto texts = pair.As<std::vector<std::string>>();
        // The size is tested before the texts are used: ["Weight"] has one entry, and `texts[1]`
        // would read past its end.
        if (texts.size() != 2) pair.Fail("expected a name and a value, such as [\"Weight\", \"3.5 t\"]");
        specs.push_back({texts[0], texts[1]});
    }
    return specs;
}

} // namespace

void Read(VehicleType& category, const DataTable& table) {
    category.categoryName = table.Get<std::string>("categoryName");
    table.Read("categoryNameOverride", category.categoryNameOverride);
    table.Read("iconAtlasName", category.iconAtlasName);
    table.Read("iconName", category.iconName);
}

void Read(VehicleObject& vehicle, const DataTable& table) {
    ReadInapp(vehicle, table);
    vehicle.vehicleName = table.Get<std::string>("vehicleName");
    table.Read("vehicleDescription", vehicle.vehicleDescription);
    table.Read("vehicleShortDescription", vehicle.vehicleShortDescription);
    table.Read("iconAtlasName", vehicle.iconAtlasName);
    table.Read("iconName", vehicle.iconName);
    table.Read("requiredExp", vehicle.requiredExp);
    // No `Has` guards this key, unlike the level below, which keeps the model's default when it is
    // left out.
    vehicle.vehicleType = Refer<VehicleType>(table["vehicleType"], Folders::kVehicleTypes);
    if (table.Has("vehicleLevel")) vehicle.vehicleLevel = LevelOf(table["vehicleLevel"]);
    if (table.Has("specs")) vehicle.specs = SpecsOf(table["specs"]);
    table.Read("templateName", vehicle.templateName);
    table.Read("modelPath", vehicle.modelPath);
    table.Read("parts", vehicle.parts);
    if (table.Has("orbitSettings")) vehicle.orbitSettings = OrbitOf(table.Table("orbitSettings"));
}

void Read(VehiclesList& vehicles, const DataTable& table) {
    // The list keeps the order of the array, and a vehicle named twice is listed twice, as
    // `ReferAll` drops no duplicates.
    vehicles.dealerVehicles = ReferAll<VehicleObject>(table["dealerVehicles"], Folders::kVehicles);
}

void Read(ToolObject& tool, const DataTable& table) {
    table.Read("connectionOffset", tool.connectionOffset);
    tool.connectableVehicles = ReferAll<VehicleObject>(table["connectableVehicles"], Folders::kVehicles);
    table.Read("templatePath", tool.templatePath);
}

} // namespace bw::CatalogueReading
