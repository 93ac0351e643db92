/*
 * Follows a building through its queue of steps and checks what is queued, what each step pays and
 * when the project ends. The tests report progress on the current work or skip it, wait for the
 * change of step, and compare the coins and the current step. Where cases run in a loop they share
 * one session, so pay is measured as a difference from the coins before.
 */
#include "building_fixture.h"

#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground.h"

namespace bw {
namespace {

using testing::ElementsAre;

class BuildingStepsTest : public BuildingTest {};

TEST_F(BuildingStepsTest, QueuesTheStepsOfEachPhaseInTurnLeavingOutThoseOfOtherSoils) {
    // The lot has Standard soil, so the Marshy Drain drops out of its phase. Walls is named by two
    // phases and has two slots to serve them.
    BuildingProject& project = MakeProject({{"Dig"}, {"Walls", 2}, {"Drain", 1, PlotObject::ParcelType::Marshy}},
                                           {{100, {"Dig", "Drain"}}, {200, {"Walls"}}, {300, {"Walls"}}});
    const Ref<Building> building = StartOn(project).building;

    ASSERT_TRUE(building);
    // A step named again takes the template's next slot of it.
    EXPECT_THAT(Queue(*building), ElementsAre("Dig#0", "Walls#0", "Walls#1"));
    EXPECT_EQ(Current(*building), "Dig#0");
    EXPECT_GE(building->constructionID, 0);
}

TEST_F(BuildingStepsTest, PaysAStepItsPhasePriceTimesTheShareDoneRoundedHalfUpAndOnlyOnce) {
    struct Case {
        const char* what;
        float price;
        float reported; ///< Of the task's own measure, before any skip.
        bool skip;
        int pay;
    };
    // 101 times 0.5 is 50.5 and pays 51, where cutting off or rounding half to even would give 50.
    // A third of 100 comes to 33.3 and pays 33.
    const Case cases[] = {
        {"done in full", 250, 1, false, 250},
        {"skipped half way, half a coin up", 101, 0.5f, true, 51},
        {"skipped at a third", 100, 0.333f, true, 33},
        {"skipped untouched", 100, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Roof keeps the project from finishing, so no bonus enters the sums.
        BuildingProject& project = MakeProject({{"Pour"}, {"Roof"}}, {{c.price, {"Pour"}}, {1000, {"Roof"}}});
        const Ref<Building> building = StartOn(project).building;
        const int before = coins();
        // Held beyond the end of its step, so that it can report once more below.
        const Ref<BuildingTask> pour = building->CurrentWork();

        // The untouched case makes no report at all, not even one of zero.
        if (c.reported > 0) building->CurrentWork()->JobProgress(c.reported);
        if (c.skip) Skip(*building);
        else Wait(2);

        EXPECT_EQ(coins() - before, c.pay);
        EXPECT_EQ(Current(*building), "Roof#0");
        // The cast holds because a step that is neither pit nor haul gets HandWork.
        auto& work = static_cast<HandWork&>(*pour);
        EXPECT_EQ(work.finishes, 1);
        EXPECT_EQ(work.skipped, c.skip);
        EXPECT_EQ(building->skipsUsed, c.skip ? 1 : 0);
        // A step that is over is no longer heard.
        pour->JobProgress(1);
        Wait(2);
        EXPECT_EQ(coins() - before, c.pay);
        EXPECT_EQ(Current(*building), "Roof#0");
    }
}

TEST_F(BuildingStepsTest, ADeliveryStepWithoutATaskOfItsOwnStartsAndIsSkipped) {
    BuildingProject& project = MakeProject({{"Dig"}, {"Haul", 1, PlotObject::ParcelType::Standard, false, true}},
                                           {{100, {"Dig"}}, {50, {"Haul"}}});
    Plot& plot = StartOn(project);
    const Ref<Building> building = plot.building;

    Report(*building, 1);
    ASSERT_EQ(Current(*building), "Haul#0");
    EXPECT_FALSE(building->CurrentWork());
    Skip(*building);

    EXPECT_TRUE(plot.finished);
    // The skipped haul earns none of its 50: 100 for Dig, and a tenth of that as the bonus.
    EXPECT_EQ(coins(), 110);
}

// Two vertices a side enclose one square metre, so a height of 1 makes one unit and costs 5. Three
// a side enclose four, so a height of 3 makes twelve units; their 60 coins are cut to 50, half of
// the 100 earned.
TEST_F(BuildingStepsTest, DirtLeftOnTheSiteCostsFiveCoinsAUnitOfHeapButNeverMoreThanHalfThePay) {
    struct Case {
        const char* what;
        int heapSide; ///< Vertices.
        float heapHeight;
        int pay;
    };
    // Half of 200 is done: 100 coins, of which at most 50 go.
    const Case cases[] = {
        {"no heap", 0, 0, 100},
        {"a unit of dirt", 2, 1, 95},
        {"twelve units", 3, 3, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildingProject& project = MakeProject({{"Digging", 1, PlotObject::ParcelType::Standard, true}, {"Roof"}},
                                               {{200, {"Digging"}}, {1000, {"Roof"}}});
        const Ref<Building> building = StartOn(project).building;
        ASSERT_TRUE(building->CurrentWork().As<BuildingGround>());
        const int before = coins();

        // No digging takes place here, so the share done is set on the building directly.
        building->SetCurrentTaskDonePercentage(0.5f);
        // The heap must lie there before the skip, which settles the pay.
        Heap(*building, c.heapSide, c.heapHeight);
        Skip(*building);

        EXPECT_EQ(coins() - before, c.pay);
    }
}

TEST_F(BuildingStepsTest, PricesEachSlotByThePhaseThatQueuedItAndPaysTheBonusOnceAtTheFinish) {
    // Both Walls slots share one asset, so their different pay, 200 and 300, has to come from the
    // phases.
    BuildingProject& project =
        MakeProject({{"Dig"}, {"Walls", 2}}, {{100, {"Dig"}}, {200, {"Walls"}}, {300, {"Walls"}}});
    Plot& plot = StartOn(project);
    const Ref<Building> building = plot.building;

    Report(*building, 1);
    EXPECT_EQ(coins(), 100);
    Report(*building, 1);
    EXPECT_EQ(coins(), 300);
    EXPECT_EQ(Current(*building), "Walls#1");
    Report(*building, 1);

    // 600 for the steps and a tenth of it on top.
    EXPECT_EQ(coins(), 660);
    EXPECT_TRUE(plot.finished);
    // The finished lot lets go of its building, so the rest looks at the lot and the coins alone.
    EXPECT_FALSE(plot.building);
    Wait(3);
    EXPECT_EQ(coins(), 660);
}

TEST_F(BuildingStepsTest, WaitsForAStepThatCannotStartAndAdvancesOnlyOnceForTwoReports) {
    BuildingProject& project = MakeProject({{"Dig"}, {"Walls"}, {"Roof"}}, {{100, {"Dig", "Walls", "Roof"}}});
    const Ref<Building> building = StartOn(project).building;

    // Two reports within one step change.
    building->CurrentWork()->JobProgress(1);
    // No time has passed, so this still reaches Dig. If it counted, the building would run past
    // Walls or pay Dig twice.
    building->CurrentWork()->JobProgress(1);
    Wait(2);

    EXPECT_EQ(Current(*building), "Walls#0");
    // The phase's price is paid for each step, not shared out among its three.
    EXPECT_EQ(coins(), 100);
    EXPECT_FALSE(building->nextTaskTriggered);
}

} // namespace
} // namespace bw
