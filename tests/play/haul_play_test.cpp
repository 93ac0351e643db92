// The family house's cellar and its haul of dirt: a cellar longer than the compact excavator's arm digs well, and a
// step whose slot has no work of its own, which the operator must still know how to play.

#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "driver/operator/haul.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/machines/trucks/dump_truck.h"
#include "play/play_test.h"

namespace bw::driver {
namespace {

constexpr float kCellarShare = 0.65f; // Of the family house's cellar, dug out, that pays.
constexpr int kCellarPrice = 3000;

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

TEST_F(HaulPlayTest, TheCellarTooLongForTheArmIsDugFromTheFrontAndThenFromBehindToItsPay) {
    Do("company Haulers\nbegin Lot1 FamilyHouse");
    Building& house = *TrackedSite().building;
    const Ref<BuildingGround> pit = house.ground;
    ASSERT_TRUE(pit);
    const int start = Coins();
    float fromTheFront = 0;
    {
        Operator op(game, 2400);
        // Once it has dug, the machine leaves work mode only to go round the hole.
        op.eachTick = [&] {
            const auto* machine = dynamic_cast<const Excavator*>(&DrivenVehicle());
            if (fromTheFront == 0 && machine && !machine->isWorking && pit->GetPercent() > 0.1f)
                fromTheFront = pit->GetPercent();
        };
        op.PlayStep();
    }
    EXPECT_GT(fromTheFront, 0.3f) << "most of the near half from the front";
    EXPECT_LT(fromTheFront, kCellarShare) << "short of the pay, with the far half out of reach";
    EXPECT_GE(pit->GetPercent(), kCellarShare) << "and the rest from behind";
    EXPECT_EQ(KindOfStep(*house.currentTask), "DirtDeliveryMonoTask") << "paid, on to the haul";
    EXPECT_GT(Coins(), start + kCellarPrice / 2);
    Do("wait 2"); // The screen fades to the next step.
    Shot("cellar-dug");
}

TEST_F(HaulPlayTest, TheBucketSwingsOverTheSideOfTheTruckParkedBesideTheExcavatorWithoutShovingIt) {
    Do("company Haulers\nbegin Lot1 FamilyHouse\ngrant vehicle DumpTruck\ndrive CompactExcavator\nplace 4470 2459.7 0");
    Operator op(game, 600);
    Excavator& machine = dynamic_cast<Excavator&>(Operator::VehicleOfCategory("Excavator"));
    DumpTruck* const truck = TruckForStep(*TrackedSite().building);
    ASSERT_TRUE(truck);
    BringTruckBeside(op, *truck, machine);
    const Vec3 parked = truck->transform().position();
    EXPECT_LT(PlanDistance(*truck, machine.transform().position()), 6) << "alongside";

    op.SwitchTo(machine);
    ExcavatorHands arm(op, machine, TrackedSite().transform().position().y);
    arm.Work(true);
    arm.ReachTo(3.2f);
    arm.DigOneLoad(1);
    const float load = machine.scoop->curQuantity();
    ASSERT_GT(load, 0.5f * machine.scoop->capacity) << "a full bucket";
    bool shot = false;
    op.eachTick = [&] {
        if (shot || truck->cargo() <= 0) return;
        shot = true;
        Shot("haul-dirt-in-tub");
    };
    TipIntoTruck(arm, machine, *truck);
    op.eachTick = {};
    // Lifted as high as it goes to clear the rim, the bucket still tips far enough to empty, and over the tub.
    EXPECT_GT(truck->cargo(), 0.9f * load) << "of the bucket's load landed in the tub";
    EXPECT_LT(Distance(truck->transform().position(), parked), 0.1f) << "metres the truck was moved";
}

} // namespace
} // namespace bw::driver
