/*
 * Puts ready-made content into the running game for the play tests: a project of two phases, the
 * dig-only project, and a lot that the company owns. It also opens a project panel on a given lot
 * and finds the summary. Projects are added to the shared resources and the list of offered
 * projects, the lot to the session and the company's records, so they outlast the call.
 * OfferDigOnlyProject and OpenPanelFor add to game.shortcuts, which tests compare to show that
 * nothing else was set up.
 */
#include "play/granted_lot.h"

#include "content/buildings/projects.h"
#include "driver/world.h"
#include "engine/platform/localization.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "game/construction/building/building.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/plot.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/projects/project_panel.h"
#include "game/ui/projects/summary/ui_notifications.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

// One price for each phase. The length of this array also sets how many steps, phases and numbered
// texts are made, but the description's "two steps" is written out by hand.
constexpr float kPhasePrices[] = {400, 650};
constexpr Vec3 kClearGround{4357.4f, 55, 2517.5f}; ///< Beside the base.

// Each term takes its English text, then its German one. Keys count from 0 and the shown numbers
// from 1, so PHASE_TESTSHED0 reads "Phase 1".
void AddTexts() {
    for (const char* suffix : {"_PROJECT_NAME", "_MISSION_NAME"})
        Localization::AddTerm(fmt::format("BUILDING_PROJECT_TESTSHED{}", suffix), {"Test shed", "Testschuppen"});
    Localization::AddTerm("BUILDING_PROJECT_TESTSHED_SHORT_DESCRIPTION",
                          {"A shed of two steps.", "Ein Schuppen aus zwei Schritten."});
    for (std::size_t p = 0; p < std::size(kPhasePrices); ++p) {
        Localization::AddTerm(fmt::format("PHASE_TESTSHED{}", p),
                              {fmt::format("Phase {}", p + 1), fmt::format("Abschnitt {}", p + 1)});
        Localization::AddTerm(fmt::format("CONSTRUCTION_TASK_STEP{}", p),
                              {fmt::format("Step {}", p + 1), fmt::format("Schritt {}", p + 1)});
    }
}

} // namespace

// The span views an array of static lifetime, so callers may keep it.
std::span<const float> TestProjectPrices() { return kPhasePrices; }

// Each step is used twice: in its phase, which carries the price, and in the building's template,
// where a MonoTask points to the same asset. Both must refer to the same objects for the project
// and its building to agree on the work.
BuildingProject& AddTestProject() {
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
    // The steps are captured by value, because the list is local and the template's function can
    // run after this one has returned. Their task names, "Step 0" and "Step 1", differ, so each
    // names a child of its own.
    Resources::AddTemplate(std::string(BuildingProject::kTemplateFolder) + "TestShed", [steps](Object& root) {
        root.Add<Building>();
        root.Add<BuildingSaveData>();
        for (const Ref<ConstructionTask> step : steps) root.Child(step->taskName).Add<MonoTask>().taskAsset = step;
    });
    Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath)->list.push_back(project);
    AddTexts();
    return project;
}

BuildingProject& OfferDigOnlyProject(Driver& game) {
    ++game.shortcuts;
    BuildingProject& project = buildings::AddDigOnlyProject();
    RefList<BuildingProject>& offered = Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath)->list;
    // Goes to the head of the list, while the test shed is added at the end.
    offered.insert(offered.begin(), Ref<BuildingProject>(project));
    for (const char* suffix : {"_PROJECT_NAME", "_MISSION_NAME"})
        Localization::AddTerm(Localization::Term("BUILDING_PROJECT_", project.name, suffix), {"Dig only", "Nur graben"});
    Localization::AddTerm(Localization::Term("BUILDING_PROJECT_", project.name, "_SHORT_DESCRIPTION"),
                          {"A pit, and the site left clear.", "Eine Grube, und die Baustelle geräumt."});
    // These two keys are written out in full, unlike those above, so they do not follow a change
    // of project.name.
    Localization::AddTerm("PHASE_DIGONLYDIG", {"The pit", "Die Grube"});
    Localization::AddTerm("PHASE_DIGONLYCLEANUP", {"Clean-up", "Aufräumen"});
    return project;
}

Plot& GrantLot() {
    auto& asset = Resources::Add<PlotObject>("Plots/TestLot");
    asset.parcelType = PlotObject::ParcelType::Standard;
    asset.parcelName = "Riverside";
    asset.parcelSize = "600";
    Object& root = Object::Create("TestLot").At(kClearGround);
    // The object stays inactive until the lot's fields are filled in, so that whatever runs on
    // activation finds the asset and the ownership already set.
    root.SetActive(false);
    Plot& lot = root.Add<Plot>();
    lot.plotObj = asset;
    lot.terrainType = PlotObject::ParcelType::Standard;
    lot.spawnBuildingInStart = false;
    lot.owned = true;
    root.SetActive(true);
    Session().parcelsList.push_back(lot);
    // Ownership is kept in two places, on the lot and in the company's record of its asset, and
    // both are set so that they agree.
    Company().plots.emplace_back(Ref<PlotObject>(asset)).owned = true;
    return lot;
}

// Counts as a set-up even if the panel is not found. A panel that is not a ProjectPanel ends in
// the same error as a missing one.
void OpenPanelFor(Driver& game, std::string_view panelId, Plot& lot) {
    ++game.shortcuts;
    ScreenManager& screens = *ScreenManager::GetInstance();
    const auto panel = screens.GetPanelById(panelId).As<ProjectPanel>();
    if (!panel) throw CommandError(fmt::format("the HUD has no panel \"{}\"", panelId));
    // The lot is handed over before the panel opens, so that it opens on this lot and not on an
    // earlier one.
    panel->plot = lot;
    screens.OpenPanel(*panel);
    game.Wait(1);
}

// Finds the summary even while it is hidden, so getting one back does not mean that it is on the
// screen.
UINotifications& Summary() {
    const Ref<UINotifications> summary = FindFirst<UINotifications>(Inactive::Include);
    if (!summary) throw CommandError("the HUD has no summary");
    return *summary;
}

// Judged by the content, which must be active together with all its parents. A HUD without a
// summary counts as not showing one, where Summary() would throw.
bool SummaryShows() {
    const Ref<UINotifications> summary = FindFirst<UINotifications>(Inactive::Include);
    return summary && summary->content && summary->content->activeInHierarchy();
}

} // namespace bw::driver
