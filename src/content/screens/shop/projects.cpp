/*
 * Assembles the project choice and the lot details from one shared page layout. Each panel adds
 * its own component to the page root and sets the fields that only it has; WireProjectParts then
 * fills what both have in common through their ProjectPanel side. Rows for projects, stages,
 * vehicles and products go in as templates, whose builders pair a component with a layout from
 * projects_layout.cpp. The model is shown through a render texture, which the viewer's camera
 * draws and an image in the model box displays.
 */
#include "content/screens/kit/frames.h"
#include "content/screens/shop/model_picture.h"
#include "content/screens/shop/projects_layout.h"
#include "content/screens/shop/shop_screens.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/widget_rect.h"
#include "game/construction/catalogue/building_project.h"
#include "game/layers.h"
#include "game/ui/dealer/ui_required_technology.h"
#include "game/ui/widgets/ui_button.h"
#include "game/ui/projects/project_stage.h"
#include "game/ui/projects/ui_available_projects.h"
#include "game/ui/projects/ui_available_projects_tab.h"
#include "game/ui/projects/ui_lot_details.h"
#include "game/ui/projects/ui_lot_project_left_item.h"
#include "game/ui/projects/ui_project_product_item.h"
#include "game/ui/viewer/ui_model_viewer.h"

namespace bw::screens {
namespace {

using TabType = UIAvailableProjectsTab::AvailableProjectsTabType;

/// Pixels of the picture that the viewer's camera draws for the box; the box scales it.
constexpr int kModelPictureWidth = 960, kModelPictureHeight = 400;

void BuildProjectRow(Object& root) {
    auto& row = root.Add<UILotProjectLeftItem>();
    const ProjectRowParts parts = BuildProjectRowLayout(root);
    row.toggleButton = parts.toggle;
    row.projectIcon = parts.icon;
    row.projectName = parts.name;
    row.alreadyBuildIcon = parts.built;
    // The toggle reports being switched off as well as on. Only switching on counts as a choice,
    // so moving from one project to another clicks the new row and not the one left behind.
    parts.toggle->onValueChanged.authored.Add(&row, [&row](bool on) {
        if (on) row.Click();
    });
}

void BuildStageRow(Object& root) {
    auto& stage = root.Add<ProjectStage>();
    BuildStageRowLayout(root, stage.stageNumber, stage.stageName, stage.tasksList);
    // A task gets its component but no widgets, since the layout keeps the box for tasks hidden.
    stage.taskItem = Template("Task", [](Object& task) { task.Add<UIProjectStageTaskItem>(); });
}

void BuildNeedRow(Object& root) {
    auto& need = root.Add<UIRequiredTechnology>();
    UIButton& toDealer = BuildNeedRowLayout(root, need.icon, need.vehicleCategoryName);
    // The whole button serves as the store icon, so hiding that object takes the caption and the
    // click away together.
    need.storeIcon = toDealer.object();
    // The name matches the one that BuildDealerPageLayout gives its page object.
    toDealer.onClick.authored.Add(&need, [&need] { need.OpenDealer("Dealer"); });
    // A picture keeps its colours; one that the company lacks fades, beside the word that the dealer has it.
    need.possessColor = kWhite;
    need.notPossessColor = kWhite.WithAlpha(0.45f);
}

void BuildProductRow(Object& root) {
    auto& product = root.Add<UIProjectProductItem>();
    BuildProductRowLayout(root, product.productName, product.amount, product.price);
}

// Puts the tab component on the toggle's own object and gives it the page to go with that toggle.
// The type tells the three tabs apart, so it must agree with the content passed in: the vehicles
// page goes with TECHNOLOGY.
void AddTab(const ProjectTabParts& parts, TabType type) {
    auto& tab = parts.toggle->object().Add<UIAvailableProjectsTab>();
    tab.type = type;
    tab.toggle = parts.toggle;
    tab.panel = parts.content;
}

/// What both panels show of a project, wired to either.
void WireProjectParts(const ProjectsPageParts& parts, ProjectPanel& panel) {
    // Templates and containers go in pairs: stage rows belong in the stages page, need rows in the
    // vehicles page and product rows in the products page.
    panel.stageItem = Template("StageRow", BuildStageRow);
    panel.technologyItem = Template("NeedRow", BuildNeedRow);
    panel.productItem = Template("ProductRow", BuildProductRow);
    panel.lotName = parts.lotName;
    panel.lotSize = parts.lotSize;
    panel.projectName = parts.projectName;
    panel.projectShortDescription = parts.projectDescription;
    panel.projectPredictedValueIcon = parts.predictedValue;
    panel.requiredTechnologiesContainer = parts.vehicles.content;
    panel.stagesContainer = parts.stages.content;
    panel.requiredProductsContainer = parts.products.content;
    AddTab(parts.vehicles, TabType::TECHNOLOGY);
    AddTab(parts.stages, TabType::STAGE);
    AddTab(parts.products, TabType::PRODUCT);

    // One texture links both ends, so it is made before either: the image below shows it and the
    // camera template draws into it. At 960 by 400 its aspect is 2.4, and with a model box 200
    // high it has two pixels for each unit of height. Each call makes a new texture, so the two
    // panels do not draw over each other's picture.
    const TexturePtr picture = Texture::RenderTarget(kModelPictureWidth, kModelPictureHeight);
    auto& shown = parts.modelBox->object().Child("Picture").Add<TextureImage>();
    shown.texture = picture;
    // Stretched from corner to corner, the picture follows the size of the model box.
    shown.rect().Span(anchor::kBottomLeft, anchor::kTopRight);
    panel.modelViewer = parts.modelBox->object().Add<UIModelViewer>();
    panel.modelViewer->modelDisplay = parts.modelBox;
    // The panel receives a template here and not a finished camera.
    panel.modelViewerCamera = ModelPictureCamera("ModelViewerCamera", picture);
}

} // namespace

UIAvailableProjects& BuildProjects(Object& canvas, Ref<BuildingProjectsList> projects) {
    const ProjectsPageParts parts = BuildProjectsPageLayout(canvas);
    auto& panel = parts.root->Add<UIAvailableProjects>();
    panel.buildProjectsList = projects;
    panel.projectItem = Template("ProjectRow", BuildProjectRow);
    panel.projectsListContainer = parts.projects;
    panel.buildButton = parts.build;
    WireProjectParts(parts, panel);
    GoesBack(*parts.back);
    return panel;
}

UILotDetails& BuildLotDetails(Object& canvas) {
    const ProjectsPageParts parts = BuildProjectsPageLayout(canvas, "LotDetails", "LOT_DETAILS", "SELL_LOT");
    // The lot carries its project already: there is nothing to choose and nothing to start.
    parts.projectsList->SetActive(false);
    auto& panel = parts.root->Add<UILotDetails>();
    // The layout has one main action button; here it carries the SELL_LOT caption passed above, so
    // it becomes the sell button.
    panel.sellButton = parts.build;
    WireProjectParts(parts, panel);
    GoesBack(*parts.back);
    return panel;
}

} // namespace bw::screens
