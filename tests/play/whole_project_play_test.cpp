// A lot project played whole by the operator: from the bought, empty lot through every step, by the machines and by
// input alone, to the summary, with every machine driven off the lot at the end.

#include "driver/world.h"
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/sites/plot.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"
#include "play/whole_project.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace bw::driver {
namespace {

struct WholeProject {
    const char *lot, *project;
    std::vector<std::string> steps; ///< The kinds of its steps.
    // Where the finished building is looked at from, for the screenshot.
    Vec3 eye;
    float yaw;
};

void PrintTo(const WholeProject& whole, std::ostream* out) { *out << whole.project << " on " << whole.lot; }

class WholeProjectPlayTest : public PlayTest, public testing::WithParamInterface<WholeProject> {};

TEST_P(WholeProjectPlayTest, TheOperatorBuildsItFromTheEmptyLotToTheSummaryWithNoSkip) {
    const WholeProject& whole = GetParam();
    // The company buys a mixer for the slab, as the fleet that it starts with has none.
    Do("company Builders\ngrant vehicle ConcreteMixer\ngrant coins 20000");
    Do(fmt::format("begin {} {}", whole.lot, whole.project));
    const int setUps = game.shortcuts, coins = Coins();
    const Ref<OnMapArea> site = TrackedSite();
    const Ref<Building> building = site->building;

    const PlayedProject played = PlayWholeProject(game);
    EXPECT_THAT(played.steps, testing::ElementsAreArray(whole.steps));
    EXPECT_TRUE(!building || building->finished) << "the building is finished, or gone with its project's end";
    EXPECT_TRUE(played.summaryShown) << "the summary came up";
    EXPECT_EQ(game.shortcuts, setUps) << "nothing skipped, nothing set up on the way";
    EXPECT_GT(Coins(), coins) << "the company earned by it";
    EXPECT_TRUE(site.As<Plot>()->finished) << "the lot counts its building as finished";
    for (const Ref<Vehicle> vehicle : Session().ownedVehicles) {
        const Vec3 local = site->transform().InverseTransformPoint(vehicle->transform().position());
        EXPECT_GT(std::max(std::abs(local.x), std::abs(local.z)), site->fieldBounds)
            << vehicle->object().name << " is left on the lot";
    }
    Do(fmt::format("wait 3\nview {} {} {} {} 20", whole.eye.x, whole.eye.y, whole.eye.z, whole.yaw));
    Shot(fmt::format("{}-finished", whole.project));
}

const auto kName = [](const auto& info) { return std::string(info.param.project); };

INSTANTIATE_TEST_SUITE_P(Lots, WholeProjectPlayTest,
                         testing::Values(WholeProject{"Lot1",
                                                      "TimberCabin",
                                                      {"BuildingGround", "ConcreteGround", "ProductDeliveryTask",
                                                       "BuildingWoodenWalls", "ProductDeliveryTask", "RoofBuilding",
                                                       "FinishConstruction"},
                                                      {4470, 62, 2440},
                                                      0},
                                         WholeProject{"Lot1",
                                                      "Garage",
                                                      {"BuildingGround", "ConcreteGround", "ProductDeliveryTask",
                                                       "BuildingBrickWalls", "ProductDeliveryTask", "RoofBuilding",
                                                       "FinishConstruction"},
                                                      {4470, 62, 2440},
                                                      0}),
                         kName);

} // namespace
} // namespace bw::driver
