/*
 * Shows the summary when a project is finished, and leads from it to the details page, to the view
 * of the real building and back to play. ProjectFinished undoes what an earlier summary left open,
 * works out the site's project, and fills in titles, pay, experience, figures and model. The
 * building view borrows the game camera: HoldGameCamera has to fetch it first, ViewBuilding saves
 * its orbit distances, and BackFromView puts them back. `backAvailable` tells whether there is a
 * view to undo.
 */
#include "game/ui/projects/summary/ui_notifications.h"

#include "engine/animation/tween.h"
#include "engine/platform/localization.h"
#include "engine/scene/resources.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/sprite.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/sites/plot.h"
#include "game/construction/sites/special_building.h"
#include "game/construction/tasks/mono_task.h"
#include "game/services/ads/ads_manager.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/rows.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/projects/ui_lot_details.h"
#include "game/ui/projects/summary/summary_figures.h"
#include "game/ui/viewer/model_on_show.h"
#include "game/ui/viewer/ui_model_viewer.h"
#include "game/ui/widgets/row_parts.h"
#include "game/ui/widgets/ui_text.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/vehicle.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr std::string_view kProjectIconFolder = "BuildingProjectIcons/";
constexpr std::string_view kBackgroundName = "Background";

void Show(Ref<Text> text, std::string_view value) {
    if (text) text->SetText(value);
}

/// A lot's project is its building's; a landmark names its own.
Ref<BuildingProject> ProjectOf(const OnMapArea& site) {
    // A landmark of parts ends with one of them, but its summary covers the whole landmark.
    if (dynamic_cast<const SpecialBuilding*>(&site) && site.project) return site.project;
    if (site.building && site.building->project) return site.building->project;
    return site.project;
}

/// The template whose steps the project's experience is counted from.
Template BuildingTemplateOf(const OnMapArea& site, const BuildingProject& project) {
    // A lot's template is returned as it stands, with no fallback to the project's. If it is
    // empty, CountExperience leaves the total at 0.
    if (const auto* lot = dynamic_cast<const Plot*>(&site)) return lot->buildingTemplate;
    return project.GetTemplate();
}

void BuildBuyButton(Ref<Button> button) {
    if (!button) return;
    if (const Ref<UIBuyButton> widget = button->Get<UIBuyButton>()) widget->Build();
}

} // namespace

void RestoreBackground(Ref<Button> button) {
    if (!button) return;
    if (const Ref<Object> background = button->object().Find(kBackgroundName))
        background->transform().SetLocalScale(kOne);
}

void UINotifications::OnEnable() {
    ListenWhileEnabled(EventsManager::OnProjectFinished, this, &UINotifications::ProjectFinished);
    ListenWhileEnabled(EventsManager::OnConstructionFinish, this, &UINotifications::HandleBuildingPhaseEvent);
    ListenWhileEnabled(QLPaymentSystem::OnCoinChange, this, &UINotifications::CoinUpdate);
    WireButtons();
    if (sellButton) sellButton->object().SetActive(false);
    // Only the content is hidden, not this component, because the listeners above work while it is
    // enabled and one of them opens the summary.
    if (content) content->SetActive(false);
}

void UINotifications::OnDisable() {
    if (modelViewer) RemoveModelOnShow(*modelViewer);
    // Dropped here so that the next ShowModel doesn't call Destroy through a reference from before
    // the panel was disabled.
    lastDisplayedModel = nullptr;
}

void UINotifications::WireButtons() {
    // Wiring happens on each enable, so the old handlers are cleared first; otherwise a button
    // would run its action once for every time the panel was enabled.
    const auto wire = [this](Ref<Button> button, void (UINotifications::*action)()) {
        if (!button) return;
        button->onClick.Clear();
        button->onClick.Add(this, action);
    };
    wire(detailsButton, &UINotifications::ShowDetails);
    wire(contiuneButton, &UINotifications::BackToGame);
    wire(contiuneButtonX, &UINotifications::BackToGame);
    wire(detailsBack, &UINotifications::BackToContent);
    wire(viewButton, &UINotifications::ViewBuilding);
    wire(backFromViewButton, &UINotifications::BackFromView);
}

void UINotifications::ProjectFinished(Ref<OnMapArea> area) {
    if (!area) return;
    // A summary that arrives while another is open replaces it, rows and building view alike.
    ClearProfitItem();
    // Has to come before the next ViewBuilding, which would otherwise save the distances of the
    // old building's view as if they were the game's own. Does nothing when the view is off.
    BackFromView();
    shownSite_ = area;
    if (const Ref<Plot> lot = area.As<Plot>()) plot = lot;
    else if (const Ref<SpecialBuilding> landmark = area.As<SpecialBuilding>()) plot2 = landmark;
    shownProject_ = ProjectOf(*area);
    // Holds the record while the raw pointer is passed around below. It may be null: the pay then
    // shows as an empty list with a total of 0, and the figures stay blank.
    const std::shared_ptr<BuildingStats> stats = area->stats();
    if (shownProject_) {
        const BuildingProject& project = *shownProject_;
        ShowTitles(project);
        // Sets `expTmp`, which both CountUp and ShowDetailsPage read, so it has to run before
        // them.
        CountExperience(*area, project);
        const long long pay = ShowPay(stats.get());
        CountUp(pay);
        FillInStats(stats.get());
        ShowDetailsPage(project, pay);
        HoldGameCamera();
        // For a lot, `plot` was set from this same area above, so it can be used without a check.
        if (area.As<Plot>() && sellPrice) sellPrice->SetText(std::to_string(plot->GetPrice(plot->owned)));
        ShowModel(project);
    }
    BuildBuyButton(sellButton);
    BuildBuyButton(detailsButton);
    if (content) content->SetActive(true);
    // Places the summary last but one among its siblings: with five children it gets index 3, and
    // one sibling stays after it.
    if (const Ref<Object> parent = object().parent()) object().SetSiblingIndex(parent->childCount() - 2);
    CoinUpdate();
    // The arguments are ignored; the call just brings the level bar and its text up to date.
    HandleBuildingPhaseEvent(0, true, nullptr);
}

void UINotifications::ShowTitles(const BuildingProject& project) {
    if (projectIcon) {
        // The small icon of the sheet, or else the picture of the building itself.
        const Ref<Sprite> small = Resources::Load<Sprite>(std::string(kProjectIconFolder) + project.smallIcon);
        projectIcon->sprite = small ? small : IconOf(project);
        // Without a picture the title takes its place.
        projectIcon->object().SetActive(projectIcon->sprite != nullptr);
    }
    Show(projectName, project.ShownName());
    Show(projectDescription, project.ShownDescription());
}

// Adds up the experience of the tasks found in the building's template, inactive ones included:
// steps of 10, 20 and 30 give 60. The total is reset before the template is checked, so a site
// without one shows 0 and not the sum of the site before.
void UINotifications::CountExperience(const OnMapArea& site, const BuildingProject& project) {
    phasesTmp = project.phases;
    phasesTmpFromTemplate.clear();
    expTmp = 0;
    const Template building = BuildingTemplateOf(site, project);
    if (!building) return;
    phasesTmpFromTemplate = building.Prototype().GetAllInChildren<MonoTask>(Inactive::Include);
    for (const Ref<MonoTask> task : phasesTmpFromTemplate) expTmp += float(task->exp);
}

// Adds pay rows without clearing old ones, which ProjectFinished has done by then through
// ClearProfitItem. A null record is treated as an empty one, so the note for an empty list
// appears.
long long UINotifications::ShowPay(const BuildingStats* stats) {
    const BuildingStats none;
    const BuildingStats& shown = stats ? *stats : none;
    if (emptyProfitList) emptyProfitList->SetActive(shown.tasksIncome.empty());
    if (profitContainer)
        for (const SummaryLine& line : PayLines(shown)) {
            UIProfitItem& row = AddRow<UIProfitItem>(profitItemTemplate, *profitContainer);
            Show(row.label, line.label);
            Show(row.value, line.value);
        }
    // Counted from the record and not from the rows, so the total is right even without a
    // container.
    return PayTotal(shown);
}

std::string UINotifications::ExperienceText(float experience) const {
    return fmt::format("{} {}", experience, Localization::Translate("EXP"));
}

// Both counters run side by side for the same time. Earlier ones are stopped first, or two tweens
// would write different numbers into the same box.
void UINotifications::CountUp(long long pay) {
    StopRoutine("CountUpPay");
    StopRoutine("CountUpExp");
    // Rounded down on the way: a value of 149.7 reads "149", so the box doesn't run ahead of the
    // count.
    StartRoutine("CountUpPay", Tween({.to = float(pay), .seconds = timeToTweenPriceAndExp}, [this](float value) {
                     Show(profitBox, std::to_string(static_cast<long long>(std::floor(value))));
                 }));
    StartRoutine("CountUpExp", Tween({.to = expTmp, .seconds = timeToTweenPriceAndExp}, [this](float value) {
                     Show(expBox, ExperienceText(std::floor(value)));
                 }));
}

// The details page shows the final numbers at once, while the main page is still counting up to
// them.
void UINotifications::ShowDetailsPage(const BuildingProject& project, long long pay) {
    Show(profitBoxDetails, std::to_string(pay));
    Show(expBoxDetails, ExperienceText(expTmp));
    Show(projectNameDetails, fmt::format("{}: {}", project.ShownName(), Localization::Translate("MISSION_DETAILS")));
    if (projectIconDetails) {
        projectIconDetails->sprite = IconOf(project);
        projectIconDetails->object().SetActive(projectIconDetails->sprite != nullptr);
    }
}

void UINotifications::HoldGameCamera() {
    const Ref<GameController> session = GameController::Instance();
    // Replaced for each summary, by null when there is no session, so the later steps test
    // `camScript` before they touch the camera.
    camScript = session ? session->cameraController : nullptr;
    if (!camScript) return;
    tempTransCam = camScript->target;
    tempTransCamPosition = camScript->targetFixedPosition;
    // Puts the camera in follow mode while the summary is up; ViewBuilding switches it to the
    // orbit.
    camScript->mode = VehicleCameraController::Mode::SmoothFollow;
}

void UINotifications::ShowModel(const BuildingProject& project) {
    if (!modelViewer) return;
    EnsureViewerCamera(*modelViewer, modelViewerCamera);
    // The model of the previous summary goes first, or two buildings would stand in the viewer
    // together.
    if (lastDisplayedModel) lastDisplayedModel->Destroy();
    lastDisplayedModel = ShowFinishedModel(project, *modelViewer, kSummaryModelDepth);
    if (!lastDisplayedModel) return;
    // The view starts out turned the way the model is, whatever angle was left from the building
    // before.
    if (modelViewer->model && modelViewer->cameraTransform)
        modelViewer->cameraTransform->SetRotation(modelViewer->model->rotation());
    modelViewer->orbitSettings.distance = project.endMissionModelDistans;
}

void UINotifications::FillInStats(const BuildingStats* stats) {
    // Cleared before the record is checked, so a site without one doesn't show the figures of the
    // last site.
    ClearStatItem();
    if (!stats || !statsContainer) return;
    for (const SummaryLine& line : StatsLines(*stats)) {
        UIStatsItem& row = AddRow<UIStatsItem>(statsItemTemplate, *statsContainer);
        Show(row.label, line.label);
        Show(row.value, line.value);
    }
}

// Runs on each coin event and once when a summary opens, so the shown balance doesn't depend on a
// coin event having come.
void UINotifications::CoinUpdate() {
    if (const Profile* profile = Profile::Current()) Show(coinsValue, std::to_string(profile->profileData.coins));
}

void UINotifications::HandleBuildingPhaseEvent(int /*building*/, bool /*state*/, Ref<ConstructionTask> /*task*/) {
    Profile* profile = Profile::Current();
    if (!profile) return;
    if (expFillSlider) expFillSlider->fillAmount = profile->GetLevelFill();
    Show(expText, fmt::format("{} lvl", profile->playerLevel()));
}

void UINotifications::ShowDetails() {
    if (details) details->SetActive(true);
    // The button is hidden along with the content on the next line, so its background gets its
    // size back now and is whole when the page returns.
    RestoreBackground(detailsButton);
    if (content) content->SetActive(false);
}

void UINotifications::BackToContent() {
    if (content) content->SetActive(true);
    if (details) details->SetActive(false);
}

void UINotifications::HideContent() {
    if (content) content->SetActive(false);
}

// Hides the listed parts of the canvas and the summary, then lets the camera orbit the finished
// site. Without a held camera or a site it changes nothing, so the player isn't left in a
// half-open view.
void UINotifications::ViewBuilding() {
    if (!camScript || !shownSite_) return;
    camScript->OnChange();
    // Saved before the project's own distances overwrite them; BackFromView restores these three.
    prevDist = camScript->orbitSettings.distance;
    prevMaxDist = camScript->orbitSettings.maxDistance;
    prevMinDist = camScript->orbitSettings.minDistance;
    camScript->mode = VehicleCameraController::Mode::MouseOrbit;
    backAvailable = true;
    for (const Ref<Object> part : canvasChildToHide)
        if (part) part->SetActive(false);
    if (backFromViewContainers) backFromViewContainers->SetActive(true);
    HideContent();
    RestoreBackground(viewButton);
    camPos = &shownSite_->GetViewTransform();
    // A site without a project is viewed with the distances that the camera already had.
    if (shownProject_) {
        camScript->orbitSettings.distance = shownProject_->orbitSettings.distance;
        camScript->orbitSettings.minDistance = shownProject_->orbitSettings.minDistance;
        camScript->orbitSettings.maxDistance = shownProject_->orbitSettings.maxDistance;
    }
    camScript->ChangeTarget(camPos);
}

void UINotifications::BackFromView() {
    // ProjectFinished calls this for every summary. Without the guard, a call with no view open
    // would write distances that were never saved, such as the initial 10, into the camera.
    if (!backAvailable) return;
    backAvailable = false;
    if (content) content->SetActive(true);
    if (backFromViewContainers) backFromViewContainers->SetActive(false);
    for (const Ref<Object> part : canvasChildToHide)
        if (part) part->SetActive(true);
    // The hidden parts are back by now, so the screen recovers even if there is no camera to
    // reset.
    if (!camScript) return;
    camScript->mode = VehicleCameraController::Mode::SmoothFollow;
    camScript->orbitSettings.distance = prevDist;
    camScript->orbitSettings.minDistance = prevMinDist;
    camScript->orbitSettings.maxDistance = prevMaxDist;
    const Ref<GameController> session = GameController::Instance();
    // The camera goes to the vehicle that is current now, not to the target noted when the summary
    // opened.
    if (session && session->currentVehicle) camScript->ChangeTarget(&session->currentVehicle->transform());
}

void UINotifications::BackToGame() {
    if (camScript) camScript->mode = VehicleCameraController::Mode::SmoothFollow;
    RestoreBackground(contiuneButton);
    // The model is destroyed and then both references to it are dropped, so neither the next
    // ShowModel nor the viewer is left holding a destroyed object.
    if (lastDisplayedModel) lastDisplayedModel->Destroy();
    lastDisplayedModel = nullptr;
    if (modelViewer) modelViewer->model = nullptr;
    HideContent();
    ClearProfitItem();
    ClearStatItem();
    // The advertisement comes last, when the summary is already closed and emptied, so a missing
    // manager or unit changes nothing else.
    if (const Ref<Quellor::AdsManager> ads = Quellor::AdsManager::Instance())
        if (const Ref<AdsUnit> unit = ads->GetAdUnitByName(kAdUnit)) ads->DisplayInterstitialAd(unit->unitId());
}

void UINotifications::SellPlot() {
    if (plot) SellPlotBack(*plot, plot->owned);
    HideContent();
}

void UINotifications::ClearProfitItem() {
    // Picks out the children that carry a UIProfitItem, inactive ones too, so anything else in the
    // container stays.
    if (profitContainer)
        for (const Ref<UIProfitItem> row : profitContainer->GetAllInChildren<UIProfitItem>(Inactive::Include))
            RemoveRow(row->object());
}

// The heading stays.
void UINotifications::ClearStatItem() {
    if (statsContainer) ClearRows(*statsContainer, 1);
}

Routine UINotifications::HideCoroutine() {
    co_await Seconds(notificationDisplayTime);
    HideContent();
}

void UINotifications::SetLayer(Ref<Object> target, Layer layer) {
    // Covers the whole tree below the target, not just the target itself; a null target is
    // ignored.
    if (target) target->SetLayerOfTree(layer);
}

} // namespace bw
