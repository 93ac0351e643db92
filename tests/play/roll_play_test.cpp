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

} // namespace
} // namespace bw::driver
