/*
 * Saves a lot in the middle of a project, replaces it with a fresh one and checks what the record
 * brings back: the current step, the money, the dug amount and the building's id. Each test starts
 * a project, takes the record while the old lot still stands, and hands both to Restore, which
 * destroys that lot.
 */
#include "building_fixture.h"

#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground.h"
#include "game/session/records/plot_data.h"

namespace bw {
namespace {

class BuildingRestoreTest : public BuildingTest {
protected:
    /// A fresh lot of the same catalogue entry, restored from the record.
    Plot& Restore(Plot& saved, const PlotData& record) {
        Object& root = Object::Create("Lot again");
        // Kept inactive until its fields are copied from the saved lot and that lot is on its way
        // out.
        root.SetActive(false);
        Plot& plot = root.Add<Plot>();
        plot.plotObj = saved.plotObj;
        plot.terrainType = saved.terrainType;
        plot.spawnBuildingInStart = false;
        // The caller must not use `saved` after this, so the record has to be taken beforehand.
        saved.object().Destroy();
        root.SetActive(true);
        Tick();
        plot.LoadData(record);
        Wait(1);
        return plot;
    }
};

TEST_F(BuildingRestoreTest, ARestoreInTheMiddleOfAStepPaysNothingTwice) {
    BuildingProject& project =
        MakeProject({{"Dig"}, {"Walls"}, {"Roof"}}, {{100, {"Dig"}}, {200, {"Walls"}}, {300, {"Roof"}}});
    Plot& lot = StartOn(project);
    Report(*lot.building, 1);
    // Leaves Walls partly done at the save. It has paid nothing yet, so the 100 coins are those of
    // Dig.
    lot.building->CurrentWork()->JobProgress(0.4f);
    const PlotData record = lot.SaveData();
    ASSERT_EQ(coins(), 100);

    Plot& restored = Restore(lot, record);
    const Ref<Building> building = restored.building;

    ASSERT_TRUE(building);
    EXPECT_EQ(Current(*building), "Walls#0");
    EXPECT_EQ(coins(), 100);
    // The step done again is listed as finished once, and no longer waits its turn.
    ASSERT_EQ(building->finishedBuildTasks.size(), 1u);
    EXPECT_EQ(building->finishedBuildTasks[0], building->allTasks[0]);
    EXPECT_FALSE(building->allTasks[0]->IsActive);
    // Walls brings 200 and Roof 300, which with the 100 from before the save make the 600 below.
    Report(*building, 1);
    Report(*building, 1);
    // The bonus counts what was paid before the save too: a tenth of 600.
    EXPECT_EQ(coins(), 660);
    EXPECT_TRUE(restored.finished);
}

TEST_F(BuildingRestoreTest, ThePitKnowsWhatWasDugOutOfItWhicheverStepWasSaved) {
    BuildingProject& project = MakeProject({{"Digging", 1, PlotObject::ParcelType::Standard, true}, {"Roof"}},
                                           {{100, {"Digging"}}, {100, {"Roof"}}});
    Plot& lot = StartOn(project);
    constexpr float kDug = 420;
    lot.building->ground->currentDugAmount = kDug;
    // Moves on to Roof, so that the record is taken while the pit is not the current step.
    Skip(*lot.building);
    ASSERT_EQ(Current(*lot.building), "Roof#0");
    const PlotData record = lot.SaveData();

    const Ref<Building> building = Restore(lot, record).building;

    ASSERT_TRUE(building && building->ground);
    EXPECT_EQ(building->ground->currentDugAmount, kDug);
    // The test set currentDugAmount alone, yet after the restore both amounts must hold it.
    EXPECT_EQ(building->ground->lastDugAmount, kDug);
}

TEST_F(BuildingRestoreTest, ABuildingStartedAfterARestoreTakesAnIdAboveTheRestoredOne) {
    BuildingProject& project = MakeProject({{"Dig"}, {"Roof"}}, {{100, {"Dig", "Roof"}}});
    Plot& lot = StartOn(project);
    PlotData record = lot.SaveData();
    // Forty past the counter, so the next building would get a lower id if the restore did not
    // move the counter on.
    record.constructionID = Building::currID() + 40;

    const Ref<Building> restored = Restore(lot, record).building;
    const Ref<Building> next = StartOn(project).building;

    ASSERT_TRUE(restored && next);
    EXPECT_EQ(restored->constructionID, record.constructionID);
    EXPECT_GT(next->constructionID, record.constructionID);
}

} // namespace
} // namespace bw
