#include "game/hud/skipp_task.h"

#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/hud/map/ui_map_events.h"
#include "game/hud/tracked_site.h"
#include "game/session/events/events_manager.h"

namespace bw {

void SkippTask::OnCreate() {
    if (endButton) endButton->SetActive(bool(TrackedBuilding()));
}

void SkippTask::OnEnable() {
    ListenWhileEnabled(EventsManager::OnEnableSkipp, this, &SkippTask::EnableSkipp);
    ListenWhileEnabled(EventsManager::OnDisableSkipp, this, &SkippTask::DisableSkipp);
    ListenWhileEnabled(EventsManager::OnGameLoaded, this, &SkippTask::GameLoaded);
    ListenWhileEnabled(UIMapEvents::OnTrackingProjectChange, this, &SkippTask::ChangedTarget);
}

void SkippTask::OpenSkipTask() {
    const Ref<Building> building = TrackedBuilding();
    if (!building) return;
    currentProfit = building->GetPrice() - building->GetPenalty();
    if (profit) profit->SetText(std::to_string(currentProfit));
    if (skipTaskPanel) skipTaskPanel->SetActive(true);
}

void SkippTask::EndTask() {
    CloseSkipTask();
    if (const Ref<Building> building = TrackedBuilding()) building->SkipTask(false);
}

void SkippTask::ChangedTarget(Ref<OnMapArea> area, bool /*refreshUI*/) {
    if (endButton) endButton->SetActive(area && area->building && area->building->CanSkip(false));
}

void SkippTask::GameLoaded() { ChangedTarget(TrackedSite(), false); }

} // namespace bw
