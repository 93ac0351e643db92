// A project chosen on a lot that the test grants, started from the HUD's project choice, each of its steps skipped from
// the HUD, and the summary that follows.

#include "engine/platform/localization.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/plot.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/projects/summary/ui_notifications.h"
#include "game/ui/projects/ui_available_projects.h"
#include "game/ui/widgets/row_parts.h"
#include "game/ui/widgets/ui_text.h"
#include "play/play_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace bw::driver {
namespace {

constexpr float kPhasePrices[] = {400, 650};
constexpr Vec3 kClearGround{4357.4f, 55, 2517.5f}; ///< Beside the base.

class ProjectPlayTest : public PlayTest {
protected:
    /// A project of a step a phase, which the starting fleet can do: the steps need no vehicle.
    BuildingProject& AddProject() {
        auto& project = Resources::Add<BuildingProject>("BuildingProjects/TestShed");
        project.name = project.projectName = project.templateName = "TestShed";
        project.parcelType = PlotObject::ParcelType::Standard;
        RefList<ConstructionTask> steps;
        for (std::size_t p = 0; p < std::size(kPhasePrices); ++p) {
            const std::string id = fmt::format("TestShed{}", p);
            auto& step = Resources::Add<ConstructionWorkTask>("ConstructionTasks/Building/" + id);
            step.taskName = "Step " + std::to_string(p);
            step.activePlotTypes = PlotObject::ParcelType::Standard;
            auto& phase = Resources::Add<ConstructionPhase>("Phases/" + id);
            phase.price = kPhasePrices[p];
            phase.tasks.push_back(step);
            project.phases.push_back(phase);
            steps.push_back(step);
        }
        Resources::AddTemplate(std::string(BuildingProject::kTemplateFolder) + "TestShed", [steps](Object& root) {
            root.Add<Building>();
            root.Add<BuildingSaveData>();
            for (const Ref<ConstructionTask> step : steps) root.Child(step->taskName).Add<MonoTask>().taskAsset = step;
        });
        Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath)->list.push_back(project);
        for (const char* suffix : {"_PROJECT_NAME", "_MISSION_NAME"})
            Localization::AddTerm(fmt::format("BUILDING_PROJECT_TESTSHED{}", suffix), {"Test shed", "Testschuppen"});
        Localization::AddTerm("BUILDING_PROJECT_TESTSHED_SHORT_DESCRIPTION", {"A shed of two steps."});
        for (std::size_t p = 0; p < std::size(kPhasePrices); ++p) {
            Localization::AddTerm(fmt::format("PHASE_TESTSHED{}", p), {fmt::format("Phase {}", p + 1)});
            Localization::AddTerm(fmt::format("CONSTRUCTION_TASK_STEP{}", p), {fmt::format("Step {}", p + 1)});
        }
        return project;
    }

    /// An owned lot of the standard soil beside the base, as a purchase on the map leaves it.
    Plot& GrantLot() {
        auto& asset = Resources::Add<PlotObject>("Plots/TestLot");
        asset.parcelType = PlotObject::ParcelType::Standard;
        asset.parcelName = "Riverside";
        asset.parcelSize = "600";
        Object& root = Object::Create("TestLot").At(kClearGround);
        root.SetActive(false);
        Plot& lot = root.Add<Plot>();
        lot.plotObj = asset;
        lot.terrainType = PlotObject::ParcelType::Standard;
        lot.spawnBuildingInStart = false;
        lot.owned = true;
        root.SetActive(true);
        Session().parcelsList.push_back(lot);
        Company().plots.emplace_back(Ref<PlotObject>(asset)).owned = true;
        return lot;
    }

    /// What a lot's row on the map does: the projects panel, given the lot.
    void OpenProjects(Plot& lot) {
        ++game.shortcuts;
        ScreenManager& screens = *ScreenManager::GetInstance();
        auto projects = screens.GetPanelById("Projects").As<UIAvailableProjects>();
        projects->plot = lot;
        screens.OpenPanel(*projects);
        game.Wait(1);
    }

    static Ref<UINotifications> Summary() { return FindFirst<UINotifications>(Inactive::Include); }
    static bool SummaryShows() {
        const Ref<UINotifications> summary = Summary();
        return summary && summary->content && summary->content->activeInHierarchy();
    }
};

TEST_F(ProjectPlayTest, AProjectChosenOnAGrantedLotIsStartedItsStepsSkippedAndItsPaySummed) {
    Do("company Kranwerk");
    BuildingProject& project = AddProject();
    Plot& lot = GrantLot();
    game.Wait(1);
    const int coinsBefore = Company().profileData.coins;
    OpenProjects(lot);
    Shot("projects-first");
    hands.Tap("Test shed");
    game.Wait(0.5f);
    Shot("projects");
    hands.Tap("Build");
    game.Wait(2);
    ASSERT_TRUE(lot.building) << "the project is started";
    EXPECT_EQ(lot.building->project, &project);

    // The pause panel leads to the list of the steps that remain.
    hands.TapWhenReady("PauseButton");
    hands.TapWhenReady(Localization::Translate("GO_STEPS"));
    game.Wait(1);
    const auto shown = Widgets::ListVisible();
    EXPECT_TRUE(std::ranges::any_of(shown, [](const VisibleWidget& widget) {
        return widget.path.find("TopBar/Tasks/List") != std::string::npos && widget.text == "Step 1";
    })) << "the step list is open";
    EXPECT_FALSE(ScreenManager::GetInstance()->openPanel()) << "over the game, not over the pause panel";

    for (int step = 0; step < int(std::size(kPhasePrices)) && !SummaryShows(); ++step) {
        hands.TapWhenReady("Skip/Button");
        hands.TapWhenReady("Confirm");
        game.WaitUntil(SummaryShows, 8);
    }
    ASSERT_TRUE(SummaryShows());
    game.Wait(Summary()->timeToTweenPriceAndExp + 1);
    Shot("summary");

    // A step skipped at once has earned nothing yet, so the company is paid what the rows add up to, which is nothing.
    const int earned = Company().profileData.coins - coinsBefore;
    EXPECT_EQ(Summary()->profitBox->text(), std::to_string(earned)) << "the summary's pay is what the steps paid";
    std::vector<std::string> rows;
    int sum = 0;
    for (const Ref<UIProfitItem> row : Summary()->profitContainer->GetAllInChildren<UIProfitItem>()) {
        rows.push_back(row->label->text());
        sum += std::stoi(row->value->text());
    }
    EXPECT_THAT(rows, testing::ElementsAre("Step 1", "Step 2", "Construction bonus")) << "a row for each step";
    EXPECT_EQ(sum, earned);
    EXPECT_TRUE(lot.finished) << "the lot counts its building as finished";

    // The summary takes the keys while it shows: the back key closes it, and gives them back to the vehicle.
    hands.Press("Escape");
    game.Wait(1);
    EXPECT_FALSE(SummaryShows());
    EXPECT_EQ(game.shortcuts, 2) << "the company and the panel's lot; the rest is tapped";
}

} // namespace
} // namespace bw::driver
