#include "driver/commands.h"
#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "engine/platform/localization.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/plot.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/excavator/excavator.h"
#include "game/roads/traffic/ai_control_manager.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/session/game_controller.h"
#include "game/session/records/building_stats.h"
#include "play/play_test.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

constexpr int kDigPrice = 1000, kCleanupPrice = 200; // Coins of the two phases of the dig-only project.

class DigPlayTest : public PlayTest {
protected:
    void SetUp() override { Do("company Diggers\nbegin Lot1 DigOnly"); }

    static Plot& Lot() {
        for (const Ref<Plot> lot : Session().parcelsList)
            if (lot && lot->object().name == "Lot1") return *lot;
        throw CommandError("no Lot1");
    }
    static BuildingGround& Pit() { return *Lot().building->ground; }
    static Excavator& Machine() { return dynamic_cast<Excavator&>(Operator::VehicleOfCategory("Excavator")); }
    /// A screenshot from above the far side of the pit, where the machine that works from the near side hides none of
    /// it, so that what is left to dig shows at a glance.
    void PitShot(std::string_view name) {
        const Transform& site = Lot().transform();
        const Vec3 eye = site.TransformPoint({0, 7, -6}), middle = site.position();
        const Vec3 look = middle - eye;
        game.heldView = Pose{eye, Quat::Euler(Atan2Deg(-look.y, std::hypot(look.x, look.z)), Atan2Deg(look.x, look.z), 0)};
        Shot(name);
        game.heldView.reset();
    }
    /// Where the arm holds the teeth, in the machine's own space.
    static Vec3 TeethOnMachine() {
        const Excavator& machine = Machine();
        return machine.transform().InverseTransformPoint(machine.scoop->endOfScoop->position());
    }
    static int Booked(const BuildingStats::Tally& tally, const char* entry) {
        const int* coins = tally.Find(entry);
        return coins ? *coins : 0;
    }
};

TEST_F(DigPlayTest, TheOperatorDigsThePitIsPaidLessTheDirtLeftAndGetsTheBonusOnceTheSiteIsClear) {
    PitShot("dig-before");
    const int start = Coins();
    Do("operate");
    const Ref<Plot> lot = Lot();
    const std::shared_ptr<BuildingStats> stats = lot->stats();
    ASSERT_TRUE(stats);
    const int penalty = Booked(stats->moneySpent, "Dirt left on site");
    EXPECT_GT(penalty, 0) << "the heaps beside the pit cost something";
    EXPECT_LE(penalty, kDigPrice / 2);
    // A dig is paid by how much of the hole was dug, which the operator takes to within a shovelful of all.
    const int paidForDig = Coins() - start;
    EXPECT_NEAR(paidForDig + penalty, kDigPrice, kDigPrice / 100.0) << "the dig's price, less the dirt";
    Do("wait 2"); // The screen fades to the next step.
    PitShot("dig-dug");

    SaveAndRestart();
    EXPECT_EQ(Coins() - start, paidForDig) << "nothing is paid twice";
    EXPECT_EQ(KindOfTask(*Lot().building->CurrentWork()), "FinishConstruction");

    Do("operate");
    const Ref<Plot> restored = Lot();
    EXPECT_TRUE(restored->finished);
    const int bonus = Booked(restored->stats()->tasksIncome, "Construction Bonus");
    EXPECT_GT(bonus, 0);
    EXPECT_EQ(Coins() - start, paidForDig + kCleanupPrice + bonus);
    EXPECT_GT(PlanDistance(Machine(), restored->transform().position()), 14) << "it left the site";
    Do("wait 2");
    PitShot("dig-after");
    EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty()) << "every text that the dig showed";
}

TEST_F(DigPlayTest, PlainKeysFillAndEmptyTheBucketAtThePitsEdgeAndARestartMidDigKeepsHeightsLoadProgressAndCoins) {
    {
        Operator op(game, 900);
        Excavator& machine = Machine();
        op.SwitchTo(machine);
        const Transform& site = Lot().transform();
        DriveOntoSite(op, machine, Lot(), {0, 0, 3.4f});
        TurnToFace(op, machine, site.position());
        ExcavatorHands arm(op, machine, Pit().transform().position().y);
        arm.Work(true);
        ExcavatorScoop& bucket = *machine.scoop;
        // Degrees to the right and metres of reach, along the near and the far edge.
        const float places[][2] = {{0, 4.2f}, {-15, 3.6f}, {15, 3.6f}};
        float heap = 100;
        for (const auto& [swing, reach] : places) {
            SCOPED_TRACE(testing::Message() << swing << " degrees, " << reach << " m");
            arm.SwingTo(swing);
            arm.ReachTo(reach);
            const float before = Pit().GetPercent();
            arm.DigOneLoad(0.9f);
            EXPECT_GT(bucket.curQuantity(), 0.3f * bucket.capacity) << "a real bite";
            // About eight such loads dig the small pit out: a bite that takes a sliver or a sixth of the hole is a fault.
            const float loadsToDigIt = 1 / (Pit().GetPercent() - before);
            EXPECT_GE(loadsToDigIt, 6.5f) << bucket.curQuantity() << " units";
            EXPECT_LE(loadsToDigIt, 10) << bucket.curQuantity() << " units";
            arm.DumpOneLoad(heap += 15);
            EXPECT_LT(bucket.curQuantity(), 0.1f * bucket.capacity) << "tipped out";
        }
        arm.SwingTo(-8);
        arm.ReachTo(4);
        arm.DigOneLoad(0.9f); // And kept in the bucket.
    }
    const float progress = Pit().GetPercent(), load = Machine().scoop->curQuantity();
    const std::vector<float> heights = Pit().Heights();
    const int coins = Coins();
    ASSERT_GT(progress, 0.2f);
    ASSERT_LT(progress, 0.65f) << "still digging";
    PitShot("dig-during");
    ASSERT_GT(load, 0);
    const Vec3 teeth = TeethOnMachine();
    const float bucketTurn = Machine().angleShovel;

    SaveAndRestart();
    Do("wait 3");
    ASSERT_TRUE(Lot().building);
    EXPECT_EQ(Coins(), coins);
    EXPECT_NEAR(Pit().GetPercent(), progress, 0.01f);
    EXPECT_NEAR(Machine().scoop->curQuantity(), load, 1);
    EXPECT_LT(Distance(TeethOnMachine(), teeth), 0.1f) << "the arm stands as it was saved, not folded";
    EXPECT_NEAR(Machine().angleShovel, bucketTurn, 0.5f);
    PitShot("dig-restored");
    const std::vector<float> restored = Pit().Heights();
    ASSERT_EQ(restored.size(), heights.size());
    float most = 0;
    for (std::size_t i = 0; i < heights.size(); ++i) most = std::max(most, std::abs(restored[i] - heights[i]));
    EXPECT_LT(most, 0.001f) << "metres that a vertex moved";

    Do("wait 10");
    EXPECT_EQ(Coins(), coins) << "a restart pays nothing";

    {
        // The restored machine digs on by the same keys, its bucket turning from the pose it was mounted in.
        Operator op(game, 120);
        Excavator& machine = Machine();
        op.SwitchTo(machine);
        ExcavatorHands arm(op, machine, Pit().transform().position().y);
        arm.Work(true);
        arm.DumpOneLoad(100);
        // Where the bucket has not bitten yet, so that the load is fresh soil and not the heap it just tipped.
        arm.SwingTo(22);
        arm.ReachTo(4.2f);
        arm.DigOneLoad(0.9f);
        EXPECT_GT(machine.scoop->curQuantity(), 0.3f * machine.scoop->capacity) << "a real bite after the restart";
    }
    // The rest of the pit, dug after the restart, is paid once for the whole dig.
    Do("operate");
    const int penalty = Booked(Lot().stats()->moneySpent, "Dirt left on site");
    EXPECT_NEAR(Coins() - coins + penalty, kDigPrice, kDigPrice / 100.0f) << "the dig's price, less the dirt, once";
}

using DigMachineTest = PlayTest;

TEST_F(DigMachineTest, TheOperatorTakesAnExcavatorOfTheLevelThatTheDigAsksFor) {
    Do("company Diggers\ngrant vehicle HeavyExcavator\ndrive CompactExcavator");
    const struct {
        const char* lot;
        const char* project;
        const char* machine;
    } cases[] = {{"Lot1", "DigOnly", "CompactExcavator"}, {"Lot2", "Warehouse", "HeavyExcavator"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        Do(fmt::format("begin {} {}", c.lot, c.project));
        const Building& building = *TrackedSite().building;
        const Vehicle& chosen = Operator::VehicleOfCategory("Excavator", Operator::LevelFor(building, "Excavator"));
        EXPECT_EQ(chosen.object().name, c.machine);
    }
}

TEST_F(DigMachineTest, TheHeavyMachineDrivesOutOfItsBayInTrafficSwingsBackFromEachHeapAndDigsTheLargePitOn) {
    // From the dealer's delivery to its bay at the base, out among the parked fleet and along the roads to the lot.
    // Its load heaps up into the tipped bucket; a bucket left in that heap cannot slew, and digs the heap again.
    Do("company Diggers\ngrant vehicle HeavyExcavator\ndrive HeavyExcavator\nbegin Lot1 Warehouse");
    Do("wait 5");
    const Ref<AiControlManager> traffic = AiControlManager::GetInstance();
    ASSERT_TRUE(traffic);
    EXPECT_GT(Count(traffic->GetAIVehicle()), 0) << "the town's cars are about";
    const BuildingGround& pit = *TrackedSite().building->ground;
    EXPECT_FALSE(Execute(game, "operate 360").ok) << "a large pit takes longer";
    EXPECT_LT(PlanDistance(DrivenVehicle(), TrackedSite().transform().position()), TrackedSite().fieldBounds);
    EXPECT_GT(pit.percentageOfDugHole, 0.2f) << "a few loads from the hole";
}

} // namespace
} // namespace bw::driver
