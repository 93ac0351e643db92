// The family house's haul of dirt: a step whose slot has no work of its own, which the operator must still know how
// to play rather than wait at for ever.

#include "driver/operator/operator.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "play/play_test.h"

namespace bw::driver {
namespace {

class HaulPlayTest : public PlayTest {};

TEST_F(HaulPlayTest, TheHaulStepWithoutWorkOfItsOwnIsKnownToTheOperatorByItsSlot) {
    Do("company Haulers\nbegin Lot1 FamilyHouse\ngrant vehicle DumpTruck\nskip\nwait 3");
    const Building& house = *TrackedSite().building;
    ASSERT_TRUE(house.currentTask);
    EXPECT_FALSE(house.CurrentWork()) << "the haul listens to the pit and the dump, and has no work";
    const std::string kind = KindOfStep(*house.currentTask);
    EXPECT_EQ(kind, "DirtDeliveryMonoTask");
    EXPECT_TRUE(PlayerOfKind(kind));
    // A step with work is still known by its work.
    Do("begin Lot2 FamilyHouse");
    EXPECT_EQ(KindOfStep(*TrackedSite().building->currentTask), "RollingGround");
}

} // namespace
} // namespace bw::driver
