// The family house's cellar and its haul of dirt: a cellar longer than the compact excavator's arm digs well, straight
// onto the truck beside it, and the haul, a step whose slot has no work of its own, takes the load to the dump and is
// paid once, through a restart too.

#include "content/town/layout.h"
#include "driver/operator/clear_lot.h"
#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "driver/operator/haul.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/stores/dirt_factory.h"
#include "game/construction/tasks/dirt_delivery_mono_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/machines/trucks/dump_truck.h"
#include "play/play_test.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

constexpr float kCellarShare = 0.65f; // Of the family house's cellar, dug out, that pays.
constexpr int kCellarPrice = 3000;

constexpr float kHaulShare = 0.5f; ///< Of the dug dirt, at the dump, that ends the haul.
constexpr int kHaulPrice = 1500;
constexpr float kFullTubShot = 4000; ///< Units in the tub at which it is shown.
constexpr float kDumpCoinsPerUnit = 0.05f;

/// Watches the haul to its end: it pays its price times the share delivered when it ends, and the dump pays for each
/// unit that it takes.
struct HaulPay {
    int coins = Coins();
    const Ref<DirtFactory> dump = FindFirst<DirtFactory>();
    float received = dump->received;
    float share = 0; ///< Of the haul, as it ends.

    void Watch() {
        const Ref<MonoTask> step = TrackedSite().building->currentTask;
        if (const auto haul = step.As<DirtDeliveryMonoTask>()) share = Clamp01(haul->GetProgress());
    }
    void ExpectPaidOnce() const {
        EXPECT_NEAR(Coins() - coins, kHaulPrice * share + kDumpCoinsPerUnit * (dump->received - received), 2);
    }
};

class HaulPlayTest : public PlayTest {
protected:
    /// Digs the family house's cellar with the truck on the site, by input, and answers the truck.
    DumpTruck& DigTheCellarWithTheTruck() {
        Do("company Haulers\nbegin Lot1 FamilyHouse\ngrant vehicle DumpTruck\ndrive CompactExcavator\n"
           "place 4470 2459.7 0");
        DumpTruck* const truck = TruckForStep(*TrackedSite().building);
        if (!truck) throw CommandError("no truck for the dig");
        Operator op(game, 2400);
        bool shot = false;
        op.eachTick = [&] {
            if (shot || truck->cargo() < kFullTubShot) return;
            shot = true;
            Shot("haul-full-tub");
        };
        op.PlayStep();
        return *truck;
    }

    static Ref<DirtDeliveryMonoTask> Haul() { return TrackedSite().building->currentTask.As<DirtDeliveryMonoTask>(); }
};

/// Each excavator, beside a truck drawn up to it on the site, loads it, and the haul takes the load to the dump.
class TruckLoadingTest : public HaulPlayTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Machines, TruckLoadingTest, testing::Values("CompactExcavator", "HeavyExcavator"));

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

TEST_P(TruckLoadingTest, TheBucketSwingsOverTheSideOfTheTruckParkedBesideTheExcavatorWithoutShovingIt) {
    Do(fmt::format("company Haulers\nbegin Lot1 FamilyHouse\ngrant vehicle DumpTruck\ngrant vehicle {0}\n"
                   "drive {0}\nplace 4470 2459.7 0",
                   GetParam()));
    Operator op(game, 600);
    Excavator& machine = dynamic_cast<Excavator&>(Operator::VehicleOfCategory("Excavator"));
    ASSERT_EQ(machine.object().name, GetParam());
    DumpTruck* const truck = TruckForStep(*TrackedSite().building);
    ASSERT_TRUE(truck);
    BringTruckBeside(op, *truck, machine);
    const Vec3 parked = truck->transform().position();
    EXPECT_LT(PlanDistance(*truck, machine.transform().position()), 6 * SizeOf(machine)) << "alongside";

    op.SwitchTo(machine);
    ExcavatorHands arm(op, machine, TrackedSite().transform().position().y);
    arm.Work(true);
    arm.ReachTo(3.2f * SizeOf(machine));
    arm.DigOneLoad(1);
    const float load = machine.scoop->curQuantity();
    ASSERT_GT(load, 0.5f * machine.scoop->capacity) << "a full bucket";
    bool shot = false;
    op.eachTick = [&] {
        if (shot || truck->cargo() <= 0) return;
        shot = true;
        Shot(fmt::format("haul-dirt-in-tub-{}", GetParam()));
    };
    TipIntoTruck(arm, machine, *truck);
    op.eachTick = {};
    // Lifted as high as it goes to clear the rim, the bucket still tips far enough to empty, and over the tub.
    EXPECT_GT(truck->cargo(), 0.9f * load) << "of the bucket's load landed in the tub";
    EXPECT_LT(Distance(truck->transform().position(), parked), 0.1f) << "metres the truck was moved";
}

TEST_F(HaulPlayTest, TheCellarIsDugStraightOntoTheTruckWhichTipsItAtTheDumpForThePay) {
    DumpTruck& truck = DigTheCellarWithTheTruck();
    const Ref<DirtDeliveryMonoTask> haul = Haul();
    ASSERT_TRUE(haul) << "the dig was paid, and the haul is the step";
    EXPECT_GT(haul->currentAmountDug, 0) << "the haul knows what the dig took out";
    EXPECT_GE(truck.cargo(), kHaulShare * haul->currentAmountDug) << "the dig loaded the truck, not the ground beside it";

    bool shot = false;
    HaulPay pay;
    Operator op(game, 1200);
    op.eachTick = [&] {
        pay.Watch();
        if (shot || !truck.IsTipping() || truck.TipperProgress() < 0.6f) return;
        shot = true;
        Shot("haul-tipping-at-the-dump");
    };
    op.PlayStep();
    EXPECT_FALSE(Haul()) << "the haul has ended";
    EXPECT_TRUE(shot) << "the truck tipped";
    EXPECT_GE(pay.share, kHaulShare);
    pay.ExpectPaidOnce();
}

TEST_F(HaulPlayTest, TheHeavyExcavatorDigsTheCellarOntoTheTruckWhichHaulsItToTheDumpForThePay) {
    Do("company Haulers\nbegin Lot1 FamilyHouse\ngrant vehicle DumpTruck\ngrant vehicle HeavyExcavator\n"
       "drive HeavyExcavator\nplace 4470 2459.7 0");
    ASSERT_EQ(Operator::VehicleOfCategory("Excavator").object().name, "HeavyExcavator") << "the machine that digs";
    DumpTruck* const truck = TruckForStep(*TrackedSite().building);
    ASSERT_TRUE(truck);
    HaulPay pay;
    const float fullTub = 0.8f * truck->maxCargo * truck->maxFillRatio;
    float fullest = 0;
    bool tipped = false;
    Operator op(game, 2400);
    op.eachTick = [&] {
        if (fullest < fullTub && truck->cargo() >= fullTub) Shot("haul-heavy-full-tub");
        fullest = std::max(fullest, truck->cargo());
        if (tipped || !truck->IsTipping() || truck->TipperProgress() < 0.6f) return;
        tipped = true;
        Shot("haul-heavy-tipping-at-the-dump");
    };
    // Its bucket fills the tub in a few loads: the truck goes to the dump and back while the dig goes on, and the haul
    // may end with the dig.
    op.PlayStep();
    if (Haul()) op.PlayStep();
    EXPECT_FALSE(Haul()) << "the haul has ended";
    EXPECT_TRUE(tipped) << "the truck tipped at the dump";
    EXPECT_GE(fullest, fullTub) << "the heavy machine filled the tub";
    const float dumped = pay.dump->received - pay.received;
    EXPECT_GT(dumped, fullest) << "more than one tub reached the dump";
    // The dig's pay, less the dirt left on the site; the haul's price times the share delivered, which may end it in
    // the tick that it begins; and what the dump pays: each once.
    const float gain = float(Coins() - pay.coins), dumpPay = kDumpCoinsPerUnit * dumped;
    EXPECT_GT(gain, kCellarPrice / 2.0f + kHaulPrice * kHaulShare + dumpPay);
    EXPECT_LE(gain, kCellarPrice + kHaulPrice + dumpPay + 2);
}

TEST_F(HaulPlayTest, ATruckSentHomeWithDirtInItsTubTipsItAtTheDumpOnTheWay) {
    // As a truck is whose haul the dump counted done before its last load came.
    DumpTruck& truck = DigTheCellarWithTheTruck();
    const float load = truck.cargo();
    ASSERT_GT(load, 0);
    const Ref<DirtFactory> dump = FindFirst<DirtFactory>();
    const float received = dump->received;
    Operator op(game, 900);
    DriveMachinesOffTheLot(op, TrackedSite());
    EXPECT_LT(truck.cargo(), 1) << "tipped";
    EXPECT_NEAR(dump->received - received, load, 1) << "at the dump";
    const auto base = std::ranges::find(town::Layout::Get().places, town::Place::Kind::Base, &town::Place::kind);
    ASSERT_NE(base, town::Layout::Get().places.end());
    EXPECT_TRUE(base->Contains(truck.transform().position())) << "and then parked at the base";
}

TEST_F(HaulPlayTest, ASaveAndRestartWithDirtInTheTubAndTheHaulUnderwayHaulsOnAndPaysOnce) {
    DigTheCellarWithTheTruck();
    {
        Operator op(game, 1200);
        // The player stops while the tub is still tipping out at the dump.
        op.stopWhen = [] { return Haul()->GetProgress() > 0.2f; };
        EXPECT_THROW(op.PlayStep(), CommandError);
    }
    const float delivered = Haul()->deliveredDirtAmount, dug = Haul()->currentAmountDug;
    const float cargo = TruckForStep(*TrackedSite().building)->cargo();
    ASSERT_GT(cargo, 0) << "dirt is left in the tub";
    SaveAndRestart();

    const Ref<DirtDeliveryMonoTask> haul = Haul();
    ASSERT_TRUE(haul) << "the haul is still the step";
    EXPECT_NEAR(haul->currentAmountDug, dug, 1);
    DumpTruck* const truck = TruckForStep(*TrackedSite().building);
    ASSERT_TRUE(truck);
    EXPECT_GT(truck->TipperProgress(), 0) << "the tub comes back raised";
    // Raised, it goes on pouring while the game loads: what left the tub reached the dump, no more and no less.
    EXPECT_GE(haul->deliveredDirtAmount, delivered - 1);
    EXPECT_NEAR(haul->deliveredDirtAmount + truck->cargo(), delivered + cargo, 1) << "the load in the tub";
    HaulPay pay;
    Operator op(game, 1200);
    op.eachTick = [&] { pay.Watch(); };
    op.PlayStep();
    EXPECT_FALSE(Haul()) << "the haul went on to its end";
    pay.ExpectPaidOnce();
}

} // namespace
} // namespace bw::driver
