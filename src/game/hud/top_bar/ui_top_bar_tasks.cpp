// The top bar's list of the steps that remain, opened from the step block.
#include "game/hud/top_bar/ui_top_bar.h"

#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/tasks/mono_task.h"
#include "game/hud/tracked_site.h"
#include "game/ui/frame/modal_window_ui.h"
#include "game/ui/widgets/ui_progress_circle.h"

namespace bw {

// Builds the rows anew at each call. Without a tracked building or a list to fill it returns
// before touching anything, so the old rows stay.
void UITopBar::OpenTaskList() {
    const Ref<Building> building = TrackedBuilding();
    if (!building || !tasksList) return;
    // Let go before the rows are destroyed, since it may point to one of them. It stays empty if
    // no slot is current.
    actualTask = nullptr;
    for (const Ref<UITopBarTask> row : tasksList->GetAllInChildren<UITopBarTask>(Inactive::Include))
        if (row) row->object().Destroy();

    bool listing = false, currentFound = false;
    int number = 0;
    for (const Ref<MonoTask>& slot : building->allTasks) {
        // Counted before any slot is skipped, so finished and empty ones keep their numbers: with
        // five slots and the third current, the rows read 3, 4 and 5.
        ++number;
        const bool isCurrent = slot && slot->isCurrent;
        listing = isCurrent || listing;
        if (!listing || !slot) continue;
        const Ref<ConstructionTask> step = slot->taskAsset;
        Object& made = taskPrefab.Instantiate(*tasksList);
        made.transform().SetLocalPosition({});
        made.transform().SetLocalScale(kOne);
        const Ref<UITopBarTask> row = made.Get<UITopBarTask>();
        if (!row) continue;
        if (row->stageName) row->stageName->SetText(StepName(step));
        if (row->stageNumber) row->stageNumber->SetText(std::to_string(number));
        if (row->modalWindowUI) {
            row->modalWindowUI->headerText = StepName(step);
            row->modalWindowUI->descriptionText = StepDescription(step);
        }
        // Only the first slot marked current drives the rings; a second one would be listed as a
        // plain row.
        if (isCurrent && !currentFound) {
            currentFound = true;
            if (mainCircleNumber) mainCircleNumber->SetText(std::to_string(number));
            if (mainProgressCircle) mainProgressCircle->Animate(building->currentTaskDonePercentage(), 0);
            actualTask = row;
            // From a fraction to the row's percent: 0.45 becomes 45.
            row->completedTaskCounter = building->currentTaskDonePercentage() * 100;
        }
    }
    if (tasksContainer) tasksContainer->SetActive(true);
}

void UITopBar::CloseTaskList() {
    if (tasksContainer) tasksContainer->SetActive(false);
}

void UITopBar::OpenCloseTasksList() {
    if (tasksContainer && tasksContainer->activeSelf()) CloseTaskList();
    else OpenTaskList();
}

// Called when the step changes: an open list is rebuilt around the new step, a closed one stays
// closed and is filled when the player opens it.
void UITopBar::RestartTaskList() {
    if (tasksContainer && tasksContainer->activeSelf()) OpenTaskList();
    else CloseTaskList();
}

} // namespace bw
