/*
 * Adds up the dirt dug and the dirt dumped for one building, and reports their ratio as delivery
 * progress. Both totals grow through session events and can be restored from a save.
 */
#include "game/construction/tasks/dirt_delivery_mono_task.h"

#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/stores/dirt_factory.h"
#include "game/session/events/named_events.h"
#include "game/session/records/plot_data.h"

namespace bw {

void DirtDeliveryMonoTask::OnEnable() {
    build = GetInParents<Building>(Inactive::Include);
    // The events belong to the session's registry, which may wake after the site: listening through the names
    // follows whichever registry is there now.
    ListenWhileEnabled(Named::DirtDeliveredFrom(), this, &DirtDeliveryMonoTask::HandleDirtDelivery);
    ListenWhileEnabled(Named::DugAmountChange(), this, &DirtDeliveryMonoTask::HandleDirtAmountUpdate);
}

// Keeps a target that already is a dump. When none is found, the old target is returned, which may
// be empty.
Ref<Transform> DirtDeliveryMonoTask::SetQuestTarget() {
    if (questTarget && questTarget->object().Get<DirtFactory>()) return questTarget;
    if (const Ref<DirtFactory> dump = FindFirst<DirtFactory>()) questTarget = dump->transform();
    return questTarget;
}

void DirtDeliveryMonoTask::LoadVariables(const PlotData& record) {
    deliveredDirtAmount = record.amountOfDirtDelivered;
    currentAmountDug = record.amountOfDirtDug;
}

// The events reach every such step, so those of other buildings are ignored. The amount is an
// increment, not a total.
void DirtDeliveryMonoTask::HandleDirtAmountUpdate(int building, float amount) {
    if (!build || building != build->constructionID) return;
    currentAmountDug += amount;
    Report();
}

void DirtDeliveryMonoTask::HandleDirtDelivery(int building, float amount) {
    if (!build || building != build->constructionID) return;
    deliveredDirtAmount += amount;
    Report();
}

// Silent until something has been dug. With 40 dug and 30 delivered it reports 0.75, and digging
// 20 more lowers that to 0.5.
void DirtDeliveryMonoTask::Report() {
    if (currentAmountDug == 0 || !build) return;
    build->DeliveryProgress(taskAsset, product, GetProgress());
}

} // namespace bw
