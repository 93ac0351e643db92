/*
 * Checks what building, vehicle and product assets answer about themselves: which vehicles a
 * project needs, whether a fleet covers those needs, and which template or model a name leads to.
 * The fixture's helpers turn small tables of Need entries into assets in the resource registry,
 * and the answers are compared with values built from the same tables. Category yields one asset
 * per name, so maps filled in different places agree on their keys.
 */
#include "catalogue_fixture.h"

#include <fmt/format.h>

namespace bw {
namespace {

using Level = VehicleObject::VehicleLevel;

struct Need {
    const char* category; ///< Empty for an entry that names no category.
    Level level;
};

/// Assets made in code, for the questions that a project answers about vehicles.
class ProjectQueriesTest : public CatalogueTest {
protected:
    // Looks for the category before adding it, so a name used twice yields the same asset and
    // counts as one key in a map. An empty name gives an empty reference. The name must not be
    // null, since a string_view can't be made from a null pointer.
    static Ref<VehicleType> Category(std::string_view name) {
        if (name.empty()) return {};
        const std::string path = std::string(Folders::kVehicleTypes).append(name);
        if (const Ref<VehicleType> found = Resources::Load<VehicleType>(path)) return found;
        return &Resources::Add<VehicleType>(path);
    }

    static std::vector<ConstructionTask::RequiredVehicleType> Needs(const std::vector<Need>& needs) {
        std::vector<ConstructionTask::RequiredVehicleType> converted;
        converted.reserve(needs.size());
        for (const Need& need : needs) converted.push_back({Category(need.category), need.level});
        return converted;
    }

    // Makes one phase with one work task for each inner list, so {{A}, {B}} becomes Step0 and
    // Step1. The project and phase paths are fixed, so a test that builds several projects has to
    // restart in between.
    static BuildingProject& Project(const std::vector<std::vector<Need>>& stepNeeds) {
        auto& project = Resources::Add<BuildingProject>(std::string(Folders::kProjects) + "Project");
        auto& phase = Resources::Add<ConstructionPhase>(std::string(Folders::kPhases) + "Phase");
        project.phases.push_back(phase);
        for (std::size_t i = 0; i < stepNeeds.size(); ++i) {
            auto& task = Resources::Add<ConstructionWorkTask>(fmt::format("{}Step{}", Folders::kWorkTasks, i));
            task.requiredVehicleTypes = Needs(stepNeeds[i]);
            phase.tasks.push_back(task);
        }
        return project;
    }

    // Numbers the path of each model, so two diggers of the same level are still two separate
    // assets in a fleet.
    static Ref<VehicleObject> Model(const char* category, Level level) {
        auto& model = Resources::Add<VehicleObject>(fmt::format("{}Model{}", Folders::kVehicles, ++models));
        model.vehicleType = Category(category);
        model.vehicleLevel = level;
        return model;
    }

    static inline int models = 0;
};

// Each case needs at least one step, because the loop below writes to the first task. An empty
// inner list counts as one: {{}} is a single step that names no vehicle.
struct RequiredCase {
    const char* what;
    std::vector<std::vector<Need>> steps;
    std::vector<Need> additional;
    std::vector<Need> removed;
    std::vector<Need> expected; ///< In the order in which the categories are first named.
};

// The level kept is the lowest over steps and additions: a crane at HIGH in a step and at MEDIUM
// in an addition gives MEDIUM. Striking matches the category alone, so removing the digger at
// MEDIUM also drops its HIGH and LOW entries. Entries without a category have no effect in either
// list.
TEST_F(ProjectQueriesTest, RequiredVehiclesKeepTheLowestLevelOfEachCategoryThatIsNotStruck) {
    const RequiredCase cases[] = {
        {"one category at two levels",
         {{{"Digger", Level::HIGH}}, {{"Digger", Level::LOW}}},
         {},
         {},
         {{"Digger", Level::LOW}}},
        {"two categories in one step",
         {{{"Crane", Level::MEDIUM}, {"Digger", Level::LOW}}},
         {},
         {},
         {{"Crane", Level::MEDIUM}, {"Digger", Level::LOW}}},
        {"an addition below the steps' level",
         {{{"Crane", Level::HIGH}}},
         {{"Crane", Level::MEDIUM}, {"", Level::LOW}},
         {},
         {{"Crane", Level::MEDIUM}}},
        {"an addition of a category that no step names", {{}}, {{"Pump", Level::LOW}}, {}, {{"Pump", Level::LOW}}},
        {"a struck category, at whatever level",
         {{{"Digger", Level::HIGH}, {"Crane", Level::LOW}}},
         {{"Digger", Level::LOW}},
         {{"Digger", Level::MEDIUM}, {"", Level::LOW}},
         {{"Crane", Level::LOW}}},
        {"no steps that name vehicles", {{}, {}}, {}, {}, {}},
    };
    for (const RequiredCase& each : cases) {
        Restart();
        auto& project = Project(each.steps);
        project.additionalRequiredVehicles = Needs(each.additional);
        project.removeRequiredVehicles = Needs(each.removed);
        // Optional categories are never required.
        project.phases[0]->tasks[0]->optionalVehicleTypes = Needs({{"Roller", Level::LOW}});

        BuildingProject::RequiredVehicles expected;
        // Category finds the asset that Needs has already added for this case, so the keys are the
        // same references.
        for (const Need& need : each.expected) expected[Category(need.category)] = need.level;
        EXPECT_EQ(project.GetRequiredVehicles(), expected) << each.what;
    }
}

// Comparing head counts would not be enough: two diggers don't cover a digger and a crane. The
// level is a floor, so HIGH satisfies MEDIUM, and the order of the fleet is irrelevant.
TEST_F(ProjectQueriesTest, AFleetMeetsTheNeedsWithOneVehicleAtOrAboveEachLevel) {
    struct Case {
        const char* what;
        std::vector<Need> needs;
        std::vector<Need> fleet; ///< An entry with no category stands for a vehicle without a model.
        bool meets;
    };
    const Case cases[] = {
        {"no needs and no vehicles", {}, {}, true},
        {"two of one category and none of the other",
         {{"Digger", Level::LOW}, {"Crane", Level::LOW}},
         {{"Digger", Level::LOW}, {"Digger", Level::HIGH}},
         false},
        {"a vehicle below the level", {{"Digger", Level::MEDIUM}}, {{"Digger", Level::LOW}}, false},
        {"a vehicle above the level", {{"Digger", Level::MEDIUM}}, {{"Digger", Level::HIGH}}, true},
        {"one of each",
         {{"Digger", Level::LOW}, {"Crane", Level::MEDIUM}},
         {{"Crane", Level::MEDIUM}, {"Digger", Level::LOW}},
         true},
        {"a vehicle without a model", {{"Digger", Level::LOW}}, {{nullptr, Level::LOW}}, false},
    };
    for (const Case& each : cases) {
        BuildingProject::RequiredVehicles needs;
        for (const Need& need : each.needs) needs[Category(need.category)] = need.level;
        RefList<VehicleObject> fleet;
        // A null category has to be caught here, before Model hands it to Category. It becomes an
        // empty reference in the fleet, which FleetMeets must pass over.
        for (const Need& vehicle : each.fleet)
            fleet.push_back(vehicle.category ? Model(vehicle.category, vehicle.level) : Ref<VehicleObject>());
        EXPECT_EQ(FleetMeets(needs, fleet), each.meets) << each.what;
    }
}

TEST_F(ProjectQueriesTest, TemplatesAndModelsResolveByNameOrGiveNone) {
    const auto add = [](std::string path) { return Resources::AddTemplate(path, [](Object& /*root*/) {}); };
    // Cabin exists in two folders, so a lookup in the wrong one returns a different template and
    // fails the comparison.
    const Template site = add("ConstructionPrefabs/Cabin");
    const Template finished = add("ConstructionPrefabs/UiModels/Cabin");
    const Template restored = add("ConstructionPrefabs/UiModels/CabinWeathered");
    const Template part = add("ConstructionPrefabs/Stand");

    auto& project = Resources::Add<BuildingProject>("BuildingProjects/Cabin");
    project.templateName = "Cabin";
    project.modelName = "Cabin";
    EXPECT_EQ(project.GetTemplate(), site);
    EXPECT_EQ(project.GetModel(), finished);
    EXPECT_EQ(project.GetSecondModel(), finished) << "with no second model, the first";
    project.secondModelName = "CabinWeathered";
    EXPECT_EQ(project.GetSecondModel(), restored);
    project.modelName = "Castle";
    EXPECT_FALSE(project.GetModel());

    auto& landmark = Resources::Add<SpecialBuildingProject>("Landmarks/Sports");
    // Index 0 finds its template, 1 names one that was never added, and 2 and -1 lie outside the
    // list. The last three must give none.
    landmark.templatesNames = {"Stand", "Missing"};
    EXPECT_EQ(landmark.GetTemplate(0), part);
    EXPECT_FALSE(landmark.GetTemplate(1));
    EXPECT_FALSE(landmark.GetTemplate(2));
    EXPECT_FALSE(landmark.GetTemplate(-1));

    const Template truck = add("Vehicles/VehiclePrefabs/Vehicles/Truck");
    const Template truckParts = add("Vehicles/VehiclePrefabs/Vehicles/VehiclesParts/TruckBed");
    const Template truckPreview = add("Vehicles/UiModels/Truck");
    auto& vehicle = Resources::Add<VehicleObject>("Vehicles/Truck");
    vehicle.templateName = "Truck";
    vehicle.parts = "TruckBed";
    vehicle.modelPath = "Truck";
    EXPECT_EQ(vehicle.GetTemplate(), truck);
    EXPECT_EQ(vehicle.GetPartModel(), truckParts);
    EXPECT_EQ(vehicle.GetModel(), truckPreview);

    const Template pallet = add("Products/Bricks");
    EXPECT_EQ(Resources::Add<Product>("Products/Bricks").GetTemplate(), pallet);
    EXPECT_FALSE(Resources::Add<Product>("Products/Sand").GetTemplate());
}

} // namespace
} // namespace bw
