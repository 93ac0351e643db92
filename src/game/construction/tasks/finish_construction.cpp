/*
 * Closes a construction by waiting for its area to clear and then swapping the building's working
 * meshes for the final one. Trigger events keep two sets, of vehicles and of products inside, and
 * a timed routine checks them as well, because not everything that goes away sends an exit. Init
 * starts the checks, and Finish starts the swap.
 */
#include "game/construction/tasks/finish_construction.h"

#include "game/construction/building/building.h"
#include "game/ground/pit/building_ground.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/loose/dragable_product.h"
#include "game/vehicles/tools/tool.h"
#include "game/vehicles/vehicle.h"

namespace bw {

namespace {

constexpr float kCheckInterval = 0.1f; ///< Seconds between looks at the area.
constexpr int kChecksPerCleanUp = 11;  ///< Every so many looks, what cannot leave is forgotten.

} // namespace

void FinishConstruction::OnCreate() {
    if (finalMesh) finalMesh->SetActive(false);
}

void FinishConstruction::Init() {
    build = GetInParents<Building>(Inactive::Include);
    inited = true;
    if (!monotask) FindOwners();
    reportState_ = true;
    RemoveAllProducts();
    QLNotifications2::Instance().SendNotification(NotificationTypes::END_BUILDING_REMOVE_VEHICLE);
    StartRoutine("CheckForProgress", CheckForProgress());
}

// A piece with a plotObj is not destroyed, but the set is emptied all the same, so it no longer
// counts as inside.
void FinishConstruction::RemoveAllProducts() {
    for (const Ref<DragableProduct> product : products_.Owners())
        if (!product->plotObj) product->object().Destroy();
    products_.Clear();
}

void FinishConstruction::OnTriggerEnter(Collider& other) {
    vehicles_.Enter(other);
    products_.Enter(other);
    const bool inTheWay = other.GetInParents<Vehicle>() || other.GetInParents<DragableProduct>();
    if (inTheWay && reportState_ && !vehicles_.empty() && !products_.empty()) JobProgress(0);
}

void FinishConstruction::OnTriggerExit(Collider& other) {
    // Beds and forks move colliders to other owners: the exit takes away what that collider brought.
    const bool left = static_cast<bool>(vehicles_.Exit(other)) | static_cast<bool>(products_.Exit(other));
    if (left && reportState_ && IsClear()) JobProgress(1);
}

void FinishConstruction::DropWhatCannotLeave() {
    // A vehicle destroyed or switched off inside sends no exit, nor does a tool that was let go of there.
    vehicles_.DropStaleOrMoved();
    products_.DropStale();
    // A tool without a connection no longer counts as part of a vehicle in the area.
    vehicles_.DropIf([](Collider& collider, Vehicle&) {
        const Ref<Tool> tool = collider.GetInParents<Tool>(Inactive::Include);
        return tool && !tool->connected;
    });
}

// Needed beside the exit event: an area that is empty from the start sends none. It ends after its
// first report of a clear area.
Routine FinishConstruction::CheckForProgress() {
    int checks = 0;
    co_await Seconds(kCheckInterval);
    for (;;) {
        // Eleven looks at 0.1 seconds make a clean-up about every 1.1 seconds. It runs before the
        // test below, so its result counts in the same look.
        if (++checks == kChecksPerCleanUp) {
            DropWhatCannotLeave();
            checks = 0;
        }
        if (IsClear()) {
            JobProgress(1);
            co_return;
        }
        co_await Seconds(kCheckInterval);
    }
}

// Leads the player to the first vehicle still inside, and to the usual target once there is none.
Ref<Transform> FinishConstruction::GetQuestTarget() {
    for (const Ref<Vehicle> vehicle : vehicles_.Owners()) return vehicle->transform();
    return BuildingTask::GetQuestTarget();
}

void FinishConstruction::Finish(bool /*skipped*/) { StartRoutine("FinishRoutine", FinishRoutine()); }

void FinishConstruction::ResetTask(Ref<Building> /*building*/) {
    if (finalMesh) finalMesh->SetActive(false);
}

Routine FinishConstruction::FinishRoutine() {
    // The wait comes before the test, so at least one interval passes before the meshes are
    // swapped.
    do co_await Seconds(kCheckInterval);
    while (countV > 0 && countP > 0);
    for (const Ref<Object> part : buildingMesh)
        if (part) part->SetActive(false);
    if (digingGround) digingGround->ResetTask(nullptr);
    if (finalMesh) finalMesh->SetActive(true);
}

} // namespace bw
