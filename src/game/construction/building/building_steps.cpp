#include "game/construction/building/building.h"

#include "game/construction/building/delivery_zone.h"
#include "game/construction/sites/big_special_building_manager.h"
#include "game/construction/sites/on_map_area.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/ground/pit/building_ground.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"

namespace bw {

namespace {

constexpr int kPollsBetweenNotices = 31; ///< The player hears why the next step waits on every so many polls.
constexpr float kPollInterval = 1;       ///< Seconds.
constexpr float kStepFade = 1;           ///< Seconds of the fade that hides a step change.
constexpr float kFadeCovers = 0.95f;     ///< Seconds after which the screen is dark.

/// Saves from the session, so that a building that its finish has removed is saved without it.
Routine SaveAtEndOfFrame(Ref<GameController> session) {
    co_await EndOfFrame();
    if (session) session->SaveGame();
}

} // namespace

void Building::StartStepChange(bool skipped) { StartRoutine("NextTaskDelayed", NextTaskDelayed(skipped)); }

Routine Building::NextTaskDelayed(bool skipped) {
    if (nextTaskTriggered) co_return;
    nextTaskTriggered = true;
    const int serial = ++stepChangeSerial_;
    bool notify = true;
    int failures = 0;
    while (!CanStartNextTask(notify, skipped)) {
        notify = false;
        if (++failures == kPollsBetweenNotices) {
            notify = true;
            failures = 0;
        }
        co_await Seconds(kPollInterval);
    }
    const Ref<Ground> locked = CurrentWork().As<Ground>();
    if (locked) locked->tmpemporaryLock = true;
    EventsManager::FadeOutInScreen(kStepFade);
    EventsManager::PrepareNextTask();
    co_await Seconds(kFadeCovers);
    NextTask(skipped);
    EventsManager::NextTask();
    if (const Ref<GameController> session = GameController::Instance())
        session->StartRoutine(SaveAtEndOfFrame(session));
    co_await EndOfFrame();
    if (locked) locked->tmpemporaryLock = false;
    // A change that this one has started in its turn is still pending.
    if (serial == stepChangeSerial_) nextTaskTriggered = false;
}

bool Building::CanStartNextTask(bool sendNotification, bool skipp) {
    if (tasks.empty()) return true;
    while (!tasks.front() || !tasks.front()->IsActive) {
        const Ref<MonoTask> head = tasks.front();
        // A skip makes a delivery that was done ahead of time the next step.
        if (skipp && head && ZoneOf(*head) && !(currentTask && ZoneOf(*currentTask))) {
            head->IsActive = true;
            break;
        }
        tasks.pop_front();
        if (tasks.empty()) return true;
    }
    return tasks.front()->CanStart(sendNotification);
}

void Building::NextTask(bool skip) {
    if (finished || (loading && !loaded && inited)) return;
    if (currentTask) CloseCurrentStep(skip);
    SetCurrentTaskDonePercentage(0);
    if (const Ref<MonoTask> next = TakeNextSlot()) {
        currentTask = next;
        if (!OpenCurrentStep()) return;
    } else {
        // The queue has run out: the construction ends once, and no dropped slot becomes current.
        EndConstruction();
    }
    if (area) {
        area->AttachVehicleCounter();
        if (loaded) area->MoveVehiclesFromSite(0);
    }
}

Ref<MonoTask> Building::TakeNextSlot() {
    while (!tasks.empty()) {
        const Ref<MonoTask> slot = tasks.front();
        tasks.pop_front();
        if (slot && slot->IsActive) return slot;
    }
    return nullptr;
}

void Building::CloseCurrentStep(bool skipped) {
    MonoTask& slot = *currentTask;
    slot.addExp(1);
    slot.End(skipped);
    PayCurrentStep();
    slot.IsActive = false;
    CallTaskEvent(slot, 1, true);
    AddUnique(finishedBuildTasks, currentTask);
}

bool Building::OpenCurrentStep() {
    MonoTask& slot = *currentTask;
    const bool isDelivery = ZoneOf(slot) != nullptr;
    if (!isDelivery && loaded && inited) HideAllProducts();
    // A step is priced by the phase that queued it, whatever phases came before.
    const int entry = CurrentEntry();
    if (HasIndex(queuedPhases_, entry)) currentPhase = queuedPhases_[entry];
    slot.Init(true);
    slot.SetQuestTarget();
    if (isDelivery) {
        const float* share = deliveryShares_.Find(currentTask);
        SetCurrentTaskDonePercentage(Contains(finishedBuildTasks, currentTask) ? 1.0f : share ? *share : 0.0f);
        if (currentTaskDonePercentage() == 1) {
            nextTaskTriggered = false;
            StartStepChange(false);
            return false;
        }
    }
    AnnounceCurrentStep();
    return true;
}

void Building::AnnounceCurrentStep() {
    MonoTask& slot = *currentTask;
    EventsManager::EnableSkipp(area);
    if (questField && slot.task) slot.task->AddRequiredProducts();
    if (area) {
        ShowContainerIfNeeded();
        area->questTarget = slot.questTarget;
    }
    CallTaskEvent(slot, currentTaskDonePercentage(), false);
    CheckTutorial();
}

void Building::ShowContainerIfNeeded() {
    // The rubble container stands by through the steps that leave dirt to take away: the pit and the rolling.
    const Ref<BuildingTask> work = CurrentWork();
    if (work.As<BuildingGround>() || work.As<RollingGround>()) area->SpawnContener();
    else area->DespawnContener();
}

void Building::EndConstruction() {
    // A part of a landmark ends alone while the others still run; the last one ends the landmark.
    if (sb && sb->sbm && !sb->sbm->EndPart(*this)) return;
    if (questField) CallQuestFinishedEvent();
    else CallFinishedEvent();
}

} // namespace bw
