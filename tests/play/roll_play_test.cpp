#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/plot.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/session/game_controller.h"
#include "play/play_test.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

constexpr int kRollPrice = 2000; // Coins of the family house's rolling phase.

class RollPlayTest : public PlayTest {
protected:
    /// Lot 2 is marshy, so the family house begins with rolling. The roller waits outside the lot's gate, facing it.
    void SetUp() override {
        Do("company Rollers\nbegin Lot2 FamilyHouse\ngrant vehicle RoadRoller\ndrive RoadRoller");
        const Transform& frame = Lot().transform();
        const Vec3 gate = frame.TransformPoint({0, 0, Lot().fieldBounds + 4});
        const float yaw = Atan2Deg(-frame.forward().x, -frame.forward().z);
        Do(fmt::format("place {} {} {}", gate.x, gate.z, yaw));
    }

    static Plot& Lot() {
        for (const Ref<Plot> lot : Session().parcelsList)
            if (lot && lot->object().name == "Lot2") return *lot;
        throw CommandError("no Lot2");
    }
};

TEST_F(RollPlayTest, TheOperatorRollsTheMarshyLotFirmInLanesAndIsPaidForIt) {
    ASSERT_TRUE(Lot().building->CurrentWork().As<RollingGround>());
    Shot("roll-before");
    const int start = Coins();
    Do("operate");
    EXPECT_EQ(Lot().building->currentTask->taskAsset->taskName, "DigAndLoad");
    EXPECT_EQ(Coins() - start, kRollPrice);
    Shot("roll-after");
}

TEST_F(RollPlayTest, ARestartInTheMiddleOfTheRollingKeepsItsProgressAndTheOperatorRollsTheRest) {
    const Ref<RollingGround> rolling = Lot().building->CurrentWork().As<RollingGround>();
    ASSERT_TRUE(rolling);
    const int start = Coins();
    {
        // The player stops a third of the way through.
        Operator op(game, 900);
        op.stopWhen = [&] { return rolling->changedVerts > 0 && rolling->rolled * 3 > rolling->changedVerts; };
        EXPECT_THROW(op.PlayStep(), CommandError);
    }
    const int rolled = rolling->rolled, whole = rolling->changedVerts;
    Do("save");
    Do("restart\nresume\nwait 3");

    const Ref<RollingGround> restored = Lot().building->CurrentWork().As<RollingGround>();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->changedVerts, whole);
    // What is still raised counts as still to roll: the bumps that the roller had pressed flat stay rolled.
    EXPECT_NEAR(restored->rolled, rolled, whole / 20.0f);
    EXPECT_LT(restored->rolled, whole) << "bumps are left to roll";
    Shot("roll-restored");

    Do("operate");
    EXPECT_EQ(Lot().building->currentTask->taskAsset->taskName, "DigAndLoad");
    EXPECT_EQ(Coins() - start, kRollPrice);
}

} // namespace
} // namespace bw::driver
