#pragma once

#include "engine/core/data_table.h"
#include "engine/core/text.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/product.h"

/// What the readers of the catalogue's files share. Each `Read` fills one asset from its table, once every asset of
/// the catalogue exists, so that names may refer forwards and across files. Each `Check` then holds the asset to the
/// rules that the game relies on; a fault stops the load with the file, the line and the key.
namespace bw::CatalogueReading {

/// A set of flags, written as an array of their names such as ["Rocky", "Standard"].
template <Flags E>
E FlagsOf(const DataValue& names, std::initializer_list<std::pair<std::string_view, E>> choices) {
    E set{};
    for (const DataValue& name : names.Items()) set |= name.OneOf(choices);
    return set;
}

/// The asset that a name refers to, from the first of the folders that has one. A name that none has stops the load.
template <class T, class... OtherFolders>
Ref<T> Refer(const DataValue& name, std::string_view folder, OtherFolders... others) {
    const auto text = name.As<std::string>();
    const Ref<T> found = Folders::Find<T>(text, folder, others...);
    if (!found) {
        const std::vector<std::string> searched{std::string(folder), std::string(others)...};
        name.Fail(fmt::format("nothing in {} is named \"{}\"", Join(searched, " or "), text));
    }
    return found;
}

template <class T, class... OtherFolders>
RefList<T> ReferAll(const DataValue& names, std::string_view folder, OtherFolders... others) {
    RefList<T> found;
    for (const DataValue& name : names.Items()) found.push_back(Refer<T>(name, folder, others...));
    return found;
}

PlotObject::ParcelType ParcelTypesOf(const DataValue& names);
VehicleObject::VehicleLevel LevelOf(const DataValue& name);
std::string_view NameOf(VehicleObject::VehicleLevel level);
BuildingProject::ProjectSize SizeOf(const DataValue& name);
std::string_view NameOf(BuildingProject::ProjectSize size);
/// An array of { vehicleType = "Excavator", vehicleLevel = "LOW" }; the level may be left out for `LOW`.
std::vector<ConstructionTask::RequiredVehicleType> RequiredVehiclesOf(const DataValue& entries);
/// Any of the settings' fields; the others keep their defaults.
CameraOrbitSettings OrbitOf(const DataTable& table);
/// Also writes the price text, unless the table gives its own.
void ReadInapp(Inapp& item, const DataTable& table);
/// Whole coins with their thousands set apart: "18 000".
std::string PriceText(int coins);

void Read(VehicleType& category, const DataTable& table);
void Read(VehicleObject& vehicle, const DataTable& table);
void Read(VehiclesList& vehicles, const DataTable& table);
void Read(ToolObject& tool, const DataTable& table);
void Read(Product& product, const DataTable& table);
void Read(ProductsStore& store, const DataTable& table);
void Read(StoresList& stores, const DataTable& table);
void Read(PlotObject& plot, const DataTable& table);
void Read(District& district, const DataTable& table);
void Read(TutorialObject& tutorial, const DataTable& table);
void Read(ConstructionWorkTask& task, const DataTable& table);
void Read(ConstructionDeliveryTask& task, const DataTable& table);
void Read(ConstructionPhase& phase, const DataTable& table);
void Read(BuildingProject& project, const DataTable& table);
void Read(QuestProject& project, const DataTable& table);
void Read(SpecialBuildingProject& landmark, const DataTable& table);
void Read(BuildingProjectsList& projects, const DataTable& table);

void Check(const Product& product, const DataTable& table);
void Check(const ConstructionWorkTask& task, const DataTable& table);
void Check(const ConstructionDeliveryTask& task, const DataTable& table);
void Check(const ConstructionPhase& phase, const DataTable& table);
void Check(const BuildingProject& project, const DataTable& table);
void Check(const QuestProject& project, const DataTable& table);
/// A project that is offered on lots.
void CheckLot(const BuildingProject& project, const DataTable& table);
void Check(const SpecialBuildingProject& landmark, const DataTable& table);

} // namespace bw::CatalogueReading
