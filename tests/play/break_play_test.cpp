// The workshop's old slab broken up by the operator with the excavator's breaker, by input alone: the bucket changed
// for the breaker by the tool key, and the slab broken stand by stand round it.

#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/clearing/bulldozing_ground.h"
#include "game/ground/clearing/jackhammer.h"
#include "game/machines/excavator/excavator.h"
#include "play/play_test.h"

namespace bw::driver {
namespace {

constexpr int kBreakPrice = 2500; ///< Coins of the workshop's breaking phase.

class BreakPlayTest : public PlayTest {
protected:
    void SetUp() override { Do("company Breakers\ngrant vehicle HeavyExcavator\nbegin Lot1 Workshop\nwait 3"); }
};

TEST_F(BreakPlayTest, TheBreakerOnTheExcavatorsArmBreaksTheOldSlabToItsPayAndLeavesItsRubbleForTheRoller) {
    Building& workshop = *TrackedSite().building;
    const Ref<BulldozingGround> slab = workshop.CurrentWork().As<BulldozingGround>();
    ASSERT_TRUE(slab);
    const float share = workshop.currentTask->minRequiredPercent;
    const int coins = Coins();
    Do("operate");
    EXPECT_EQ(workshop.currentTask->taskAsset->taskName, "RollDebris");
    EXPECT_EQ(Coins(), coins + kBreakPrice);
    EXPECT_GE(float(slab->crushedVerts) / float(slab->vertexCount()), share);
    EXPECT_GT(slab->changedVertsInOther, 0) << "rubble lies on the pit for the roller";
    auto& excavator = dynamic_cast<Excavator&>(VehicleNamed("HeavyExcavator"));
    const Ref<Jackhammer> breaker = excavator.currentTool.As<Jackhammer>();
    ASSERT_TRUE(breaker) << "the breaker is on the arm";
    Shot("slab-broken");
}

} // namespace
} // namespace bw::driver
