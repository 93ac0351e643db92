/*
 * Opens the projects panel on a granted lot and checks which project is chosen, what it shows and
 * when it can be started. The panel is created inactive, given its containers and row templates by
 * the fixture's constructor, and only then activated; OpenOnGrantedLot hands it a lot and builds
 * it. The list, the fleet in the profile and the build button work together: moving through the
 * list shows another project and decides again whether the button can be pressed.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/text.h"
#include "engine/widgets/widget_rect.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/plot.h"
#include "game/session/records/profile.h"
#include "game/ui/dealer/ui_required_technology.h"
#include "game/ui/projects/project_stage.h"
#include "game/ui/projects/ui_available_projects.h"
#include "game/ui/projects/ui_lot_project_left_item.h"
#include "shop_fixture.h"

namespace bw {
namespace {

class ProjectsTest : public ShopTest {
protected:
    ProjectsTest() {
        // The projects differ in their number of phases, so moving from the first to the second
        // must also take a stage row away. The fraction in 100.9 shows how prices are turned into
        // whole coins.
        list.list = {AddProject("Cabin", {100.9f, 250}), AddProject("Garage", {400})};
        Object& root = panel.object();
        panel.buildProjectsList = list;
        panel.projectsListContainer = root.Child("Projects").Add<ToggleGroup>();
        panel.stagesContainer = &root.Child("Stages");
        panel.requiredTechnologiesContainer = &root.Child("Needs");
        panel.requiredProductsContainer = &root.Child("Products");
        panel.buildButton = ButtonIn(root, "Build");
        panel.projectPredictedValueIcon = TextIn(root, "Value");
        panel.projectItem = Template("Project", [](Object& row) {
            row.Add<Toggle>(); // every row of the list is chosen by its toggle
            row.Add<UILotProjectLeftItem>();
        });
        panel.technologyItem = Template("Need", [](Object& row) { row.Add<UIRequiredTechnology>(); });
        panel.stageItem = Template("Stage", [](Object& row) {
            ProjectStage& stage = row.Add<ProjectStage>();
            stage.stageNumber = TextIn(row, "Number");
            stage.tasksList = row.Child("Tasks").Add<WidgetRect>();
            // Each stage carries a row template of its own, from which its task rows come.
            stage.taskItem = Template("Task", [](Object& task) { task.Add<UIProjectStageTaskItem>(); });
        });
        root.SetActive(true); // the screen opens once it is assembled
    }

    /// Closed while it is put together, as the real screen is, so that opening it wires the build button.
    static UIAvailableProjects& ClosedPanel() {
        Object& root = Object::Create("ProjectsPanel");
        root.SetActive(false);
        return root.Add<UIAvailableProjects>();
    }

    /// The lot is granted, and its "Projects" opens on it.
    Plot& OpenOnGrantedLot() {
        Plot& lot = OwnedLot();
        panel.plot = lot;
        panel.BuildPanel();
        Tick();
        return lot;
    }

    // Reads the stage rows that are showing. The tests count on rows hidden by the pool being left
    // out of this search.
    std::vector<std::string> StageNumbers() {
        std::vector<std::string> numbers;
        for (const Ref<ProjectStage> stage : panel.GetAllInChildren<ProjectStage>()) numbers.push_back(stage->stageNumber->text());
        return numbers;
    }

    BuildingProjectsList list;
    // ClosedPanel is static because it runs while the fixture's members are still being
    // initialised, before the constructor's body fills the panel.
    UIAvailableProjects& panel = ClosedPanel();
};

TEST_F(ProjectsTest, StartsTheChosenProjectOnAGrantedLotOnceTheFleetCanBuildIt) {
    Plot& lot = OpenOnGrantedLot();
    ASSERT_EQ(panel.currentBuildingProject, list.list[0]);
    EXPECT_EQ(StageNumbers(), (std::vector<std::string>{"1", "2"}));
    // 100.9 counts as 100 and 250 is added to it, which gives 350. Rounding to the nearest coin
    // would show 351.
    EXPECT_EQ(panel.projectPredictedValueIcon->text(), "350") << "each phase's price in whole coins";
    EXPECT_FALSE(panel.buildButton->interactable()) << "the company has no excavator";

    // Its type is the one that each step made by AddProject asks for. The vehicle goes straight
    // into the profile, and the button is looked at again only after NextItem has shown the other
    // project.
    session.currentProfile->vehicles.emplace_back(AddModel("Digger", 0, &excavators));
    panel.NextItem();
    Tick();
    ASSERT_EQ(panel.currentBuildingProject, list.list[1]);
    EXPECT_EQ(StageNumbers(), (std::vector<std::string>{"1"})) << "the pool hides the rows it does not need";
    EXPECT_TRUE(panel.buildButton->interactable());

    // Starting from 4 tells a counter that is raised by one from a counter that is simply set to
    // 1.
    session.currentProfile->profileData.constructionsStarted = 4;
    panel.buildButton->Click();
    Tick();
    // This one stops the test on failure, because the next check reaches through the building.
    ASSERT_TRUE(lot.building);
    EXPECT_EQ(lot.building->project, list.list[1]);
    EXPECT_EQ(session.currentProfile->profileData.constructionsStarted, 5);
    EXPECT_EQ(session.currentSelectedConsruction, Ref<OnMapArea>(lot)) << "the new site is tracked";
}

TEST_F(ProjectsTest, KeepsTheSelectionWithinTheListAndWrapsAtBothEnds) {
    // The list holds two projects, so index 7 is past its end and must fall back to 0 when the
    // panel is built.
    panel.selectedProjectIndex = 7; // kept from a lot with more projects
    OpenOnGrantedLot();
    EXPECT_EQ(panel.selectedProjectIndex, 0);
    EXPECT_EQ(panel.currentBuildingProject, list.list[0]);
    panel.PrevItem();
    EXPECT_EQ(panel.currentBuildingProject, list.list[1]) << "before the first comes the last";
    panel.NextItem();
    EXPECT_EQ(panel.currentBuildingProject, list.list[0]) << "after the last comes the first";

    // With a count of zero, wrapping by remainder would divide by zero and any index would be out
    // of range, so both moves must cope with having nothing to choose.
    list.list.clear();
    panel.BuildPanel();
    panel.NextItem();
    panel.PrevItem();
    EXPECT_EQ(panel.selectedProjectIndex, 0) << "an empty list moves nothing";
}

} // namespace
} // namespace bw
