/*
 * Displays one building project for a lot: its stages, the vehicles it needs, its model, texts and
 * products. OnEnable takes the lot from the panel parameters and listens for the project selected
 * in the list. ShowProject then fills most of the panel and returns the predicted value and
 * whether the fleet suffices, while ShowProducts is a separate call. Stage and vehicle rows come
 * from pools and are reused; product rows are removed and added again.
 */
#include "game/ui/projects/project_panel.h"

#include "engine/platform/localization.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/sprite.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/plot.h"
#include "game/session/events/named_events.h"
#include "game/ui/dealer/ui_required_technology.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/projects/project_stage.h"
#include "game/ui/projects/ui_project_product_item.h"
#include "game/ui/viewer/model_on_show.h"
#include "game/ui/viewer/ui_model_viewer.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr std::string_view kLotIconFolder = "LotTypeIcons/";

// The values act as bit masks, so one common bit is enough: 3 shares soil with 2, but not with 4.
bool SharesSoil(PlotObject::ParcelType a, PlotObject::ParcelType b) { return (int(a) & int(b)) != 0; }

} // namespace

void ProjectPanel::SetLayer(Ref<Object> target, Layer layer) {
    if (target) target->SetLayerOfTree(layer);
}

// The layout's placeholder rows show how the rows look; the real ones come from the templates.
void ProjectPanel::OnCreate() {
    if (stagesContainer) ClearRows(*stagesContainer);
    if (requiredTechnologiesContainer)
        for (const Ref<UIRequiredTechnology> row :
             requiredTechnologiesContainer->GetAllInChildren<UIRequiredTechnology>(Inactive::Include))
            row->object().Destroy();
}

void ProjectPanel::OnEnable() {
    // Taken once, so that a later opener that sets the lot directly is not overruled by an old one.
    if (const std::any* given = panelParams.Find(std::string(kLotParam))) {
        // This form of any_cast gives null for a value of another type, so the panel then keeps
        // the lot it had. The parameter is removed in either case.
        if (const auto* lot = std::any_cast<Ref<Plot>>(given)) plot = *lot;
        panelParams.Remove(std::string(kLotParam));
    }
    ListenWhileEnabled(Named::LotProjectsSelectItem(), this,
                       [this](Ref<BuildingProject> project) { DisplayProjectData(project); });
}

void ProjectPanel::OnDisable() {
    if (modelViewer) RemoveModelOnShow(*modelViewer);
    // Forgotten together with the model, so that ShowModel does not try to destroy it again at the
    // next opening.
    lastDisplayedModel = nullptr;
}

void ProjectPanel::ShowLotHeader() {
    const Ref<PlotObject> lot = plot ? plot->plotObj : nullptr;
    if (!lot) return;
    if (lotName) lotName->SetText(lot->ShownName());
    if (lotSize) lotSize->SetText(lot->parcelSize + " sq m");
    if (lotIcon) lotIcon->sprite = Resources::Load<Sprite>(std::string(kLotIconFolder) + lot->plotIcon);
}

ProjectPanel::Shown ProjectPanel::ShowProject(Ref<BuildingProject> project) {
    currentBuildingProject = project;
    // Stored before ShowRequiredVehicles, which reads this member and takes no argument.
    vehicleTypes = project->GetRequiredVehicles();
    Shown shown;
    // The stages come before the texts, because their prices make up the predicted value that the
    // texts show.
    shown.predictedValue = ShowStages(*project);
    shown.fleetMeetsNeeds = ShowRequiredVehicles();
    ShowModel(*project);
    ShowProjectTexts(*project, shown.predictedValue);
    return shown;
}

bool ProjectPanel::PhaseApplies(const BuildingProject& project, const ConstructionPhase& phase) const {
    if (project.ignoreTerrainType) return true;
    const PlotObject::ParcelType soil = plot ? plot->terrainType : PlotObject::ParcelType::None;
    // One matching task is enough for the whole phase. A phase without tasks never matches and
    // appears only when the project ignores the terrain.
    return std::ranges::any_of(phase.tasks, [&](const Ref<ConstructionTask>& task) {
        return task && SharesSoil(task->activePlotTypes, soil);
    });
}

int ProjectPanel::ShowStages(const BuildingProject& project) {
    stageLabelsPool.HideAll();
    // Without a container the phases are not walked at all, so the predicted value is 0 as well.
    if (!stagesContainer) return 0;
    int predictedValue = 0;
    for (const Ref<ConstructionPhase> phase : project.phases) {
        if (!phase || !PhaseApplies(project, *phase)) continue;
        ProjectStage& row = stageLabelsPool.ShowNext(stageItem, *stagesContainer);
        // The row's fields are filled before Build, since a pooled row may still hold those of an
        // earlier project.
        row.phase = phase;
        row.stageDelay = 0;
        row.panel = this;
        row.isClickable = false;
        row.Build();
        // Numbered by the rows shown so far, this one included, and not by the place in the
        // project: if only the first and third phases apply, they read 1 and 2.
        if (row.stageNumber) row.stageNumber->SetText(std::to_string(stageLabelsPool.shown()));
        // A fraction is dropped from each phase's price before adding, not from the total.
        predictedValue += int(phase->price);
    }
    return predictedValue;
}

bool ProjectPanel::ShowRequiredVehicles() {
    reqTechLabelsPool.HideAll();
    // With nowhere to show the rows no vehicle is checked, so the needs count as met only when
    // there are none.
    if (!requiredTechnologiesContainer) return vehicleTypes.empty();
    bool all = true;
    for (const auto& [type, level] : vehicleTypes) {
        UIRequiredTechnology& row = reqTechLabelsPool.ShowNext(technologyItem, *requiredTechnologiesContainer);
        row.vehicleType = type;
        row.vehicleLevel = level;
        row.transform().SetLocalPosition(kZero);
        row.Build();
        // Read after Build. The loop does not stop at the first vehicle that is lacking, because
        // every requirement still needs its row.
        all = all && row.possess;
    }
    return all;
}

void ProjectPanel::ShowModel(const BuildingProject& project) {
    if (!modelViewer) return;
    // The viewer's camera is made ready before a model is placed in front of it.
    EnsureViewerCamera(*modelViewer, modelViewerCamera);
    // The previous model goes first, so that selecting another project does not leave two in the
    // viewer.
    if (lastDisplayedModel) lastDisplayedModel->Destroy();
    lastDisplayedModel = ShowFinishedModel(project, *modelViewer, kProjectPanelModelDepth);
}

void ProjectPanel::ShowProjectTexts(const BuildingProject& project, int predictedValue) {
    if (projectName) projectName->SetText(project.ShownName());
    if (projectShortDescription) projectShortDescription->SetText(project.ShownDescription());
    if (projectPredictedValueIcon) projectPredictedValueIcon->SetText(std::to_string(predictedValue));
}

void ProjectPanel::ShowProducts(const BuildingProject& project) {
    if (!requiredProductsContainer) return;
    // Inactive rows are included, or hidden ones would stay behind and mix with the new ones.
    for (const Ref<UIProjectProductItem> row :
         requiredProductsContainer->GetAllInChildren<UIProjectProductItem>(Inactive::Include))
        RemoveRow(row->object());
    for (const Mission::RequiredProducts& entry : project.deliveryProducts) {
        if (!entry.prod) continue;
        UIProjectProductItem& row = AddRow<UIProjectProductItem>(productItem, *requiredProductsContainer);
        // The product is set before ShowRequirement, which is given only the amount.
        row.product = entry.prod;
        row.ShowRequirement(entry.amount);
    }
}

} // namespace bw
