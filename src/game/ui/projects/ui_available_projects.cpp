/*
 * Lets the player choose a project for a lot and starts it. Opening the panel lists the projects
 * whose parcel types fit the lot and displays the selected one, and that display settles whether
 * the build button can be pressed. BuildProject then starts the displayed project on each site
 * with the same lot asset, moves the map markers and leaves the screen. `plot` has to be set for
 * any of this, and `currentBuildingProject` links the display to the build.
 */
#include "game/ui/projects/ui_available_projects.h"

#include "engine/scene/find.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/plot.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/rows/map_item_lot.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/projects/ui_available_projects_tab.h"
#include "game/ui/projects/ui_lot_project_left_item.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/widgets/row_parts.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

/// The tutorial page that follows the start of a first project.
constexpr int kProjectStartedPage = 27;
constexpr std::string_view kSiteIconPath = "IconContainer/NewMapIcon";

// Parcel types are bit flags and one shared bit is enough: a project with 6 fits a lot with 2,
// since 6 & 2 = 2, while a project with 5 doesn't, since 5 & 2 = 0.
bool FitsLot(const BuildingProject& project, const PlotObject& lot) {
    return (int(project.parcelType) & int(lot.parcelType)) != 0;
}

void PutOutEveryMarker() {
    // Inactive icons are included, or a marker on a hidden icon would still be lit when the icon
    // is shown again.
    for (const Ref<MapIconPoint> icon : FindAll<MapIconPoint>(Inactive::Include)) {
        icon->LightTaskMarker(false);
        icon->LightTargetMarker(false);
    }
}

/// The site that was tracked so far stops being marked, and its map row offers its details from now on. A site
/// whose row the map has not made yet keeps no row to change.
void LeaveTrackedSite(const GameController& session) {
    const Ref<OnMapArea> tracked = session.currentSelectedConsruction;
    const Ref<Object> iconObject = tracked ? tracked->object().Find(kSiteIconPath) : nullptr;
    const Ref<MapIconPoint> icon = iconObject ? iconObject->Get<MapIconPoint>() : nullptr;
    if (!icon) return;
    icon->LightTargetMarker(false);
    const Ref<MapItemLot> row = icon->listItem.As<MapItemLot>();
    if (!row) return;
    if (row->chooseProjectButton) row->chooseProjectButton->object().SetActive(false);
    if (row->detailsButton) row->detailsButton->object().SetActive(true);
}

/// Marks where the new building's first step is done: on the lot, or at the vehicle that it needs.
void MarkFirstStep(Plot& lot) {
    if (!lot.building || !lot.building->questTarget) return;
    const Ref<Transform> target = lot.building->questTarget;
    // The target's parents tell where the step takes place. The lot is tried first, so a target
    // below both a lot and a vehicle marks the lot.
    if (target->object().GetInParents<Plot>(Inactive::Include)) {
        if (const Ref<MapIconPoint> icon = lot.IconPoint()) icon->LightTaskMarker(true);
    } else if (const Ref<Vehicle> vehicle = target->object().GetInParents<Vehicle>(Inactive::Include)) {
        MapIconPoint::MarkVehicle(*vehicle);
    }
}

} // namespace

void UIAvailableProjects::OnEnable() {
    ProjectPanel::OnEnable();
    if (buildButton) {
        buildButton->onClick.Clear();
        buildButton->onClick.Add(this, &UIAvailableProjects::BuildProject);
    }
    // Read after the base class has had its turn, as the lot may also arrive through
    // `panelParams`. Without a lot nothing is listed.
    if (plot) BuildPanel();
}

void UIAvailableProjects::OnDisable() { ProjectPanel::OnDisable(); }

void UIAvailableProjects::BuildPanel() {
    ListFittingProjects();
    ShowLotHeader();
}

void UIAvailableProjects::ListFittingProjects() {
    // The old list and its rows go before the lot is checked, so a panel without a usable lot
    // shows no projects of the last one.
    buildingProjects.clear();
    if (projectsListContainer) ClearRows(projectsListContainer->object());
    const Ref<PlotObject> lot = plot ? plot->plotObj : nullptr;
    if (!buildProjectsList || !lot) return;
    for (const Ref<BuildingProject> project : buildProjectsList->list)
        if (project && FitsLot(*project, *lot)) buildingProjects.push_back(project);
    // A position kept from a lot with more projects would select nothing here.
    if (selectedProjectIndex >= Count(buildingProjects)) selectedProjectIndex = 0;

    for (int index = 0; index < Count(buildingProjects); ++index) {
        const Ref<BuildingProject> project = buildingProjects[index];
        // Without a container there are no rows, but the selected project is still displayed
        // below.
        if (!projectsListContainer) break;
        UILotProjectLeftItem& row = AddRow<UILotProjectLeftItem>(projectItem, projectsListContainer->object());
        if (row.toggleButton) row.toggleButton->SetGroup(projectsListContainer);
        row.buildingProject = project;
        row.SetStatus(index == selectedProjectIndex);
        row.Build();
    }
    // The index was brought into range above, so a list that isn't empty is enough to make this
    // access valid.
    if (!buildingProjects.empty()) DisplayProjectData(buildingProjects[selectedProjectIndex]);
}

void UIAvailableProjects::DisplayProjectData(Ref<BuildingProject> project) {
    if (!project) return;
    if (!stagesContainer) {
        // Without its rows the panel still knows what the build button would start.
        currentBuildingProject = project;
        vehicleTypes = project->GetRequiredVehicles();
        return;
    }
    // Also reports whether the fleet has what the project requires, which decides about the build
    // button, and the value that goes to the analytics.
    const Shown shown = ShowProject(project);
    ShowBuildButton(shown.fleetMeetsNeeds);
    ShowProducts(*project);
    ShowFirstTab();
    QLAnalytics::Firebase_LogViewItem(project->projectName, project->projectName, "construction_project",
                                      shown.predictedValue);
}

void UIAvailableProjects::ShowBuildButton(bool fleetMeetsNeeds) {
    if (!buildButton) return;
    // Stays disabled while a required vehicle is lacking, so the project can be looked at but not
    // started.
    buildButton->SetInteractable(fleetMeetsNeeds);
    if (const Ref<UIBuyButton> widget = buildButton->Get<UIBuyButton>()) widget->Build();
}

void UIAvailableProjects::ShowFirstTab() {
    const RefList<UIAvailableProjectsTab> tabs = GetAllInChildren<UIAvailableProjectsTab>(Inactive::Include);
    // Two passes, so that every tab is switched off before one is switched on; in a single pass, a
    // later tab's switching off would follow the opening of the first.
    for (const Ref<UIAvailableProjectsTab> tab : tabs) tab->ValueChanged(false);
    for (const Ref<UIAvailableProjectsTab> tab : tabs)
        if (tab->type == UIAvailableProjectsTab::AvailableProjectsTabType::TECHNOLOGY) tab->ValueChanged(true);
}

void UIAvailableProjects::StepSelection(int step) {
    const int count = Count(buildingProjects);
    if (count == 0) return;
    // Wraps at both ends. The remainder of a negative number is negative in C++, hence the added
    // count: from index 0 of 5, a step of -1 gives (-1 + 5) % 5 = 4.
    selectedProjectIndex = ((selectedProjectIndex + step) % count + count) % count;
    // The choice is passed on as an event rather than displayed directly from here.
    Named::LotProjectsSelectItem.Run(buildingProjects[selectedProjectIndex]);
}

void UIAvailableProjects::BuildProject() {
    const Ref<GameController> session = GameController::Instance();
    if (!plot || !currentBuildingProject || !session) return;
    // Has to come before the loop, because StartOn lights the markers of the new work.
    PutOutEveryMarker();
    // The town may hold more than one site of the same lot asset; each is started.
    for (const Ref<Plot> lot : session->parcelsList)
        if (lot && lot->plotObj == plot->plotObj) StartOn(*lot);
    // Once, after the loop, however many sites were started.
    if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) screens->Back();
}

void UIAvailableProjects::StartOn(Plot& lot) {
    // Used below without a check, because BuildProject returns early when there is no session.
    const Ref<GameController> session = GameController::Instance();
    Profile* profile = Profile::Current();
    if (!profile) return;
    // The id is the count before the increment: a profile at 7 gives this site 7 and the next one
    // 8, so sites started together get different ids.
    const int constructionId = profile->profileData.constructionsStarted++;
    lot.Init(currentBuildingProject, constructionId, false);
    // Reads the session's current selection, so it has to run before SelectConstruction changes
    // it.
    LeaveTrackedSite(*session);
    session->SelectConstruction(plot);
    if (const Ref<MapIconPoint> icon = lot.IconPoint()) icon->LightTargetMarker(true);
    TutorialManager::TriggerTutorial(kProjectStartedPage, false, true);
    // Comes after Init, since it looks for the first step in the lot's building.
    MarkFirstStep(lot);
}

} // namespace bw
