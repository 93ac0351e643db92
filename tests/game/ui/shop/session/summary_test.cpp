/*
 * Announces finished projects through EventsManager and checks the summary that opens: a pay row
 * for each income entry, a total that counts up, and a list of figures. FinishedLot puts the
 * income and the time into the building's stats, the event hands the lot over, and a Tick follows
 * before the rows and texts are read. Each test also ticks once before the first event, which
 * gives the summary a frame to start.
 */
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/plot.h"
#include "game/session/events/events_manager.h"
#include "game/session/records/building_stats.h"
#include "game/ui/projects/summary/ui_notifications.h"
#include "game/ui/widgets/row_parts.h"
#include "game/ui/widgets/ui_text.h"
#include "shop_fixture.h"

namespace bw {
namespace {

class SummaryTest : public ShopTest {
protected:
    SummaryTest() {
        Object& root = summary.object();
        summary.content = &root.Child("Content");
        summary.details = &root.Child("Details");
        summary.profitContainer = &root.Child("Pay");
        summary.statsContainer = &root.Child("Stats");
        // Stands in the container before any row does, so clearing the figures must spare it and
        // the container never counts fewer than one child here.
        summary.statsContainer->Child("Heading");
        summary.profitBox = root.Child("PayBox").Add<UIText>();
        summary.profitBoxDetails = root.Child("PayDetails").Add<UIText>();
        summary.profitItemTemplate = Template("PayRow", [](Object& row) {
            UIProfitItem& item = row.Add<UIProfitItem>();
            item.label = TextIn(row, "Label");
            item.value = TextIn(row, "Value");
        });
        summary.statsItemTemplate = Template("StatsRow", [](Object& row) {
            UIStatsItem& item = row.Add<UIStatsItem>();
            item.label = TextIn(row, "Label");
            item.value = TextIn(row, "Value");
        });
    }

    /// A lot on which a project has been built, with what it earned.
    Plot& FinishedLot(BuildingStats::Tally income) {
        Plot& lot = OwnedLot();
        // The lot has to have its building first, because the stats written below belong to that
        // building.
        lot.Init(AddProject("House", {100}), 0, false);
        Tick();
        // A lot with a building reports the building's own figures, so they are written there, as the steps do.
        BuildingStats& stats = *lot.building->stats;
        stats.tasksIncome = std::move(income);
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 01:02:05.
        stats.timeSpent = 3725;
        return lot;
    }

    int PayRows() const { return Count(summary.profitContainer->GetAllInChildren<UIProfitItem>()); }

    UINotifications& summary = Object::Create("Summary").Add<UINotifications>();
};

TEST_F(SummaryTest, CountsUpThePayOfEachStepAndListsTheFigures) {
    Tick();
    EventsManager::ProjectFinished(FinishedLot({{"Dig", 1200}, {"Slab", 800}, {"Construction Bonus", 500}}));
    Tick();
    EXPECT_TRUE(summary.content->activeSelf());
    EXPECT_EQ(PayRows(), 3);
    // 1200 + 800 + 500 = 2500. The details box is read before the wait, so it must show the total
    // at once, while the other box is still counting.
    EXPECT_EQ(summary.profitBoxDetails->text(), "2500");
    // Waits half a second longer than the count-up takes, so the text read is its end and not a
    // value on the way.
    Wait(summary.timeToTweenPriceAndExp + 0.5f);
    EXPECT_EQ(summary.profitBox->text(), "2500") << "the count-up ends on the total";
    // The time is the only figure FinishedLot sets besides the income. The others earn no line,
    // which leaves the heading and one row.
    EXPECT_EQ(summary.statsContainer->childCount(), 2) << "the heading and the time spent";
    EXPECT_EQ(summary.statsContainer->ChildAt(1).GetInChildren<UIStatsItem>()->value->text(), "01:02:05");
}

TEST_F(SummaryTest, ASecondSummaryReplacesTheFirstAndTheWayBackClearsIt) {
    Tick();
    EventsManager::ProjectFinished(FinishedLot({{"Dig", 1200}, {"Slab", 800}}));
    // Making this lot ticks the engine, so frames pass with the first summary still open. Rows
    // that were added without clearing would come to 2 + 1 = 3.
    EventsManager::ProjectFinished(FinishedLot({{"Roll", 300}}));
    Tick();
    EXPECT_EQ(PayRows(), 1) << "the first summary's rows are gone";
    EXPECT_EQ(summary.profitBoxDetails->text(), "300");

    summary.BackToGame();
    Tick();
    EXPECT_FALSE(summary.content->activeSelf());
    EXPECT_EQ(PayRows(), 0);
    EXPECT_EQ(summary.statsContainer->childCount(), 1) << "the heading stays";
}

} // namespace
} // namespace bw
