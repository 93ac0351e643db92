/*
 * Drives one step of a building template by forwarding to the task found beneath the slot.
 * Creation finds that task and hides the objects that wait for the step; `Init` then starts it,
 * and `End`, `Reset` and `Preview` pass on to it later. The slot also works without a task: it
 * still tracks whether it is current, and still switches its additional objects. `build` has to be
 * set before `Init`, because the task receives it there.
 */
#include "game/construction/tasks/mono_task.h"

#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/sites/vehicle_counter.h"
#include "game/construction/tasks/building_task.h"
#include "game/ground/ground.h"
#include "game/ground/pit/building_ground.h"
#include "game/vehicles/vehicle.h"

namespace bw {

void MonoTask::OnCreate() {
    // Appended rather than assigned, so entries that were put in the list before creation stay.
    additionalStuffList.insert(additionalStuffList.end(), additionalStuff.begin(), additionalStuff.end());
    task = FindTask();
    HideObjectsUntilStart();
}

void MonoTask::OnEnable() {
    if (!task) task = FindTask();
}

void MonoTask::OnStart() {
    if (!task) task = FindTask();
    // If `Init` ran before this, `isCurrent` is set and the running task is not switched off
    // again.
    if (task && disableTaskOnStart && !isCurrent) task->SetEnabled(false);
    SetQuestTarget();
}

// Inactive objects are searched too, since `Init` may have to switch the task's object on.
Ref<BuildingTask> MonoTask::FindTask() const { return GetInChildren<BuildingTask>(Inactive::Include); }

void MonoTask::Init(bool additionalObjects) {
    MoveVehiclesOff();
    if (!task) task = FindTask();
    // The task starts once in the template's life; a later call only clears the area and switches the objects.
    if (!inited) {
        // Without a task `inited` stays false, so the next call looks for one again.
        isCurrent = true;
        if (task) {
            inited = true;
            if (!task->object().activeInHierarchy()) task->object().SetActive(true);
            task->SetEnabled(true);
            // Handed over before the task's own `Init`, which may read it: a delivery looks up its
            // site through it.
            task->build = build;
            task->Init();
        }
    }
    if (additionalObjects) SwitchObjectsForStart();
}

void MonoTask::MoveVehiclesOff() {
    if (!resetVehiclesOnInit || !build || !build->area || !vCounter) return;
    // Refreshed first, because the loop below relies on the counter's list.
    vCounter->RefreshCollisions();
    if (!build->area->vsp) return;
    for (const Ref<Vehicle> vehicle : vCounter->vehicles.Alive())
        if (!vehicle->isStationary) build->area->MoveVehicleOff(*vehicle);
}

void MonoTask::End(bool skipped) {
    isCurrent = false;
    if (task) task->Finish(skipped);
    if (resetGroundOnFinish && build && build->ground) build->ground->FlatenDiggableSurface();
    if (disableAfterCompletion && task) task->object().SetActive(false);
    for (const AdditionalStuff& stuff : additionalStuffList) {
        if (!stuff.additionalObject) continue;
        // With both end flags set, the object ends up shown, as the second switch wins.
        if (stuff.disableOnEnd) stuff.additionalObject->SetActive(false);
        if (stuff.enableOnEnd) stuff.additionalObject->SetActive(true);
    }
}

// Leaves `inited` alone: once the task has started, a later `Init` does not start it again.
void MonoTask::Reset() {
    isCurrent = true;
    if (!task) return;
    task->SetEnabled(true);
    task->ResetTask(build);
    HideObjectsUntilStart();
}

// Sets neither `isCurrent` nor `inited`, so the real start still runs in full afterwards.
void MonoTask::Preview() {
    if (task) task->Preview();
    SwitchObjectsForStart();
}

Ref<Transform> MonoTask::SetQuestTarget() {
    // A slot without a task, such as the dirt haul's, points at its building.
    if (task) questTarget = task->GetQuestTarget();
    else if (build) questTarget = build->transform();
    return questTarget;
}

void MonoTask::LoadVariables(const PlotData& record) {
    if (task) task->LoadVariables(record);
}

void MonoTask::PrepareToPreview() {
    if (task) task->PrepareToPreview();
}

bool MonoTask::CanStart(bool sendNotification) { return !task || task->CanStart(sendNotification); }

void MonoTask::SwitchObjectsForStart() {
    for (const AdditionalStuff& stuff : additionalStuffList) {
        if (!stuff.additionalObject) continue;
        if (stuff.disableOnStart) stuff.additionalObject->SetActive(false);
        if (stuff.enableOnStart) stuff.additionalObject->SetActive(true);
    }
}

void MonoTask::HideObjectsUntilStart() {
    for (const AdditionalStuff& stuff : additionalStuffList)
        if (stuff.additionalObject && stuff.enableOnStart) stuff.additionalObject->SetActive(false);
}

// Asks for a `Ground`, so a different kind of task under the slot is not picked up.
Ref<BuildingTask> GroundMonoTask::FindTask() const { return GetInChildren<Ground>(); }

void GroundMonoTask::Init(bool additionalObjects) {
    if (!task) task = FindTask();
    if (const Ref<Ground> ground = task.As<Ground>()) {
        // Both are set ahead of the base call, because that call runs the task's own `Init`.
        ground->SetEnabled(true);
        ground->initGround = true;
    }
    MonoTask::Init(additionalObjects);
}

} // namespace bw
