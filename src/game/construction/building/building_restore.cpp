#include "game/construction/building/building.h"

#include "game/construction/building/delivery_zone.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/sites/plot.h"
#include "game/ground/pit/building_ground.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"

namespace bw {

void Building::LoadData(const PlotData& record) {
    if (loading) return;
    loaded = false;
    if (!area) area = GetInParents<OnMapArea>();
    loading = true;
    hasCraneBeenDelivered = record.craneDelivered;
    StartRoutine("LoadingRoutine", LoadingRoutine(std::make_shared<const PlotData>(record)));
}

Routine Building::LoadingRoutine(std::shared_ptr<const PlotData> record) {
    sendEvents = false;
    constructionID = record->constructionID;
    // A building started later must not take the id of this one.
    currID() = std::max(currID(), constructionID + 1);
    if (record->finishedBuilding) {
        if (const Ref<Plot> plot = area.As<Plot>()) plot->SpawnFinishedBuilding(false);
        co_return;
    }
    co_await Until([this] { return inited; });
    skipsUsed = std::uint8_t(std::clamp(record->skipsUsed, 0, 255));
    // The steps before the saved one are done again, one a frame, unpaid and unannounced.
    while (currentTask && !tasks.empty() && !IsSavedStep(*record)) {
        ReplayCurrentStep();
        co_await EndOfFrame();
    }
    RestoreCurrentStep(*record);
    RestoreStats(*record);
    EventsManager::EnableSkipp(area);
    if (area && CurrentWork()) ShowContainerIfNeeded();
    if (currentTask && ZoneOf(*currentTask)) {
        const float* share = deliveryShares_.Find(currentTask);
        SetCurrentTaskDonePercentage(share ? *share : 0);
        JobProgress(currentTaskDonePercentage(), currentTask->task);
    }
    if (currentTask) SendTaskProgressEvent();
    sendEvents = true;
    StartNavigationRefresh();
    // A landmark of several parts reports itself once all of them are back.
    if (sb) co_return;
    if (const Ref<GameController> session = GameController::Instance()) session->FinishedLoadingPlot(area);
}

bool Building::IsSavedStep(const PlotData& record) const {
    return finished ||
           (currentTask->taskAsset == record.currentTask && currentTask->queue == int(record.currentTaskQueue));
}

void Building::ReplayCurrentStep() {
    currentTask->Init(true);
    currentTask->End(false);
    currentTask->IsActive = false;
    AddUnique(finishedBuildTasks, currentTask);
    currentTask = tasks.front();
    tasks.pop_front();
    const int entry = CurrentEntry();
    if (HasIndex(queuedPhases_, entry)) currentPhase = queuedPhases_[entry];
}

void Building::RestoreCurrentStep(const PlotData& record) {
    // Whichever step runs, the pit knows how much has come out of it, which the dirt haul goes by.
    if (ground) ground->currentDugAmount = ground->lastDugAmount = record.amountOfDirtDug;
    if (!currentTask) {
        loaded = true;
        return;
    }
    for (const Ref<MonoTask> slot : deliveryTasks)
        if (slot) slot->LoadVariables(record);
    if (currentTask->task && !ZoneOf(*currentTask)) HideAllProducts();
    currentTask->Init(true);
    loaded = true;
    currentTask->LoadVariables(record);
}

void Building::RestoreStats(const PlotData& record) { stats = std::make_shared<BuildingStats>(record.stats); }

} // namespace bw
