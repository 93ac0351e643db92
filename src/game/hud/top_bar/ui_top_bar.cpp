/*
 * Draws the whole bar once each time it is enabled, then refreshes its parts as events arrive.
 * Step progress enters through UpdateText, from the progress event or a change of the tracked
 * site, and through UpdateContentStart when the bar is enabled; both pass it down the same chain
 * of helpers for percentage, fill, name, list and ring. The helpers share `actualTask`, the row of
 * the current step, and `lastCt`, the step that the list last followed. The percentage must be
 * written before FollowStepChange, which can replace that row with one that already holds the new
 * figure.
 */
#include "game/hud/top_bar/ui_top_bar.h"

#include "engine/animation/tween.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/hud/map/ui_map_events.h"
#include "game/hud/tracked_site.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/modal_window_ui.h"
#include "game/ui/widgets/ui_progress_circle.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>

namespace bw {

void UITopBarTask::OnFrame() {
    // The counter is a percentage and `taskCounter` is 100 by default, so 45 gives 0.45. A row at
    // zero never moves its ring.
    stageProgress = completedTaskCounter / taskCounter;
    if (stageProgress > 0 && progressCircle) progressCircle->Animate(stageProgress, stageDelay);
}

void UITopBar::OnEnable() {
    ListenToEvents();
    if (showTask) {
        const Ref<Building> building = TrackedBuilding();
        // A tracked site without a building takes neither branch: the step block stays as it was.
        if (!TrackedSite()) {
            if (circle) circle->SetActive(false);
            if (modalWindowUI) modalWindowUI->object().SetActive(false);
        } else if (building) {
            UpdateContentStart(building->constructionID, building->currentTaskDonePercentage(),
                               CurrentStepOf(building));
        }
    }
    // Closed only after the step is drawn, since a new step rebuilds and shows a list that is
    // still open.
    if (tasksContainer) tasksContainer->SetActive(false);
    CoinUpdate();
    // The handler reads none of its arguments, so these placeholders just make it draw the level.
    HandleBuildingPhaseEvent(-1, false, nullptr);
}

void UITopBar::ListenToEvents() {
    ListenWhileEnabled(EventsManager::OnConstructionProgress, this, &UITopBar::UpdateText);
    // A named event is listened to only if it is found at this moment; the check is made again the
    // next time the bar is enabled.
    if (Named::ProjectInitialized.Find())
        ListenWhileEnabled(Named::ProjectInitialized(), this, &UITopBar::ConstructionStarted);
    if (Named::ProjectFinished.Find())
        ListenWhileEnabled(Named::ProjectFinished(), this, &UITopBar::ConstructionFinished);
    if (Named::ChangedCargoQuantity.Find())
        ListenWhileEnabled(Named::ChangedCargoQuantity(), this, &UITopBar::ChangecQuantity);
    ListenWhileEnabled(EventsManager::OnChangeVehicle, this, &UITopBar::VehicleChanged);
    ListenWhileEnabled(EventsManager::OnConstructionFinish, this, &UITopBar::HandleBuildingPhaseEvent);
    ListenWhileEnabled(UIMapEvents::OnTrackingProjectChange, this, &UITopBar::TrackingProjectChanged);
    ListenWhileEnabled(QLPaymentSystem::OnCoinChange, this, &UITopBar::CoinUpdate);
}

void UITopBar::CoinUpdate() {
    if (const Profile* profile = Profile::Current(); profile && coinsValue)
        coinsValue->SetText(std::to_string(profile->profileData.coins));
}

void UITopBar::HandleBuildingPhaseEvent(int /*building*/, bool /*state*/, Ref<ConstructionTask> /*task*/) {
    Profile* profile = Profile::Current();
    if (!profile) return;
    if (expFillSlider) expFillSlider->fillAmount = profile->GetLevelFill();
    if (expText) expText->SetText(std::to_string(profile->playerLevel()) + " lvl");
}

// Both cargo events end here and their arguments are ignored: the figure is read from the driven
// vehicle, so news of another one cannot show up in its place. Without a driven vehicle the last
// figure stays.
void UITopBar::CargoChanged() {
    const Ref<Vehicle> driven = DrivenVehicle();
    if (!driven || !cargoFillSlider) return;
    // Clamped before both uses, so a load of 1.2 shows a full bar and "100%".
    const float cargo = std::clamp(driven->GetCargoPercentage(), 0.0f, 1.0f);
    cargoFillSlider->fillAmount = cargo;
    if (cargoText) cargoText->SetText(PercentLabel(cargo));
}

void UITopBar::VehicleChanged(Vehicle& /*vehicle*/) { CargoChanged(); }
void UITopBar::ChangecQuantity(Vehicle& /*vehicle*/, float /*percent*/) { CargoChanged(); }

void UITopBar::ConstructionStarted(Ref<Plot> /*plot*/) {
    if (currentTaskContainer) currentTaskContainer->SetActive(true);
}

void UITopBar::ConstructionFinished(Ref<Plot> /*plot*/) {
    // Not final: the next progress shown brings the block back through ShowStepBlock.
    if (currentTaskContainer) currentTaskContainer->SetActive(false);
}

void UITopBar::TrackingProjectChanged(Ref<OnMapArea> area, bool refreshUI) {
    if (!refreshUI) return;
    if (currentTaskContainer) currentTaskContainer->SetActive(bool(area));
    // A site without a building still shows the container, but there is no step to write into it.
    if (!area || !area->building) return;
    const Ref<Building> building = area->building;
    if (const Ref<ConstructionTask> step = CurrentStepOf(building))
        UpdateText(building->constructionID, building->currentTaskDonePercentage(), step);
}

void UITopBar::UpdateText(int building, float f, Ref<ConstructionTask> task) {
    if (!showTask) return;
    ShowStepBlock();
    // The earlier figure decides how the fill moves. From 0.4 to 0.55 is a rise, so the tween just
    // started is stopped and the fill jumps; from 0.9 to 0, as when a new step begins, the tween
    // is left to run down.
    const float prev = ShowPercentage(f);
    StartFillTween(f);
    if (taskPercentageFill && f > prev) {
        StopRoutine("fill");
        taskPercentageFill->fillAmount = std::clamp(f, 0.0f, 1.0f);
    }
    NameStep(building, task, false);
    FollowStepChange(task);
    ShowRing(f);
}

// Does not look at `showTask`; OnEnable has checked it before calling. There is no comparison with
// an earlier figure here, so the answer of ShowPercentage is dropped.
void UITopBar::UpdateContentStart(int building, float f, Ref<ConstructionTask> task) {
    if (!activeAndEnabled()) return;
    ShowStepBlock();
    ShowPercentage(f);
    StartFillTween(f);
    if (taskPercentageFill) taskPercentageFill->fillAmount = std::clamp(f, 0.0f, 1.0f);
    // Without a step the name is written regardless, which blanks the one left from before.
    NameStep(building, task, !task);
    FollowStepChange(task);
    ShowRing(f);
}

void UITopBar::ShowStepBlock() {
    if (circle) circle->SetActive(true);
    if (modalWindowUI) modalWindowUI->object().SetActive(true);
    if (currentTaskContainer && !currentTaskContainer->activeSelf()) currentTaskContainer->SetActive(true);
}

// The row counts in percent and the callers in fractions: a row at 40 that is given 0.55 answers
// 0.4 and keeps 55. With no row the answer is 0, so UpdateText takes any positive figure for a
// rise.
float UITopBar::ShowPercentage(float f) {
    if (percentageText) percentageText->SetText(PercentLabel(f));
    if (!actualTask) return 0;
    const float prev = actualTask->completedTaskCounter / 100;
    actualTask->completedTaskCounter = f * 100;
    return prev;
}

void UITopBar::StartFillTween(float f) {
    if (!taskPercentageFill) return;
    if (mainProgressCircle) mainProgressCircle->Animate(f, 0);
    const Ref<Image> fill = taskPercentageFill;
    // The routine outlives this call, so it holds its own reference to the image and checks it at
    // each step.
    StartRoutine("fill", Tween({.from = fill->fillAmount, .to = f, .seconds = kFillSeconds}, [fill](float value) {
                     if (fill) fill->fillAmount = value;
                 }));
}

void UITopBar::NameStep(int building, Ref<ConstructionTask> task, bool always) {
    const Ref<ConstructionTask> trackedStep = CurrentStepOf(TrackedBuilding());
    // With -1 for the building, name and description both come from the tracked building's step,
    // and nothing changes if there is no such building.
    if (building == -1) {
        if (!TrackedBuilding()) return;
        if (taskName) taskName->SetText(trackedStep ? StepName(trackedStep) : StepName(task));
        DescribeStep(trackedStep);
        return;
    }
    // Progress repeats for the same step; when the name already shown matches, name and
    // description are left alone.
    if (!always && (!task || (taskName && taskName->text() == StepName(task)))) return;
    if (taskName) taskName->SetText(trackedStep ? StepName(trackedStep) : StepName(task));
    DescribeStep(task);
}

void UITopBar::DescribeStep(Ref<ConstructionTask> step) {
    if (!modalWindowUI || !step) return;
    modalWindowUI->headerText = StepName(step);
    modalWindowUI->descriptionText = StepDescription(step);
}

void UITopBar::FollowStepChange(Ref<ConstructionTask> task) {
    // The rows are rebuilt only when the step changes, not at each progress event. `lastCt`
    // survives disabling, so coming back to the same step rebuilds nothing.
    if (!task || task == lastCt) return;
    RestartTaskList();
    lastCt = task;
}

void UITopBar::ShowRing(float f) {
    if (!circle) return;
    const Ref<Building> building = TrackedBuilding();
    int number = 0;
    if (building && building->currentTask) {
        const auto at = std::ranges::find(building->allTasks, building->currentTask);
        // Counts from one over the whole queue, finished steps included: the third entry shows 3.
        // It stays 0 when there is no current step or the queue does not hold it.
        if (at != building->allTasks.end()) number = int(at - building->allTasks.begin()) + 1;
    }
    if (const auto text = circle->GetInChildren<Text>(Inactive::Include)) text->SetText(std::to_string(number));
    if (const auto image = circle->GetInChildren<Image>(Inactive::Include)) image->fillAmount = f;
}

} // namespace bw
