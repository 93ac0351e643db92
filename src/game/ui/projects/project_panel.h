#pragma once

#include "engine/scene/template.h"
#include "game/construction/catalogue/building_project.h"
#include "game/ui/frame/rows.h"
#include "game/ui/frame/ui_panel.h"
#include "game/ui/projects/product_amount.h"

namespace bw {

class Image;
class Plot;
class ProjectStage;
class Text;
class UIModelViewer;
class UIRequiredTechnology;

/// What the project choice and the lot details share: a lot's header, and a project's stages, required vehicles,
/// products, predicted value and turnable model.
class ProjectPanel : public UIPanel {
public:
    /// The name under which an opener such as a map row may hand the lot in `panelParams`.
    static constexpr std::string_view kLotParam = "plot";

    Ref<Plot> plot; ///< Set by the opener, directly or through `panelParams`.
    Template stageItem, technologyItem, productItem;
    Template modelViewerCamera; ///< Made for the viewer when it has no camera.
    Ref<Text> lotName, lotSize;
    Ref<Image> lotIcon;
    Ref<Text> projectName, projectShortDescription, projectPredictedValueIcon;
    Ref<Object> stagesContainer, requiredTechnologiesContainer, requiredProductsContainer;
    Ref<UIModelViewer> modelViewer;
    Ref<BuildingProject> currentBuildingProject;
    Ref<Object> lastDisplayedModel;
    BuildingProject::RequiredVehicles vehicleTypes; ///< The shown project's, each at its lowest level.

    void Build() override {}
    /// Puts the object and everything below it on the layer.
    static void SetLayer(Ref<Object> target, Layer layer);

protected:
    /// What a display found out.
    struct Shown {
        int predictedValue = 0; ///< Whole coins of the phases that got a row.
        bool fleetMeetsNeeds = true;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowLotHeader();
    /// Everything but the texts' analytics and the build button, which only the project choice has.
    Shown ShowProject(Ref<BuildingProject> project);
    void ShowProjectTexts(const BuildingProject& project, int predictedValue);
    void ShowProducts(const BuildingProject& project);
    virtual void DisplayProjectData(Ref<BuildingProject> project) = 0;
    virtual void BuildPanel() = 0;

private:
    int ShowStages(const BuildingProject& project);
    bool ShowRequiredVehicles();
    void ShowModel(const BuildingProject& project);
    bool PhaseApplies(const BuildingProject& project, const ConstructionPhase& phase) const;

    RowPool<ProjectStage> stageLabelsPool;
    RowPool<UIRequiredTechnology> reqTechLabelsPool;
};

} // namespace bw
