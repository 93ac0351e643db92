/*
 * Checks the catalogue's real data rather than made-up assets: that the expected assets are found,
 * that the fleet has the right categories and levels, and that the jobs can be taken and pay their
 * way. The fixture loads the catalogue before each test. The free functions in the middle work out
 * income and costs from project, phase, task and product data, and the last two tests weigh one
 * against the other.
 */
#include "catalogue_fixture.h"
#include "game/session/environment_configuration.h"

#include <cmath>

namespace bw {
namespace {

using Level = VehicleObject::VehicleLevel;
using Soil = PlotObject::ParcelType;

/// The game's own catalogue, as it ships.
class ShippedCatalogueTest : public CatalogueTest {
protected:
    ShippedCatalogueTest() { LoadCatalogue(); }

    static RefList<VehicleObject> Fleet(std::initializer_list<std::string_view> names) {
        RefList<VehicleObject> fleet;
        for (const std::string_view name : names) fleet.push_back(At<VehicleObject>(std::string("Vehicles/") += name));
        return fleet;
    }
};

TEST_F(ShippedCatalogueTest, FindsAssetsByPathAndEveryAssetUnderAFolder) {
    EXPECT_TRUE(Resources::Load<Product>("Products/Bricks"));
    EXPECT_FALSE(Resources::Load<Product>("Products/Marble"));
    EXPECT_FALSE(Resources::Load<Product>("Vehicles/Pickup")) << "a path that holds another type";

    // The search goes down into subfolders, so the 7 landmarks under the special folder are
    // counted here too. That leaves 6 lot projects, the same number as in the projects list below.
    EXPECT_EQ(Resources::LoadAll<BuildingProject>(Folders::kProjects).size(), 13u) << "lot projects and landmarks";
    EXPECT_EQ(Resources::LoadAll<BuildingProject>(Folders::kSpecialProjects).size(), 7u);
    EXPECT_EQ(Resources::LoadAll<QuestProject>(Folders::kQuestProjects).size(), 4u);
    EXPECT_EQ(Resources::LoadAll<PlotObject>(Folders::kPlots).size(), 20u) << "lots, contract sites and landmarks";
    EXPECT_EQ(Resources::LoadAll<District>(Folders::kDistricts).size(), 4u);
    EXPECT_EQ(Asset<BuildingProjectsList>(BuildingProjectsList::kPath).list.size(), 6u);
    EXPECT_EQ(Asset<StoresList>(StoresList::kPath).allStores.size(), 4u);

    // A save names an asset only; the reader looks in a folder and then in its fallback.
    EXPECT_TRUE(Folders::Find<ConstructionDeliveryTask>("BrickDelivery", Folders::kWorkTasks, Folders::kDeliveryTasks));
    EXPECT_TRUE(Folders::Find<PlotObject>("Church", Folders::kPlots, Folders::kSpecialPlots));
    EXPECT_TRUE(Folders::Find<BuildingProject>("Pipeline", Folders::kProjects, Folders::kSpecialProjects));
}

TEST_F(ShippedCatalogueTest, HoldsTheWholeFleetInItsCategoriesAndLevels) {
    struct Row {
        const char* asset;
        const char* category;
        Level level;
    };
    const Row fleet[] = {
        {"Pickup", "Delivery Truck", Level::LOW},
        {"CompactExcavator", "Excavator", Level::LOW},
        {"FlatbedTruck", "Flatbed", Level::LOW},
        {"MobileCrane", "Mobile Crane", Level::LOW},
        {"Forklift", "Forklift", Level::LOW},
        {"BoxTruck", "Delivery Truck", Level::LOW},
        {"ConcreteMixer", "Concrete Mixer", Level::LOW},
        {"BigConcreteMixer", "Concrete Mixer", Level::MEDIUM},
        {"DumpTruck", "Dump Truck", Level::LOW},
        {"ArticulatedDumper", "Dump Truck", Level::MEDIUM},
        {"RoadRoller", "Roller", Level::LOW},
        {"WheelLoader", "Roller", Level::MEDIUM},
        {"ConcretePump", "Concrete pump", Level::LOW},
        {"HeavyExcavator", "Excavator", Level::MEDIUM},
        {"SemiTractor", "Flatbed", Level::LOW},
        {"FlatbedTrailer", "Flatbed Trailer", Level::LOW},
        {"LowbedTrailer", "Lowbed Trailer", Level::LOW},
        {"TowerCrane", "Crane", Level::LOW},
        {"SawmillForklift", "Forklift", Level::LOW},
        {"StoreForklift", "Forklift", Level::LOW},
        {"GravelPitForklift", "Forklift", Level::LOW},
    };
    for (const Row& row : fleet) {
        const auto& vehicle = Asset<VehicleObject>(std::string("Vehicles/") + row.asset);
        EXPECT_EQ(vehicle.vehicleType->categoryName, row.category) << row.asset;
        EXPECT_EQ(vehicle.vehicleLevel, row.level) << row.asset;
    }
    // Makes the table complete in both directions: a vehicle added to the catalogue fails here
    // until it gets a row.
    EXPECT_EQ(Resources::LoadAll<VehicleObject>(Folders::kVehicles).size(), std::size(fleet));
}

TEST_F(ShippedCatalogueTest, EachFleetCanTakeTheJobsMeantForIt) {
    const auto starting = Fleet({"Pickup", "CompactExcavator", "FlatbedTruck", "MobileCrane"});
    // A copy, so that the starting fleet stays at four vehicles for the checks that must fail
    // without the mixer.
    auto withMixer = starting;
    withMixer.push_back(At<VehicleObject>("Vehicles/ConcreteMixer"));

    EXPECT_TRUE(
        FleetMeets(Asset<BuildingProject>("BuildingProjects/Special/BusStation").GetRequiredVehicles(), starting));
    EXPECT_TRUE(FleetMeets(Asset<QuestProject>("QuestProjects/ContractWalls").GetRequiredVehicles(), starting));
    // Together with the next check this shows that the mixer alone is what the starting fleet
    // lacks for the cabin.
    EXPECT_FALSE(FleetMeets(Asset<BuildingProject>("BuildingProjects/TimberCabin").GetRequiredVehicles(), starting));
    EXPECT_TRUE(FleetMeets(Asset<BuildingProject>("BuildingProjects/TimberCabin").GetRequiredVehicles(), withMixer));
    // The excavator in this fleet is the compact one, at LOW, and the heavy one is at MEDIUM.
    EXPECT_FALSE(FleetMeets(Asset<BuildingProject>("BuildingProjects/Warehouse").GetRequiredVehicles(), withMixer))
        << "a large pit needs the heavy excavator";

    // The tower crane's category is separate from that of the mobile crane, so a contract may
    // still ask for a mobile crane.
    const Ref<VehicleType> towerCrane = At<VehicleType>("VehicleTypes/Crane");
    for (const Ref<QuestProject> contract : Resources::LoadAll<QuestProject>(Folders::kQuestProjects))
        EXPECT_FALSE(contract->GetRequiredVehicles().Contains(towerCrane)) << contract->name;
}

// The economy of a lot's job, worked out as a company pays it.

constexpr Soil kSoils[] = {Soil::Standard, Soil::Marshy, Soil::Rocky};
constexpr int kVehicleDeliveryPrice = 200; ///< Coins for bringing the driven vehicle to a site.
constexpr int kVehiclesBrought = 3;
constexpr float kNearOtherSites = 1.04f; ///< The most that running sites 50 m away add to a lot's price.

// Either ignore flag is enough to let a task run on any soil. Otherwise the task's own soil flags
// decide, and a task with none set runs nowhere.
bool RunsOn(const BuildingProject& project, const ConstructionPhase& phase, const ConstructionTask& task, Soil soil) {
    return project.ignoreTerrainType || phase.ignoreTerrainRequirements || HasAny(task.activePlotTypes, soil);
}

// Adds the phase's price once for each task that runs on the soil, leaving deliveries out. A phase
// priced at 500 with two such work tasks and one delivery adds 1000. The price is cut to whole
// coins before it is added.
int WorkPay(const BuildingProject& project, Soil soil) {
    int pay = 0;
    for (const Ref<ConstructionPhase> phase : project.phases)
        for (const Ref<ConstructionTask> task : phase->tasks)
            if (!task.As<ConstructionDeliveryTask>() && RunsOn(project, *phase, *task, soil)) pay += int(phase->price);
    return pay;
}

// Judges a phase by its first task and adds its price once, whether or not that task is a
// delivery. A phase without tasks would make at() throw.
int AllPay(const BuildingProject& project, Soil soil) {
    int pay = 0;
    for (const Ref<ConstructionPhase> phase : project.phases)
        if (RunsOn(project, *phase, *phase->tasks.at(0), soil)) pay += int(phase->price);
    return pay;
}

// Rounds up to whole sell units, as part of a unit can't be bought: 25 pieces in units of 10 give
// (25 + 9) / 10 = 3, while 20 give 2. The sell unit must be above zero.
int SellUnits(const Product& product, int amount) {
    return (amount + product.storeSellUnit - 1) / product.storeSellUnit;
}

// Adds the crane's delivery, three vehicles at 200 each, the materials, and the fees of the
// delivery tasks. Soil is not considered, so every delivery task in the project is charged. A
// product's fee rests on the amount the whole project requires.
int MaterialsAndFees(const BuildingProject& project) {
    int cost = EnvironmentConfiguration{}.craneDeliveryPrice + kVehiclesBrought * kVehicleDeliveryPrice;
    for (const auto& need : project.deliveryProducts) cost += SellUnits(*need.prod, need.amount) * need.prod->coinPrice;
    for (const Ref<ConstructionPhase> phase : project.phases)
        for (const Ref<ConstructionTask> task : phase->tasks)
            if (const auto delivery = task.As<ConstructionDeliveryTask>()) {
                cost += delivery->productSource->deliveryPrice;
                for (const Ref<Product> product : delivery->products)
                    cost += SellUnits(*product, project.GetProductRequiredAmount(product)) * product->deliveryPrice;
            }
    return cost;
}

/// The dearest and the cheapest lot of that soil.
std::pair<float, float> LotPrices(Soil soil) {
    // With no priced lot on the soil the result is 0 and the largest float. Lots priced at zero or
    // less are skipped, or they would always be the cheapest.
    float dearest = 0, cheapest = std::numeric_limits<float>::max();
    for (const Ref<PlotObject> lot : Resources::LoadAll<PlotObject>(Folders::kPlots))
        if (lot->price() > 0 && HasAny(lot->parcelType, soil)) {
            dearest = std::max(dearest, lot->price() * kNearOtherSites);
            cheapest = std::min(cheapest, lot->price() * kNearOtherSites);
        }
    return {dearest, cheapest};
}

// Takes the hard case on purpose: income from work steps alone against the dearest lot of the
// soil. Soils that the project can't be built on are skipped.
TEST_F(ShippedCatalogueTest, OnEverySoilAJobsWorkPaysForItsLotItsMaterialsAndTheFees) {
    for (const Ref<BuildingProject> project : Asset<BuildingProjectsList>(BuildingProjectsList::kPath).list)
        for (const Soil soil : kSoils) {
            if (!HasAny(project->parcelType, soil)) continue;
            EXPECT_GT(float(WorkPay(*project, soil)), LotPrices(soil).first + float(MaterialsAndFees(*project)))
                << project->name << " on soil " << int(soil);
        }
}

TEST_F(ShippedCatalogueTest, TheFirstJobsPayForTheMachinesThatTheNextOnesNeed) {
    const auto& busStation = Asset<BuildingProject>("BuildingProjects/Special/BusStation");
    const auto& cabin = Asset<BuildingProject>("BuildingProjects/TimberCabin");

    // A company with no coins of its own takes the bus station, then buys the mixer, a lot and all of the cabin's
    // materials and fees before the cabin has paid anything.
    float coins = float(AllPay(busStation, Soil::Standard));
    coins -= float(Asset<VehicleObject>("Vehicles/ConcreteMixer").coinPrice + MaterialsAndFees(cabin));
    // The second value is the cheapest lot, since a new company can choose where it builds.
    coins -= LotPrices(Soil::Standard).second;
    EXPECT_GE(coins, 0);

    coins += float(AllPay(cabin, Soil::Standard));
    int cheapestMachine = std::numeric_limits<int>::max();
    // Being able to afford one of these machines is enough, so the coins left are held against the
    // lowest price.
    for (const char* machine : {"DumpTruck", "RoadRoller", "BigConcreteMixer", "ConcretePump", "HeavyExcavator"})
        cheapestMachine = std::min(cheapestMachine, Asset<VehicleObject>(std::string("Vehicles/") + machine).coinPrice);
    EXPECT_GE(coins, float(cheapestMachine));
}

} // namespace
} // namespace bw
