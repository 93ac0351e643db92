// The warehouse's piers poured by the operator down the mixer's chute, each under one of the frame's columns, by input
// alone.

#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/concrete/pillars_ground.h"
#include "game/vehicles/cargo_vehicle.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"

namespace bw::driver {
namespace {

constexpr int kPillarsPrice = 4000; ///< Coins of the warehouse's pillars phase.

class PillarsPlayTest : public PlayTest {
protected:
    /// Lot 2 is marshy, so the warehouse stands on pillars; its deep pit is dug.
    void SetUp() override {
        // The coins are granted here, before a test reads its balance, so they don't count as
        // earnings there.
        Do("company Pourers\nbegin Lot2 Warehouse\nskip\nwait 3\ngrant vehicle ConcreteMixer\ngrant coins 3000");
    }

    // Looked up anew at each call, since a restart replaces the building and its work. The result
    // is empty when the current work is of another kind, so callers check it first.
    static Ref<PillarsGround> Pillars() { return TrackedSite().building->CurrentWork().As<PillarsGround>(); }
    static CargoVehicle& Mixer() { return dynamic_cast<CargoVehicle&>(VehicleNamed("ConcreteMixer")); }
};

TEST_F(PillarsPlayTest, TheOperatorPoursEveryPierRoundTheWarehousesHoleWithoutRollingIntoIt) {
    Building& warehouse = *TrackedSite().building;
    // Held from before the pouring: once the last pier is done the building moves on to its next
    // task, and the current work is no longer the pillars.
    const Ref<PillarsGround> pillars = warehouse.CurrentWork().As<PillarsGround>();
    ASSERT_TRUE(pillars);
    const int coins = Coins();
    Do("operate");
    EXPECT_EQ(warehouse.currentTask->taskAsset->taskName, "PumpedSlab");
    // With 3000 coins at the start, for example, the balance must end above 3000 + 4000 - 1000 =
    // 6000, so the phase was paid and the concrete cost less than 1000.
    EXPECT_GT(Coins(), coins + kPillarsPrice - 1000) << "paid, less a little concrete";
    EXPECT_TRUE(pillars->finishedObject->activeSelf());
    const float ground = TrackedSite().transform().position().y;
    EXPECT_GT(VehicleNamed("ConcreteMixer").transform().position().y, ground - 0.5f) << "the mixer is not in the hole";
    Do("wait 2");
    Shot("pillars-poured");
}

TEST_F(PillarsPlayTest, ARestartBetweenPiersKeepsThePouredOnesAndTheMixersLoadAndTheOperatorPoursTheRest) {
    const Ref<PillarsGround> before = Pillars();
    ASSERT_TRUE(before);
    {
        // The player stops once two piers are full.
        Operator op(game, 900);
        // Both conditions are needed: progress alone could stop the operator in the middle of a
        // pour, with the mixer still unloading. The stop leaves PlayStep as a CommandError, which
        // is why a throw is expected below.
        op.stopWhen = [&] { return before->percentage > 0.3f && !Mixer().unloading; };
        EXPECT_THROW(op.PlayStep(), CommandError);
    }
    // Heights, progress and load are copied as plain numbers, because they must outlive the world
    // that the restart tears down.
    std::vector<float> heights;
    for (const Vec3 vertex : before->verts) heights.push_back(vertex.z);
    const float progress = before->percentage;
    const float load = Mixer().cargo();
    Do("save");
    Do("restart\nresume\nwait 3");

    const Ref<PillarsGround> pillars = Pillars();
    ASSERT_TRUE(pillars);
    // Fatal on a mismatch, since the loop below indexes the restored vertices by the saved count.
    ASSERT_EQ(pillars->verts.size(), heights.size());
    for (std::size_t vertex = 0; vertex < heights.size(); ++vertex)
        EXPECT_NEAR(pillars->verts[vertex].z, heights[vertex], 1e-3f) << vertex;
    EXPECT_NEAR(pillars->percentage, progress, 1e-3f);
    EXPECT_NEAR(Mixer().cargo(), load, 1);
    Shot("pillars-restored");

    Do("operate");
    // Reaching the next task shows that the restored piers still count and the rest could be
    // poured on top of that progress.
    EXPECT_EQ(TrackedSite().building->currentTask->taskAsset->taskName, "PumpedSlab");
}

} // namespace
} // namespace bw::driver
