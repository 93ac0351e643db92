/*
 * Checks which record of a building site ends up in the company's save while the sites are still
 * being restored. Each scripted lot offers a record that differs from the stored one, so the saved
 * number of skips tells which of the two was used. Session start hands the stored records to the
 * lots, and a lot counts as restored once FinishedLoadingPlot has been called for it.
 */
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/sites/plot.h"
#include "game/session/events/events_manager.h"
#include "session_fixture.h"

namespace bw {
namespace {

/// A lot that answers with a record of its own choosing, and may report its restore from within it.
class ScriptedLot : public Plot {
public:
    PlotData answer;
    bool reportsAtOnce = false;

    void LoadData(const PlotData& record) override {
        owned = record.owned;
        finished = record.finishedBuilding;
        // This calls back into the session while Init is still restoring sites, so the session has
        // to cope with a report in the middle of that step.
        if (reportsAtOnce) GameController::Instance()->FinishedLoadingPlot(this);
    }
    PlotData SaveData() override { return answer; }
};

class SiteRecordsTest : public SessionTest {
protected:
    SiteRecordsTest() : project(Resources::Add<BuildingProject>("BuildingProjects/Cabin")) {}

    /// A lot with a running job in the company's save.
    ScriptedLot& RunningLot(std::string_view name, int skipsUsed) {
        auto& asset = Resources::Add<PlotObject>(std::string("Plots/") + std::string(name));
        asset.name = name;
        ScriptedLot& lot = Object::Create(std::string(name)).Add<ScriptedLot>();
        lot.plotObj = asset;
        PlotData record(asset);
        record.owned = true;
        record.project = project;
        record.skipsUsed = skipsUsed;
        company->plots.push_back(record);
        lot.answer = record;
        // One more than the stored number: a lot stored with 4 saves 5 if its own answer is taken,
        // and 4 if the earlier record is kept.
        lot.answer.skipsUsed = skipsUsed + 1;
        return lot;
    }

    int SkipsSaved(const ScriptedLot& lot) const {
        for (const PlotData& record : company->plots)
            if (record.plotObject == lot.plotObj) return record.skipsUsed;
        // No test expects -1, so a lost record fails the comparison instead of passing for a lot
        // with 0 skips.
        return -1;
    }

    BuildingProject& project;
    // The session's currentProfile owns the company. This initialiser runs after the base
    // constructor, so the session already exists.
    Profile* company = &PlayNewCompany();
};

TEST_F(SiteRecordsTest, ARunningSiteKeepsItsEarlierRecordUntilItHasBeenRestored) {
    RaiseCounter loaded(EventsManager::OnGameLoaded);
    ScriptedLot& first = RunningLot("Lot1", 4);
    ScriptedLot& second = RunningLot("Lot2", 7);
    session.Init();
    EXPECT_FALSE(session.isGameLoaded);

    ASSERT_TRUE(session.SaveGame());
    EXPECT_EQ(SkipsSaved(first), 4);
    EXPECT_EQ(SkipsSaved(second), 7);

    // With one of two lots restored, the save mixes sources: the first lot's own 5 and the second
    // lot's earlier 7.
    session.FinishedLoadingPlot(first);
    EXPECT_FALSE(session.isGameLoaded);
    ASSERT_TRUE(session.SaveGame());
    EXPECT_EQ(SkipsSaved(first), 5);
    EXPECT_EQ(SkipsSaved(second), 7);

    session.FinishedLoadingPlot(second);
    // A repeated report must not raise the loaded event again.
    session.FinishedLoadingPlot(second);
    EXPECT_TRUE(session.isGameLoaded);
    EXPECT_EQ(loaded.count, 1);
}

TEST_F(SiteRecordsTest, ReportsFromWithinTheSiteStepMakeTheGameLoadedOnceAtItsEnd) {
    RaiseCounter loaded(EventsManager::OnGameLoaded);
    ScriptedLot& first = RunningLot("Lot1", 0);
    first.reportsAtOnce = true;
    RunningLot("Lot2", 0).reportsAtOnce = true;
    session.Init();
    EXPECT_TRUE(session.isGameLoaded);
    EXPECT_EQ(loaded.count, 1);
}

TEST_F(SiteRecordsTest, ASiteThatGivesNoRecordKeepsItsEarlierOne) {
    ScriptedLot& lot = RunningLot("Lot1", 3);
    lot.reportsAtOnce = true;
    // A default PlotData counts as no answer. Even though the lot has been restored, the stored 3
    // stays and no extra record is added.
    lot.answer = PlotData{};
    session.Init();
    ASSERT_TRUE(session.SaveGame());
    EXPECT_EQ(SkipsSaved(lot), 3);
    EXPECT_EQ(company->plots.size(), 1u);
}

} // namespace
} // namespace bw
