#include "game/hud/top_bar/ui_next_task.h"

#include "engine/platform/localization.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/hud/tracked_site.h"
#include "game/session/events/events_manager.h"

namespace bw {
namespace {

bool HasName(const Ref<ConstructionTask>& step) { return step && !step->taskName.empty(); }

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

void UINextTask::OnEnable() {
    ListenWhileEnabled(EventsManager::OnPrepareNextTask, this, &UINextTask::PrepareNextTask);
    ListenWhileEnabled(EventsManager::OnNextTask, this, &UINextTask::ShowNextTask);
}

void UINextTask::PrepareNextTask() {
    const Ref<OnMapArea> site = TrackedSite();
    preparedSite = site && site->building ? site : nullptr;
    if (!preparedSite) return;
    const Building& building = *preparedSite->building;
    if (!HasName(CurrentStepOf(preparedSite->building))) return;
    currentTask = building.currentTask;
    currentProfit = building.GetPrice() - building.GetPenalty();
}

void UINextTask::ShowNextTask() {
    if (!preparedSite) return;
    const Ref<Building> building = preparedSite->building;
    const Ref<ConstructionTask> next = CurrentStepOf(building);
    if (building && !building->finished && building->currentTask == currentTask) {
        // Another site changed its step; the tracked one is where it was.
        currentTask = nullptr;
        preparedSite = nullptr;
        return;
    }
    if (!building || building->finished) {
        if (taskText) taskText->SetText(Localization::Translate("Construction_complete"));
    } else if (HasName(next)) {
        std::string text = Localization::Translate("TASK_FINISHED");
        ReplaceAll(text, "<CURRENT_TASK>", currentTask ? StepName(currentTask->taskAsset) : "");
        ReplaceAll(text, "<NEXT_TASK>", StepName(next));
        if (taskText) taskText->SetText(text);
    }
    if (profit) profit->SetText(std::to_string(currentProfit));
    currentTask = nullptr;
    preparedSite = nullptr;
    if (content) {
        content->SetActive(true);
        content->SetSiblingIndex(content->parent() ? content->parent()->childCount() : 0);
    }
}

} // namespace bw
