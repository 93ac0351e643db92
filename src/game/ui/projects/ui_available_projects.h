#pragma once

#include "game/ui/projects/project_panel.h"

namespace bw {

class BuildingProjectsList;
class Button;
class ToggleGroup;

/// The "Projects" panel: the projects that fit an owned lot, the chosen one shown in full, and the button that starts
/// it there.
class UIAvailableProjects : public ProjectPanel {
public:
    static constexpr std::string_view kPanelId = "Projects";

    Ref<BuildingProjectsList> buildProjectsList;
    Template projectItem; ///< Carries a `UILotProjectLeftItem`.
    Ref<ToggleGroup> projectsListContainer;
    Ref<Button> buildButton; ///< Interactable only while the fleet meets every need.
    int selectedProjectIndex = 0; ///< Among the fitting projects; kept while the panel lives.
    RefList<BuildingProject> buildingProjects;

    /// Lists the projects that fit `plot`, shows the selected one and fills the lot's header.
    void BuildPanel() override;
    void DisplayProjectData(Ref<BuildingProject> project) override;
    /// Starts the shown project on the lot and closes the panel.
    void BuildProject();
    void NextItem() { StepSelection(+1); }
    void PrevItem() { StepSelection(-1); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void StepSelection(int step);
    void ListFittingProjects();
    void ShowBuildButton(bool fleetMeetsNeeds);
    void ShowFirstTab();
    void StartOn(Plot& lot);
};

} // namespace bw
