/*
 * Moves the building's steps along as work and deliveries report their progress. JobProgress takes
 * reports from the current step's task only, DeliveryProgress those of any delivery step, even one
 * whose turn has not come. Either way the step change starts once the current step has its
 * required share, except for a dig, which then only sends reminders until ScoopEmpty ends it. A
 * delivery step can also be reopened when its share falls, which takes it out of the finished list
 * unless the queue has passed it.
 */
#include "game/construction/building/building.h"

#include "game/construction/building/delivery_zone.h"
#include "game/construction/sites/on_map_area.h"
#include "game/ground/pit/building_ground.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace bw {

namespace {

constexpr float kReminderInterval = 30;   ///< Seconds between reminders to empty a full bucket.
constexpr float kDigDoneForReminder = 0.9999f;
constexpr float kDigDoneForScoop = 0.999f; ///< Emptying the bucket ends the dig from here on.

constexpr int kKeepDiggingPage = 15; ///< The tutorial's page on a bucket emptied before the pit is done.

} // namespace

bool Building::IsDigging() const { return currentTask && ground && currentTask->task == ground.get(); }

// The percent is measured against the step's own requirement: 0.45 of a required 0.9 is stored as
// 0.5 done.
void Building::JobProgress(float percent, Ref<BuildingTask> bt) {
    if (!currentTask || !bt || currentTask->task != bt) return;
    const float fraction = Clamp01(DivideOrZero(percent, currentTask->minRequiredPercent));
    SetCurrentTaskDonePercentage(fraction);
    // A dig ends with the bucket's last load, not by a skip.
    if (IsDigging()) EventsManager::DisableSkipp(area);
    else EventsManager::EnableSkipp(area);
    if (questField && area) area->TaskProgress(fraction);
    CallTaskEvent(*currentTask, fraction, false);
    if (percent < currentTask->minRequiredPercent) return;
    if (bt.As<BuildingGround>()) {
        // Reports may go on after the dig has reached its share, and the check keeps them from
        // starting a second reminder loop.
        if (!IsRoutineRunning("RemindToEmptyScoop")) StartRoutine("RemindToEmptyScoop", RemindToEmptyScoop());
    } else {
        StartStepChange(false);
    }
}

// Reminds at once and then at each interval. The loop ends by itself when the step changes or the
// share drops.
Routine Building::RemindToEmptyScoop() {
    while (currentTask && currentTask->task.As<BuildingGround>() && currentTaskDonePercentage() > kDigDoneForReminder) {
        QLNotifications2::Instance().SendNotification(NotificationTypes::EMPTY_SCOOP);
        co_await Seconds(kReminderInterval);
    }
}

void Building::ScoopEmpty() {
    if (!IsDigging()) return;
    // A share of 0.9995 is enough here, though the reminders need more than 0.9999.
    if (currentTaskDonePercentage() >= kDigDoneForScoop) {
        StartStepChange(false);
        return;
    }
    TutorialManager::TriggerTutorial(kKeepDiggingPage);
    // Each report from a dig turns the skip off in JobProgress, so it is available again only
    // until digging goes on.
    EventsManager::EnableSkipp(area);
}

Ref<MonoTask> Building::FindDelivery(Ref<ConstructionTask> ct) const {
    for (const Ref<MonoTask> slot : deliveryTasks)
        if (slot && slot->taskAsset == ct) return slot;
    return nullptr;
}

// Passed means neither current nor still queued. The cast only makes a Ref to compare with, and
// the slot is not changed.
bool Building::HasPassed(const MonoTask& slot) const {
    return currentTask != &slot && !Contains(tasks, Ref<MonoTask>(const_cast<MonoTask*>(&slot)));
}

void Building::DeliveryProgress(Ref<ConstructionTask> ct, Ref<Product> prod, float percent) {
    const Ref<MonoTask> slot = FindDelivery(ct);
    if (!slot) return;
    if (const ProductDeliveryTask* const zone = ZoneOf(*slot)) {
        const int index = zone->GetProductIndex(prod);
        if (HasIndex(zone->deliveredAmount, index)) products[prod] = zone->deliveredAmount[index];
    }
    const float share = Clamp01(percent);
    // Kept for steps that are not current too. LoadingRoutine reads it to set the done share of a
    // restored delivery step.
    deliveryShares_[slot] = share;
    if (questField && area && currentTask) area->TaskProgress(DivideOrZero(share, currentTask->minRequiredPercent));
    if (slot == currentTask) {
        SetCurrentTaskDonePercentage(share);
        CallTaskEvent(*slot, share, false);
    }
    // With a required share of 1, a report of 0.8 reopens the slot and a report of 1 ends it.
    // Ending clears IsActive, so a repeated 1 does nothing.
    if (share < slot->minRequiredPercent) UndoDelivery(ct, share);
    else if (slot->IsActive) EndDelivery(ct);
}

// While a saved building is being restored, loaded is still false, so a delivery that completes
// then is marked finished without starting a step change.
void Building::EndDelivery(Ref<ConstructionTask> ct) {
    const Ref<MonoTask> slot = FindDelivery(ct);
    if (!slot) return;
    slot->IsActive = false;
    slot->isCurrent = false;
    CallDeliveryEvent(ct, 1, true);
    // A passed slot stays in the list when it is reopened, so completing it again does not call
    // End a second time.
    if (AddUnique(finishedBuildTasks, slot)) slot->End(false);
    // Done ahead of its turn, the queue drops it unpaid when the turn comes.
    if (inited && loaded && currentTask && currentTask->taskAsset == ct) StartStepChange(false);
}

void Building::UndoDelivery(Ref<ConstructionTask> ct, float perc) {
    const Ref<MonoTask> slot = FindDelivery(ct);
    if (!slot) return;
    slot->IsActive = true;
    // A slot that the queue has passed is not the current step again, and its pieces stay where `ShowProducts` looks.
    if (!HasPassed(*slot)) {
        slot->isCurrent = true;
        RemoveFirst(finishedBuildTasks, slot);
    }
    CallDeliveryEvent(ct, perc, false);
}

// With sendEvents off, as during a restore, listeners hear nothing, but the area's percentage is
// still brought up to date.
void Building::CallTaskEvent(const MonoTask& slot, float progress, bool isFinished) {
    if (sendEvents && slot.taskAsset) {
        if (isFinished) EventsManager::ConstructionFinishFun(constructionID, true, slot.taskAsset);
        else EventsManager::ConstructionProgressFun(constructionID, Clamp01(progress), slot.taskAsset);
    }
    if (area) area->UpdatePercentage();
}

void Building::CallDeliveryEvent(Ref<ConstructionTask> ct, float progress, bool isFinished) const {
    if (!sendEvents) return;
    if (isFinished) Named::DeliveryTaskFinished.Run(constructionID, true, ct);
    else Named::DeliveryTaskProgress.Run(constructionID, Clamp01(progress), ct);
}

// Does not look at sendEvents: LoadingRoutine calls it to announce the restored step just before
// it turns the events back on.
void Building::SendTaskProgressEvent() {
    EventsManager::ConstructionProgressFun(constructionID, currentTaskDonePercentage(),
                                           currentTask ? currentTask->taskAsset : nullptr);
}

} // namespace bw
