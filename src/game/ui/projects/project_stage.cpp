/*
 * Fills one phase row of a project together with the task rows nested in it. Build makes the task
 * rows afresh, counts the completed ones for the progress ring and wires the header, so the row's
 * fields have to be set before it runs. A click on the header flips the animator's flag, and while
 * the fold may be moving OnFrame turns the animated fraction into the container's height. Where
 * the lot has a building, each task row also picks one of three markers from the building's slots.
 */
#include "game/ui/projects/project_stage.h"

#include "engine/animation/animator.h"
#include "engine/platform/localization.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/widget_rect.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/plot.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ui/frame/rows.h"
#include "game/ui/widgets/ui_progress_circle.h"

namespace bw {
namespace {

/// Longer than any fold takes: the height follows the animation until then.
constexpr float kFoldSeconds = 10;

} // namespace

void ProjectStage::OnEnable() {
    // A stage starts folded each time it is enabled, whatever state it was left in.
    if (animator) animator->SetBool(expandedParam, false);
}

void ProjectStage::OnFrame() {
    // With an `animationValue` of 0.5 and a list 200 high, the container asks for 100.
    if (_animate && tasksContainer && tasksList)
        tasksContainer->SetPreferredHeight(animationValue * tasksList->height());
}

void ProjectStage::Build() {
    if (headerButton) {
        // Cleared first, or a second Build would make one click toggle the fold twice.
        headerButton->onClick.Clear();
        if (isClickable) headerButton->onClick.Add(this, &ProjectStage::ShowHide);
        headerButton->SetInteractable(isClickable);
    }
    if (headerTick) headerTick->SetActive(isClickable);
    int counted = 0, completed = 0;
    AddTaskRows(counted, completed);
    if (stageName && phase) stageName->SetText(Localization::TranslateName("PHASE_", phase->name));
    // Two completed tasks of eight give 0.25. A phase without rows gives 0 instead of a division
    // by zero, and the ring is then left alone.
    stageProgress = counted > 0 ? float(completed) / float(counted) : 0;
    if (stageProgress > 0 && progressCircle) progressCircle->Animate(stageProgress, stageDelay);
}

void ProjectStage::AddTaskRows(int& counted, int& completed) {
    if (!tasksList) return;
    // The old rows go before the phase is checked, so a stage without a phase ends up empty.
    ClearRows(tasksList->object());
    if (!phase) return;
    for (const Ref<ConstructionTask> task : phase->tasks) {
        if (!task) continue;
        UIProjectStageTaskItem& row = AddRow<UIProjectStageTaskItem>(taskItem, tasksList->object());
        row.task = task;
        row.panel = panel;
        row.plot = plot;
        row.Build();
        ++counted;
        if (task->IsCompleted()) ++completed;
    }
}

void ProjectStage::ShowHide() {
    _animate = true;
    // A click during an earlier wait restarts the ten seconds; otherwise the old timer could stop
    // the height in the middle of the new fold.
    StopRoutine("StopAnimation");
    StartRoutine("StopAnimation", StopAnimation());
    if (animator) animator->SetBool(expandedParam, !animator->GetBool(expandedParam));
}

Routine ProjectStage::StopAnimation() {
    co_await Seconds(kFoldSeconds);
    _animate = false;
}

void UIProjectStageTaskItem::Build() {
    if (!task) return;
    if (label) label->SetText(Localization::TranslateName("CONSTRUCTION_TASK_", task->taskName));
    if (!plot || !plot->building) return;
    // A task may be queued more than once; the last of its slots decides.
    for (const Ref<MonoTask> slot : plot->building->allTasks) {
        if (!slot || slot->taskAsset != task) continue;
        // A slot that is no longer active counts as done, even if it is still flagged as current.
        if (!slot->IsActive) ShowMarker(doneTask);
        else ShowMarker(slot->isCurrent ? currentTask : nextTask);
    }
}

void UIProjectStageTaskItem::ShowMarker(Ref<Object> marker) {
    for (const Ref<Object> each : {nextTask, currentTask, doneTask})
        if (each) each->SetActive(each == marker);
}

} // namespace bw
