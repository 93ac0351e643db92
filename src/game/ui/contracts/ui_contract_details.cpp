// The panel of a job on offer: what it asks, what it pays, and taking it.
#include "game/ui/contracts/ui_contract_details.h"

#include "engine/core/text.h"
#include "engine/platform/localization.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/sites/special_building.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/ui_map_events.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/projects/project_stage.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/widgets/ui_text.h"
#include "game/vehicles/vehicle.h"

#include <cmath>

namespace bw {
namespace {

constexpr std::string_view kTaskTerm = "CONSTRUCTION_TASK_";
constexpr int kSecondsPerMinute = 60;
constexpr int kJobTakenPage = 10; ///< The tutorial's page on the job just taken, which tells what comes next.

// Gives 0 without a session or a profile, so a project that asks for a higher level then stays
// locked.
int PlayerLevel() {
    const Ref<GameController> session = GameController::Instance();
    return session && session->currentProfile ? session->currentProfile->playerLevel() : 0;
}

// Unless the project ignores the terrain, a phase needs at least one task with a parcel type other
// than `None`. A phase without tasks therefore does not apply.
bool PhaseApplies(const BuildingProject& project, const ConstructionPhase& phase) {
    if (project.ignoreTerrainType) return true;
    return std::ranges::any_of(phase.tasks, [](Ref<ConstructionTask> task) {
        return task && task->activePlotTypes != PlotObject::ParcelType::None;
    });
}

// Counts the tasks of phases that do not apply as well, so this is an upper bound for the rows on
// show, not their exact number.
int TaskCount(const BuildingProject& project) {
    int count = 0;
    for (const Ref<ConstructionPhase> phase : project.phases)
        if (phase) count += Count(phase->tasks);
    return count;
}

void SetText(Ref<Text> text, std::string_view value) {
    if (text) text->SetText(value);
}


std::string MinutesText(float seconds) {
    // Rounds up, so that a started minute counts: 61 seconds give 2, and 0 or less gives 0.
    const int minutes = int(std::ceil(std::max(0.0f, seconds) / float(kSecondsPerMinute)));
    return std::to_string(minutes) + " min";
}

} // namespace

void UIContractDetails::OnEnable() {
    if (takeJobButton) {
        // The panel can be enabled more than once. Without clearing, the handlers would pile up
        // and one press would run `TakeJob` several times.
        takeJobButton->onClick.Clear();
        takeJobButton->onClick.Add(this, [this] { TakeJob(); });
    }
    QLAnalytics::Firebase_LogSelectContent("UI_Element", "contract_details");
    QLAnalytics::Firebase_LogViewList("contract_details");
}

// Filling.

void UIContractDetails::TakeSubject() {
    // The map hands over its icon, and a landmark's project. The site is always the icon's own, for both pipelines
    // share one project.
    if (const std::any* given = panelParams.Find("icon"))
        if (const auto* icon = std::any_cast<Ref<MapIconPoint>>(given)) {
            iconPoint = *icon;
            // Replaced even when the icon is null, so the site of an earlier job does not linger.
            // The kind of site then decides which pipeline `Build` takes.
            specBuilding = iconPoint ? iconPoint->Site() : nullptr;
            isOffer_ = bool(specBuilding.As<QuestArea>());
        }
    if (const std::any* given = panelParams.Find("project"))
        if (const auto* project = std::any_cast<Ref<BuildingProject>>(given)) buildingProject = *project;
    // Emptied so that a later `Build`, such as the one in `TakeJob`, keeps the current subject
    // instead of reading the handover again.
    panelParams = {};
}

void UIContractDetails::Build() {
    TakeSubject();
    const Ref<QuestArea> offer = specBuilding.As<QuestArea>();
    // A timed contract goes first, and its project comes from the site itself, not from the
    // handover. With neither an offer nor a project, the panel stays as it was.
    if (isOffer_ && offer) Build(*offer, iconPoint);
    else if (buildingProject) Build(buildingProject, iconPoint);
}

void UIContractDetails::Build(Ref<BuildingProject> project, Ref<MapIconPoint> icon) {
    if (!project) return;
    // Cleared so that a later `Build()` without new parameters shows this project again, even if
    // the icon's site is a timed contract.
    isOffer_ = false;
    buildingProject = project;
    iconPoint = icon;
    specBuilding = icon ? icon->Site() : nullptr;
    FillTasks(*project);
    const Ref<GameController> session = GameController::Instance();
    // The factor is applied as it stands, with no division by 100: 0.5 on phases worth 2000 gives
    // 1000.
    if (session)
        SetText(predictedValueText, FloatToText(session->environmentConfiguration.buildingCompletionBonusPercent *
                                                float(PhasesValue(*project))));
    SetText(timeText, "");
    if (timeLine) timeLine->SetActive(false);
    FillTexts(*project);
}

void UIContractDetails::Build(QuestArea& offer, Ref<MapIconPoint> icon) {
    // Returns before any field changes, so the panel keeps the job it showed before.
    if (!offer.currentProject) return;
    isOffer_ = true;
    buildingProject = offer.currentProject;
    iconPoint = icon;
    specBuilding = &offer;
    FillTasks(*buildingProject);
    SetText(predictedValueText, std::to_string(offer.GetRewardValue()));
    // A contract that already runs shows what is left of its time; one still on offer shows the
    // full allowance.
    SetText(timeText, MinutesText(offer.owned ? offer.GetTimeLeft() : offer.GetTimeAllowed()));
    if (timeLine) timeLine->SetActive(true);
    FillTexts(*buildingProject);
}

void UIContractDetails::FillTasks(const BuildingProject& project) {
    const int total = TaskCount(project);
    // The pool grows and never shrinks, so rows are reused from job to job: with 4 rows and 7
    // tasks, 3 are added. New rows stay hidden until they are filled below.
    while (Count(stageLabelsPool) < total && stageItemTemplate && stagesContainer) {
        Object& row = stageItemTemplate.Instantiate(stagesContainer);
        row.transform().SetLocalPosition({});
        row.transform().SetLocalScale(kOne);
        row.SetActive(false);
        // A template without the item component must end the loop: the pool would not grow, and
        // the condition would hold forever.
        if (const Ref<UIProjectStageTaskItem> item = row.Get<UIProjectStageTaskItem>()) stageLabelsPool.push_back(item);
        else break;
    }
    // Hides the rows of the previous job first, since a shorter one would leave its last rows
    // showing.
    for (const Ref<UIProjectStageTaskItem> item : stageLabelsPool)
        if (item) item->object().SetActive(false);

    int row = 0;
    for (int index = 0; index < Count(project.phases) && index < total; ++index) {
        const Ref<ConstructionPhase> phase = project.phases[index];
        if (!phase || !PhaseApplies(project, *phase)) continue;
        for (const Ref<ConstructionTask> task : phase->tasks) {
            // `row` runs on across phases, so the list has no gaps where a phase is skipped. The
            // bound matters when the pool could not be filled, as without a template or a
            // container.
            if (row >= Count(stageLabelsPool) || !task) break;
            UIProjectStageTaskItem& item = *stageLabelsPool[row++];
            item.object().SetActive(true);
            item.panel = Ref<UIPanel>(this);
            item.task = task;
            // The row names its task; a job not yet taken has no step to mark.
            if (item.label) item.label->SetText(Localization::TranslateName(kTaskTerm, task->taskName));
            for (const Ref<Object> marker : {item.nextTask, item.currentTask, item.doneTask})
                if (marker) marker->SetActive(false);
        }
    }
}

int UIContractDetails::PhasesValue(const BuildingProject& project) {
    const int total = TaskCount(project);
    int value = 0;
    for (int index = 0; index < Count(project.phases) && index < total; ++index) {
        const Ref<ConstructionPhase> phase = project.phases[index];
        // Each price loses its fraction before it is added: two phases at 10.9 give 20, not 21.
        if (phase && PhaseApplies(project, *phase)) value += int(phase->price);
    }
    return value;
}

// Call this after `specBuilding` and `buildingProject` are set: `CanTakeJob` reads both to decide
// on the button.
void UIContractDetails::FillTexts(const BuildingProject& project) {
    SetText(contractName, project.ShownName());
    SetText(contractDescription, project.ShownDescription());
    SetText(requiredLevel, std::to_string(project.requiredExp));
    if (picture) {
        picture->sprite = IconOf(project);
        // Without a sprite the picture is hidden, and it comes back when the next job has one.
        picture->object().SetActive(picture->sprite != nullptr);
    }
    // The tint tells about the level alone. The button may stay disabled under a white tint, when
    // the site or the project refuses the job.
    TintByLevel(PlayerLevel() >= project.requiredExp);
    if (takeJobButton) takeJobButton->SetInteractable(CanTakeJob());
}

void UIContractDetails::TintByLevel(bool levelMet) {
    const Color tint = levelMet ? white : red;
    for (const Ref<Image> image : expColors)
        if (image) image->color = tint;
    for (const Ref<UIText> text : UITexts)
        if (text) text->color = tint;
}

// The site is asked first, by its kind: a cast that does not fit gives null and skips its check. A
// level equal to the required one is enough, and without a project the answer is no.
bool UIContractDetails::CanTakeJob() const {
    if (const Ref<QuestArea> offer = specBuilding.As<QuestArea>(); offer && !offer->CanClaim()) return false;
    if (const Ref<SpecialBuilding> landmark = specBuilding.As<SpecialBuilding>(); landmark && !landmark->CanBuild())
        return false;
    return buildingProject && PlayerLevel() >= buildingProject->requiredExp && buildingProject->IsAvailable();
}

// Taking the job.

void UIContractDetails::TakeJob() {
    // The site is the icon's own: several sites may offer one project.
    if (!specBuilding && iconPoint) specBuilding = iconPoint->Site();
    if (!specBuilding) return;
    // Tracking moves to this site before the checks below, so it changes even when the job is then
    // not taken.
    MarkTrackedSite();
    const Ref<GameController> session = GameController::Instance();
    // The button's state dates from the last fill, so the conditions are checked again at the
    // moment of the press.
    if (!session || !session->currentProfile || !buildingProject || !CanTakeJob()) return;
    TutorialManager::TriggerTutorial(kJobTakenPage, true);
    specBuilding->Claim();
    // Runs after the claim so that the texts and the button follow the site's new state. The
    // handover is empty by now, so the subject stays the same.
    Build();
    if (iconPoint) iconPoint->Refresh();
    if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) screens->Back();
}

// Needs a site: `specBuilding` is used here without a check, which `TakeJob` makes before the
// call.
void UIContractDetails::MarkTrackedSite() {
    // Clears the lights on hidden icons too, or the site tracked before could still be lit when
    // its icon is shown again.
    for (const Ref<MapIconPoint> point : FindAll<MapIconPoint>(Inactive::Include)) {
        point->LightTaskMarker(false);
        point->LightTargetMarker(false);
    }
    if (const Ref<GameController> session = GameController::Instance()) session->SelectConstruction(specBuilding);
    UIMapEvents::GetInstance().ChangeTrackingProject(specBuilding, false);
    if (const Ref<Object> container = specBuilding->object().Find("IconContainer"))
        if (const Ref<MapIconPoint> own = container->GetInChildren<MapIconPoint>(Inactive::Include))
            own->LightTargetMarker(true);
    // The target of the building on the site comes before the site's own, which serves when there
    // is no building or it has no target.
    const Ref<Transform> target = specBuilding->building && specBuilding->building->questTarget
                                      ? specBuilding->building->questTarget
                                      : specBuilding->questTarget;
    if (!target) return;
    // A target that sits on a vehicle is marked there, because the vehicle may be away from the
    // site. Otherwise the site's own icon gets the task light.
    if (const Ref<Vehicle> vehicle = target->object().GetInParents<Vehicle>()) MapIconPoint::MarkVehicle(*vehicle);
    else if (const Ref<MapIconPoint> own = specBuilding->GetInChildren<MapIconPoint>(Inactive::Include))
        own->LightTaskMarker(true);
}

} // namespace bw
