/*
 * Builds a top bar and a next-step banner on one HUD and checks what they show while construction
 * steps end. The tests end steps with Report or JobProgress and read the ring number, the listed
 * rows and the banner text back from the widgets. Track decides which site the widgets follow, so
 * a test calls it before it expects any of them to react.
 */
#include "engine/platform/localization.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building_fixture.h"
#include "game/construction/tasks/mono_task.h"
#include "game/hud/map/ui_map_events.h"
#include "game/hud/top_bar/ui_next_task.h"
#include "game/hud/top_bar/ui_top_bar.h"
#include "game/hud/tracked_site.h"

namespace bw {
namespace {

/// Five steps in one phase, on a tracked lot, with the top bar and the banner on the HUD.
class StepDisplaysTest : public BuildingTest {
protected:
    StepDisplaysTest() {
        Localization::AddTerm("TASK_FINISHED", {"<CURRENT_TASK> > <NEXT_TASK>"});
        // The HUD stays hidden while the widgets get their references and is switched on only
        // afterwards, so they never run half wired.
        Object& hud = Object::Create("HUD").Hidden();
        bar = &hud.Add<UITopBar>();
        bar->circle = hud.Child("Circle");
        ringNumber = &bar->circle->Child("Number").Add<Text>();
        bar->tasksContainer = hud.Child("Tasks");
        bar->tasksList = bar->tasksContainer->Child("List");
        bar->taskPrefab = Template("Step", [](Object& row) {
            auto& step = row.Add<UITopBarTask>();
            step.stageNumber = row.Child("Number").Add<Text>();
        });
        banner = &hud.Add<UINextTask>();
        banner->content = hud.Child("Banner").Hidden();
        banner->taskText = banner->content->Child("Text").Add<Text>();
        banner->profit = banner->content->Child("Pay").Add<Text>();
        hud.SetActive(true);
        // The tests take an active content object as the sign that a banner was shown, so it has
        // to be off before the first step ends.
        banner->content->SetActive(false);
    }

    Plot& Track(Plot& plot) {
        // The session's site is set before the event is raised, so a listener that looks at the
        // session already finds the new plot.
        session.currentSelectedConsruction = plot;
        UIMapEvents::GetInstance().ChangeTrackingProject(plot, true);
        return plot;
    }

    std::vector<std::string> ListedNumbers() const {
        std::vector<std::string> numbers;
        for (const Ref<UITopBarTask> row : bar->tasksList->GetAllInChildren<UITopBarTask>())
            numbers.push_back(row->stageNumber->text());
        return numbers;
    }

    BuildingProject& project = MakeProject({{"Dig"}, {"Walls"}, {"Roof"}, {"Paint"}, {"Fence"}},
                                           {{100, {"Dig", "Walls", "Roof", "Paint", "Fence"}}});
    UITopBar* bar = nullptr;
    Text* ringNumber = nullptr;
    UINextTask* banner = nullptr;
};

TEST_F(StepDisplaysTest, TheRingNumbersTheTrackedStepWhetherOrNotTheListIsOpen) {
    Building& building = *Track(StartOn(project)).building;
    EXPECT_EQ(ringNumber->text(), "1");
    // Each full report ends one step, so two of them take the ring from 1 to 3.
    Report(building, 100);
    Report(building, 100);
    EXPECT_EQ(ringNumber->text(), "3") << "the list is closed";

    bar->OpenTaskList();
    // Steps 1 and 2 ended before the list was opened and get no row; the list starts at the
    // current step.
    EXPECT_THAT(ListedNumbers(), testing::ElementsAre("3", "4", "5"));
    Report(building, 100);
    EXPECT_EQ(ringNumber->text(), "4");
    EXPECT_THAT(ListedNumbers(), testing::ElementsAre("4", "5"));
}

TEST_F(StepDisplaysTest, TheBannerNamesTheStepsAndPayOfTheSiteThatWasTrackedWhenTheStepEnded) {
    Plot& first = StartOn(project);
    Plot& other = StartOn(project);
    Track(first);
    Report(*other.building, 100); // The other site is a step further.
    EXPECT_FALSE(banner->content->activeSelf()) << "another site's step changed";
    // Taken before the progress call below, after which the current step is already the next one.
    const Ref<ConstructionTask> ended = CurrentStepOf(first.building);

    // Called directly instead of through Report, because the test has to switch sites between the
    // banner taking the task and showing its content.
    first.building->CurrentWork()->JobProgress(100);
    ASSERT_TRUE(WaitUntil([&] { return banner->currentTask != nullptr; }));
    const int pay = banner->currentProfit;
    Track(other); // While the screen is dark.
    ASSERT_TRUE(WaitUntil([&] { return banner->content->activeSelf(); }));
    EXPECT_EQ(banner->taskText->text(), StepName(ended) + " > " + StepName(CurrentStepOf(first.building)));
    EXPECT_EQ(banner->profit->text(), std::to_string(pay));
    // With a pay of zero the text comparison above would prove little.
    EXPECT_GT(pay, 0);
}

TEST_F(StepDisplaysTest, NoBannerWithoutATrackedSiteAndCompletionAfterTheLastStep) {
    Building& untracked = *StartOn(project).building;
    session.currentSelectedConsruction = nullptr;
    Report(untracked, 100);
    EXPECT_FALSE(banner->content->activeSelf()) << "no tracked site";

    Building& building = *Track(StartOn(project)).building;
    // Five reports for five steps: the last one has no next step to name, so the text is the
    // completion term and not a pair of names.
    for (int step = 0; step < 5; ++step) Report(building, 100);
    EXPECT_TRUE(banner->content->activeSelf());
    EXPECT_EQ(banner->taskText->text(), Localization::Translate("Construction_complete"));
}

} // namespace
} // namespace bw
