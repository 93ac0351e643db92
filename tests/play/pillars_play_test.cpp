// The warehouse's piers poured by the operator down the mixer's chute, each under one of the frame's columns, by input
// alone.

#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/concrete/pillars_ground.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"

namespace bw::driver {
namespace {

constexpr int kPillarsPrice = 4000; ///< Coins of the warehouse's pillars phase.

using PillarsPlayTest = PlayTest;

TEST_F(PillarsPlayTest, TheOperatorPoursEveryPierRoundTheWarehousesHoleWithoutRollingIntoIt) {
    // Lot 2 is marshy, so the warehouse stands on pillars; its deep pit is dug.
    Do("company Pourers\nbegin Lot2 Warehouse\nskip\nwait 3\ngrant vehicle ConcreteMixer\ngrant coins 3000");
    Building& warehouse = *TrackedSite().building;
    const Ref<PillarsGround> pillars = warehouse.CurrentWork().As<PillarsGround>();
    ASSERT_TRUE(pillars);
    const int coins = Coins();
    Do("operate");
    EXPECT_EQ(warehouse.currentTask->taskAsset->taskName, "PumpedSlab");
    EXPECT_GT(Coins(), coins + kPillarsPrice - 1000) << "paid, less a little concrete";
    EXPECT_TRUE(pillars->finishedObject->activeSelf());
    const float ground = TrackedSite().transform().position().y;
    EXPECT_GT(VehicleNamed("ConcreteMixer").transform().position().y, ground - 0.5f) << "the mixer is not in the hole";
    Do("wait 2");
    Shot("pillars-poured");
}

} // namespace
} // namespace bw::driver
