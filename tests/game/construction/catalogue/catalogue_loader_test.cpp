/*
 * Loads catalogues written as TOML text and checks both the assets that come out and the message
 * that stops a bad one. One sound catalogue serves as the base: it must load by itself, and each
 * fault is then loaded beside it as a second file. A fault can therefore refer to the sound
 * entries, and the error it raises is its own.
 */
#include "catalogue_fixture.h"

namespace bw {
namespace {

/// A small catalogue that keeps every rule, beside which each case puts one fault of its own.
const char* const kSound = R"(
[category]
Excavator = { categoryName = "Excavator" }
Crane = { categoryName = "Mobile Crane" }

[vehicle.Digger]
vehicleName = "Digger"
vehicleType = "Excavator"

[product.Bricks]
productName = "Bricks"

[product.Concrete]
productName = "Concrete"
uncountable = true
storeSellUnit = 100

[store.Shop]
storeName = "Shop"
products = ["Bricks"]

[workTask.Dig]
taskName = "Dig"
requiredVehicleTypes = [{ vehicleType = "Excavator" }]
activePlotTypes = ["Standard"]

[deliveryTask.BrickDelivery]
taskName = "BrickDelivery"
products = ["Bricks"]
productSource = "Shop"
activePlotTypes = ["Standard"]

[phase]
HouseDig = { tasks = ["Dig"], price = 500 }
HouseBricks = { tasks = ["BrickDelivery"] }

[project.House]
projectName = "House"
parcelType = ["Standard", "Rocky"]
phases = ["HouseDig", "HouseBricks"]
deliveryProducts = [{ prod = "Bricks", amount = 4 }]

[plot.Lot1]
parcelType = ["Standard"]
price = 2500
)";

TEST_F(CatalogueTest, ASoundCatalogueLoadsWithItsNamesResolved) {
    Load({{"sound.toml", kSound}});

    const auto& house = Asset<BuildingProject>("BuildingProjects/House");
    // Asserted, not merely expected, because the lines below index both phases.
    ASSERT_EQ(house.phases.size(), 2u);
    EXPECT_EQ(house.phases[0]->price, 500);
    EXPECT_EQ(house.phases[1]->price, 100) << "the default price of a phase";
    // The phase gives the bare name BrickDelivery; the loader has to find it in the delivery
    // folder.
    EXPECT_EQ(house.phases[1]->tasks.at(0),
              Resources::Load<ConstructionTask>("ConstructionTasks/Delivery/BrickDelivery"));
    // The list of soils is joined into one value of combined flags.
    EXPECT_EQ(house.parcelType, PlotObject::ParcelType::Standard | PlotObject::ParcelType::Rocky);
    EXPECT_EQ(house.GetProductRequiredAmount(Resources::Load<Product>("Products/Bricks")), 4);
    // Concrete is in the catalogue but not among the project's needs, which counts as 0 and not as
    // an error.
    EXPECT_EQ(house.GetProductRequiredAmount(Resources::Load<Product>("Products/Concrete")), 0);

    const auto& digger = Asset<VehicleObject>("Vehicles/Digger");
    EXPECT_EQ(digger.vehicleType->categoryName, "Excavator");
    // The text gives Digger neither a level nor a required experience, so LOW and 300 are the
    // defaults.
    EXPECT_EQ(digger.vehicleLevel, VehicleObject::VehicleLevel::LOW);
    EXPECT_EQ(digger.requiredExp, 300);
    EXPECT_EQ(Asset<PlotObject>("Plots/Lot1").price(), 2500);
}

TEST_F(CatalogueTest, NamesMayReferForwardsAndAcrossFiles) {
    // The first file names Dig, which the second defines. A loader that resolved names while
    // reading would stop at the phase.
    Load({{"projects.toml", R"(
[phase]
OnlyDig = { tasks = ["Dig"] }
[project.Pit]
projectName = "Pit"
parcelType = ["Marshy"]
phases = ["OnlyDig"]
)"},
          {"steps.toml", R"(
[workTask.Dig]
taskName = "Dig"
activePlotTypes = ["Marshy"]
)"}});
    EXPECT_EQ(Asset<BuildingProject>("BuildingProjects/Pit").phases.at(0)->tasks.at(0)->taskName, "Dig");
}

struct Fault {
    // Also becomes the test's name, so its letters and digits must differ from those of the other
    // rows.
    const char* what;
    // Loaded as fault.toml after the sound catalogue, whose names it may use or clash with.
    const char* text;
    const char* message; ///< The start of the error's message.
};

class CatalogueFaultTest : public CatalogueTest, public testing::WithParamInterface<Fault> {};

TEST_P(CatalogueFaultTest, StopsTheLoadWithTheFileTheLineAndTheKey) {
    const Fault& fault = GetParam();
    // A text that loads yields an empty message, which fails the match. The sound file must stay
    // free of faults, or its own message would come up instead.
    EXPECT_THAT(FaultOf({{"sound.toml", kSound}, {"fault.toml", fault.text}}), testing::StartsWith(fault.message));
}

const Fault kFaults[] = {
    {"an unknown key", "[product.Tiles]\nproductName = \"Tiles\"\ncolour = \"red\"\n",
     "fault.toml:3: colour: unknown key"},
    {"a misspelt key inside an entry",
     "[workTask.Lift]\ntaskName = \"Lift\"\nactivePlotTypes = [\"Standard\"]\n"
     "requiredVehicleTypes = [{ vehicleType = \"Crane\", level = \"HIGH\" }]\n",
     "fault.toml:4: level: unknown key"},
    {"an unknown kind", "[prodct.Tiles]\nproductName = \"Tiles\"\n", "fault.toml:1: prodct: unknown key"},
    {"a value of the wrong type", "[product.Tiles]\nproductName = \"Tiles\"\ncoinPrice = \"cheap\"\n",
     "fault.toml:3: coinPrice: expected a whole number"},
    {"a missing key", "[product.Tiles]\ncoinPrice = 5\n", "fault.toml:1: Tiles: the key productName is missing"},
    {"an unknown level", "[vehicle.Big]\nvehicleName = \"Big\"\nvehicleType = \"Excavator\"\nvehicleLevel = \"HUGE\"\n",
     "fault.toml:4: vehicleLevel: expected one of NONE, LOW, MEDIUM, HIGH"},
    {"a dangling category", "[vehicle.Big]\nvehicleName = \"Big\"\nvehicleType = \"Digger\"\n",
     "fault.toml:3: vehicleType: nothing in VehicleTypes/ is named \"Digger\""},
    {"a dangling step, in both step folders", "[phase]\nRoofPhase = { tasks = [\"Dig\", \"Roof\"] }\n",
     "fault.toml:2: tasks: nothing in ConstructionTasks/Building/ or ConstructionTasks/Delivery/ is named \"Roof\""},
    {"a dangling product in a project's needs",
     "[project.Shed]\nprojectName = \"Shed\"\nparcelType = [\"Standard\"]\n"
     "deliveryProducts = [{ prod = \"Glass\", amount = 1 }]\n",
     "fault.toml:4: prod: nothing in Products/ is named \"Glass\""},
    {"a piece sold in tens", "[product.Tiles]\nproductName = \"Tiles\"\nstoreSellUnit = 10\n",
     "fault.toml:3: storeSellUnit: a product sold in pieces is sold one piece at a time"},
    {"a step on no soil", "[workTask.Roll]\ntaskName = \"Roll\"\n",
     "fault.toml:1: Roll: give the step its activePlotTypes"},
    {"a lot project on no soil", "[project.Shed]\nprojectName = \"Shed\"\nphases = [\"HouseDig\"]\n",
     "fault.toml:1: Shed: give the project its parcelType"},
    {"a product delivered in two steps",
     "[project.Shed]\nprojectName = \"Shed\"\nparcelType = [\"Standard\"]\n"
     "phases = [\"HouseBricks\", \"HouseBricks\"]\ndeliveryProducts = [{ prod = \"Bricks\", amount = 2 }]\n",
     "fault.toml:4: phases: Bricks is delivered in two steps"},
    {"a delivered product with no amount",
     "[project.Shed]\nprojectName = \"Shed\"\nparcelType = [\"Standard\"]\nphases = [\"HouseBricks\"]\n",
     "fault.toml:4: phases: Bricks is delivered in HouseBricks, but deliveryProducts gives no amount"},
    {"a category named at two levels",
     "[workTask.DeepDig]\ntaskName = \"DeepDig\"\nactivePlotTypes = [\"Standard\"]\n"
     "requiredVehicleTypes = [{ vehicleType = \"Excavator\", vehicleLevel = \"MEDIUM\" }]\n"
     "[phase]\nShedDeepDig = { tasks = [\"DeepDig\"] }\n"
     "[project.Shed]\nprojectName = \"Shed\"\nparcelType = [\"Standard\"]\nphases = [\"HouseDig\", \"ShedDeepDig\"]\n",
     "fault.toml:10: phases: DeepDig names Excavator at MEDIUM, and another step at LOW"},
    {"a delivery from a store that does not sell it",
     "[deliveryTask.ConcreteDelivery]\ntaskName = \"ConcreteDelivery\"\nproducts = [\"Concrete\"]\n"
     "productSource = \"Shop\"\nactivePlotTypes = [\"Standard\"]\n",
     "fault.toml:4: productSource: Shop does not sell Concrete"},
    {"a name taken in a folder and its subfolder", "[specialPlot.Lot1]\nparcelType = [\"Standard\"]\n",
     "fault.toml:1: Lot1: the name Lot1 is taken by another asset under Plots/"},
    {"an asset defined twice", "[product.Bricks]\nproductName = \"Bricks\"\n",
     "fault.toml:1: Bricks: Products/Bricks is defined twice"},
    {"a project name that another project has", "[specialProject.Villa]\nprojectName = \"House\"\n",
     "fault.toml:2: projectName: another asset has the projectName \"House\""},
};

// Makes one test of each row, named after its `what`.
INSTANTIATE_TEST_SUITE_P(Faults, CatalogueFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) {
                             // Googletest allows letters, digits and underscores in these names,
                             // so spaces, commas and apostrophes are left out: "an unknown key"
                             // becomes "anunknownkey".
                             std::string name;
                             // The character is cast before the check because isalnum is undefined
                             // for negative values, which a plain char can hold.
                             for (const char c : std::string_view(info.param.what))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

} // namespace
} // namespace bw
