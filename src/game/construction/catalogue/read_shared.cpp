/*
 * Turns values of the catalogue's data tables into enums, lists and structs, and two of the enums
 * back into their names. The two name tables at the top serve both directions, so a name that is
 * read is also the one given back. ReadInapp fills the fields shared by purchasable items and gets
 * its first price text from PriceText. Prices below zero and crossed limits are reported through
 * Fail on the value concerned.
 */
#include "game/construction/catalogue/catalogue_reading.h"

namespace bw::CatalogueReading {
namespace {

using Level = VehicleObject::VehicleLevel;

constexpr std::pair<std::string_view, Level> kLevels[] = {
    {"NONE", Level::NONE}, {"LOW", Level::LOW}, {"MEDIUM", Level::MEDIUM}, {"HIGH", Level::HIGH}};

using Size = BuildingProject::ProjectSize;

constexpr std::pair<std::string_view, Size> kSizes[] = {
    {"XSMALL", Size::XSMALL}, {"SMALL", Size::SMALL}, {"MEDIUM", Size::MEDIUM}, {"LARGE", Size::LARGE},
    {"XLARGE", Size::XLARGE}};

} // namespace

PlotObject::ParcelType ParcelTypesOf(const DataValue& names) {
    using enum PlotObject::ParcelType;
    return FlagsOf<PlotObject::ParcelType>(names, {{"Marshy", Marshy}, {"Rocky", Rocky}, {"Standard", Standard}});
}

VehicleObject::VehicleLevel LevelOf(const DataValue& name) {
    // The entries are listed by hand, so a level added to kLevels must be added here too; NameOf
    // loops over the table and finds it by itself.
    return name.OneOf<Level>({kLevels[0], kLevels[1], kLevels[2], kLevels[3]});
}

std::string_view NameOf(VehicleObject::VehicleLevel level) {
    for (const auto& [name, each] : kLevels)
        if (each == level) return name;
    return "?";
}

BuildingProject::ProjectSize SizeOf(const DataValue& name) {
    return name.OneOf<Size>({kSizes[0], kSizes[1], kSizes[2], kSizes[3], kSizes[4]});
}

std::string_view NameOf(BuildingProject::ProjectSize size) {
    for (const auto& [name, each] : kSizes)
        if (each == size) return name;
    return "?";
}

std::vector<ConstructionTask::RequiredVehicleType> RequiredVehiclesOf(const DataValue& entries) {
    std::vector<ConstructionTask::RequiredVehicleType> required;
    for (const DataValue& entry : entries.Items()) {
        const auto table = entry.As<DataTable>();
        // The reference holds until the next emplace_back, which may move the elements.
        auto& need = required.emplace_back();
        need.vehicleType = Refer<VehicleType>(table["vehicleType"], Folders::kVehicleTypes);
        if (table.Has("vehicleLevel")) need.vehicleLevel = LevelOf(table["vehicleLevel"]);
    }
    return required;
}

CameraOrbitSettings OrbitOf(const DataTable& table) {
    CameraOrbitSettings orbit;
    table.Read("distance", orbit.distance);
    table.Read("horizontalSpeed", orbit.horizontalSpeed);
    table.Read("verticalSpeed", orbit.verticalSpeed);
    table.Read("distanceSpeed", orbit.distanceSpeed);
    table.Read("minVerticalAngle", orbit.minVerticalAngle);
    table.Read("maxVerticalAngle", orbit.maxVerticalAngle);
    table.Read("minDistance", orbit.minDistance);
    table.Read("maxDistance", orbit.maxDistance);
    table.Read("orbitDamping", orbit.orbitDamping);
    table.Read("distanceDamping", orbit.distanceDamping);
    // Compared after both limits have been read. Equal limits pass.
    if (orbit.minDistance > orbit.maxDistance) table["minDistance"].Fail("is larger than maxDistance");
    return orbit;
}

void ReadInapp(Inapp& item, const DataTable& table) {
    table.Read("inapp_name", item.inapp_name);
    table.Read("coinPrice", item.coinPrice);
    if (item.coinPrice < 0) table["coinPrice"].Fail("a price cannot be below 0");
    // The price gives the text first, so that a text from the table can replace it.
    item.coinPriceText = PriceText(item.coinPrice);
    table.Read("coinPriceText", item.coinPriceText);
}

std::string PriceText(int coins) {
    // Thousands apart by a space, which reads the same in English and in German.
    const std::string digits = std::to_string(coins);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t left = digits.size() - i;
        // 1234567 gets a space where 6 and 3 digits are left: 1 234 567. In -123456 six are left
        // right after the sign, where the last test keeps the space out: -123 456.
        if (i > 0 && left % 3 == 0 && digits[i - 1] != '-') text += ' ';
        text += digits[i];
    }
    return text;
}

} // namespace bw::CatalogueReading
