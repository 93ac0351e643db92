/*
 * Turns the tables of steps, phases, projects, contracts and landmarks into assets that refer to
 * one another. A project names phases, a phase names steps, and a delivery step names products and
 * a store; each name is resolved while its owner is read, so the assets must exist by then, though
 * they may still be unfilled. `ReadTask` and `ReadMission` hold what the kinds of step and of
 * project share. Faults in a single value stop the load here, while rules that span several assets
 * are left to `Check`, which needs the assets it follows to be filled.
 */
#include "game/construction/catalogue/catalogue_reading.h"

namespace bw::CatalogueReading {
namespace {

void ReadTask(ConstructionTask& task, const DataTable& table) {
    task.taskName = table.Get<std::string>("taskName");
    table.Read("taskNameOverride", task.taskNameOverride);
    table.Read("taskDescription", task.taskDescription);
    if (table.Has("requiredVehicleTypes"))
        task.requiredVehicleTypes = RequiredVehiclesOf(table["requiredVehicleTypes"]);
    if (table.Has("optionalVehicleTypes"))
        task.optionalVehicleTypes = RequiredVehiclesOf(table["optionalVehicleTypes"]);
    // Left out, the soils stay `None`, which `Check` refuses for both kinds of step.
    if (table.Has("activePlotTypes")) task.activePlotTypes = ParcelTypesOf(table["activePlotTypes"]);
    if (table.Has("tutorial")) task.tutorial = Refer<TutorialObject>(table["tutorial"], Folders::kTutorials);
}

RefList<ConstructionPhase> PhasesOf(const DataValue& names) {
    return ReferAll<ConstructionPhase>(names, Folders::kPhases);
}

// The names combine into one set, so ["Digger", "Crane"] sets both flags and naming one twice
// changes nothing. A step's key of the same name is read by `RequiredVehiclesOf` instead, as
// entries with levels.
VehicleTypeFlags VehicleTypesOf(const DataValue& names) {
    using enum VehicleTypeFlags;
    return FlagsOf<VehicleTypeFlags>(names, {{"Digger", Digger},
                                             {"DumpTruck", DumpTruck},
                                             {"CementMixer", CementMixer},
                                             {"PileDriver", PileDriver},
                                             {"Crane", Crane},
                                             {"CementPomp", CementPomp}});
}

/// Written as [{ prod = "Bricks", amount = 6 }]; the id is the product's name unless one is given.
std::vector<Mission::RequiredProducts> RequiredProductsOf(const DataValue& entries) {
    std::vector<Mission::RequiredProducts> products;
    for (const DataValue& entry : entries.Items()) {
        const auto table = entry.As<DataTable>();
        // The reference holds only until the next `emplace_back`, which may move the entries, so
        // each pass takes a new one.
        auto& need = products.emplace_back();
        need.prod = Refer<Product>(table["prod"], Folders::kProducts);
        // The default id comes from the product, so `prod` must be resolved first; `Refer` never
        // returns an empty reference.
        need.id = table.Get("id", need.prod->name);
        need.amount = table.Get<int>("amount");
        // `CheckDeliveries` takes an amount of 0 to mean that the project lists none of the
        // product, so an entry may not hold 0.
        if (need.amount < 1) table["amount"].Fail("must be at least 1");
    }
    return products;
}

void ReadMission(Mission& mission, const DataTable& table) {
    table.Read("missionName", mission.missionName);
    if (table.Has("phases")) mission.phases = PhasesOf(table["phases"]);
    if (table.Has("requiredVehicleTypes")) mission.requiredVehicleTypes = VehicleTypesOf(table["requiredVehicleTypes"]);
    if (table.Has("deliveryProducts")) mission.deliveryProducts = RequiredProductsOf(table["deliveryProducts"]);
}

} // namespace

void Read(ConstructionWorkTask& task, const DataTable& table) { ReadTask(task, table); }

void Read(ConstructionDeliveryTask& task, const DataTable& table) {
    ReadTask(task, table);
    task.products = ReferAll<Product>(table["products"], Folders::kProducts);
    // `Check` follows this reference without testing it, which holds because `Refer` stops the
    // load when no store has the name.
    task.productSource = Refer<ProductsStore>(table["productSource"], Folders::kStores);
}

void Read(ConstructionPhase& phase, const DataTable& table) {
    table.Read("taskNameOverride", phase.taskNameOverride);
    table.Read("description", phase.description);
    // Both kinds of step share one list in the order written, which may mix them. Work steps are
    // searched first, so a name found in both folders would give the work step.
    phase.tasks = ReferAll<ConstructionTask>(table["tasks"], Folders::kWorkTasks, Folders::kDeliveryTasks);
    table.Read("price", phase.price);
    table.Read("ignoreTerrainRequirements", phase.ignoreTerrainRequirements);
}

void Read(BuildingProject& project, const DataTable& table) {
    ReadMission(project, table);
    project.projectName = table.Get<std::string>("projectName");
    table.Read("shortDescription", project.shortDescription);
    table.Read("longDescription", project.longDescription);
    table.Read("defaultZoomSize", project.defaultZoomSize);
    if (table.Has("size")) project.size = SizeOf(table["size"]);
    if (table.Has("parcelType")) project.parcelType = ParcelTypesOf(table["parcelType"]);
    table.Read("priceFactor", project.priceFactor);
    table.Read("price", project.price);
    if (table.Has("additionalRequiredVehicles"))
        project.additionalRequiredVehicles = RequiredVehiclesOf(table["additionalRequiredVehicles"]);
    // `CheckLevels` does not look at these entries; it compares the levels in the phases' steps
    // and in `additionalRequiredVehicles`.
    if (table.Has("removeRequiredVehicles"))
        project.removeRequiredVehicles = RequiredVehiclesOf(table["removeRequiredVehicles"]);
    table.Read("smallIcon", project.smallIcon);
    table.Read("modelName", project.modelName);
    table.Read("secondModelName", project.secondModelName);
    table.Read("ignoreTerrainType", project.ignoreTerrainType);
    table.Read("templateName", project.templateName);
    table.Read("spawnFinishedBuilding", project.spawnFinishedBuilding);
    table.Read("iconAtlasName", project.iconAtlasName);
    table.Read("iconName", project.iconName);
    // This must come before the summary's distance is set below, which copies `distance` from
    // here. With a distance of 20 and no `endMissionModelDistans`, the summary gets 20; copied
    // earlier, it would get the default distance instead.
    if (table.Has("orbitSettings")) project.orbitSettings = OrbitOf(table.Table("orbitSettings"));
    // The summary stands as far off as the project panels unless the project says otherwise.
    project.endMissionModelDistans = project.orbitSettings.distance;
    table.Read("endMissionModelDistans", project.endMissionModelDistans);
    table.Read("requiredExp", project.requiredExp);
}

void Read(QuestProject& project, const DataTable& table) {
    // The cast picks the reader for `BuildingProject`; without it this function would call itself
    // without end.
    Read(static_cast<BuildingProject&>(project), table);
    // These are kept apart from `phases`, and the checks on deliveries and levels go through
    // `phases` alone.
    if (table.Has("completedPhases")) project.completedPhases = PhasesOf(table["completedPhases"]);
    table.Read("timeLimit", project.timeLimit);
    // The test follows the read, so it judges the value the project ends up with: 1 passes, 0 and
    // below stop the load.
    if (project.timeLimit <= 0) table["timeLimit"].Fail("a contract needs some time: give it more than 0 minutes");
}

void Read(SpecialBuildingProject& landmark, const DataTable& table) {
    // The special folder is searched first, then the ordinary one, so a landmark can also use a
    // project from the ordinary folder.
    landmark.buildingProject =
        Refer<BuildingProject>(table["buildingProject"], Folders::kSpecialProjects, Folders::kProjects);
    table.Read("reqiredExp", landmark.reqiredExp);
    // An empty array gets through here and is refused by the landmark's `Check`.
    landmark.templatesNames = table.Get<std::vector<std::string>>("templatesNames");
}

void Read(BuildingProjectsList& projects, const DataTable& table) {
    // Only the ordinary folder is searched, so a project that lives in the special one is not
    // found by its bare name.
    projects.list = ReferAll<BuildingProject>(table["list"], Folders::kProjects);
}

} // namespace bw::CatalogueReading
