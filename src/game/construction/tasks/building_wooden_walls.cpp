/*
 * Raises wall panels on the site and keeps vehicles clear of them at both ends of the step.
 * CanStart holds the step back while unwanted goods lie about, and Init moves vehicles off, shows
 * the panels and uses up the timber. Finish then switches on the end boxes and waits for them to
 * empty before the finished walls appear. The same occupant set serves the start trigger and the
 * end boxes in turn.
 */
#include "game/construction/tasks/building_wooden_walls.h"

#include "engine/physics/collider.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/on_map_area.h"
#include "game/ground/pit/building_ground.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/loose/dragable_product.h"
#include "game/machines/loose/snappable_object.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

/// Frames after which the finish no longer waits for an exit, once no vehicle is known to be inside.
constexpr int kFramesBeforeFinish = 10;

} // namespace

// All boxes go off first and the start trigger back on after, as it may be one of them. The end
// boxes wait for Finish.
void BuildingWoodenWalls::OnCreate() {
    for (const Ref<BoxCollider>& box : object().GetAll<BoxCollider>()) box->SetEnabled(false);
    if (startTrigger) startTrigger->SetEnabled(true);
}

void BuildingWoodenWalls::OnTriggerExit(Collider& other) {
    vehicles_.Exit(other);
    if (vehicles_.empty()) canFinish_ = true;
}

bool BuildingWoodenWalls::CanStart(bool sendNotification) {
    FindOwners();
    if (!build) return true;
    RefList<DragableProduct> stray = build->GetUnwantedProductsList();
    const OrderedMap<Ref<Product>, int> perProduct = build->GetUnwantedProductsDict();
    // The building's products are hidden on the first call alone, while the stray pieces are
    // switched on again at each call, so what blocks the step stays in sight.
    if (firstCall_) {
        build->HideAllProducts();
        firstCall_ = false;
    }
    for (const Ref<DragableProduct>& piece : stray)
        if (piece) piece->object().SetActive(true);
    // Empty references are dropped, or they would block the start.
    std::erase_if(stray, [](const Ref<DragableProduct>& piece) { return !piece || !piece->object().activeSelf(); });
    const Ref<GameController> session = GameController::Instance();
    // The player is told only about the construction currently selected. The answer itself does
    // not depend on this.
    const bool tracked = session && build->area && session->currentSelectedConsruction == build->area;
    if (sendNotification && tracked)
        for (const auto& [product, count] : perProduct)
            if (product && count > 0)
                QLNotifications2::Instance().SendNotification(NotificationTypes::WRONG_PRODUCTS_FOR_TASK,
                                                              {std::to_string(count), product->productName});
    return stray.empty();
}

void BuildingWoodenWalls::Init() {
    SnappableTarget::Init();
    if (foundation) foundation->SetActive(true);
    if (!diggingGround && build) diggingGround = build->ground;
    if (diggingGround) diggingGround->ResetTask(build);
    StartRoutine(InitRoutine());
    QLNotifications2::Instance().SendNotification(NotificationTypes::CARGO_TO_WALLS);
}

Routine BuildingWoodenWalls::InitRoutine() {
    co_await EndOfFrame();
    vehicles_.DropStaleOrMoved();
    for (const Ref<Vehicle>& vehicle : vehicles_.Owners()) {
        if (!build) break;
        if (build->area) build->area->DeliveVehicleFree(*vehicle, true);
        build->UnchangeLayers(vehicle);
    }
    // Shows the loose panels, meaning those with no target positions that are not snapped yet.
    for (const Ref<SnappableObject>& element : snappableObjects)
        if (element && element->targetPostions.empty() && !element->snappedTarget) element->object().SetActive(true);
    // A restored step has used up its material already.
    if (!loaded && build && build->loaded)
        for (const RequiredProducts& required : requiredProducts)
            build->DestroyResources(required.product, required.amount);
}

void BuildingWoodenWalls::Finish(bool /*skipped*/) {
    for (const Ref<BoxCollider>& box : endTrigger)
        if (box) box->SetEnabled(true);
    // An exit during the step may have set the flag already, and the set may still hold vehicles
    // from the start trigger. Both are cleared so that the wait concerns the end boxes.
    canFinish_ = false;
    vehicles_.Clear();
    finished = true;
    StartRoutine(FinishRoutine());
}

Routine BuildingWoodenWalls::FinishRoutine() {
    while (!canFinish_) {
        co_await EndOfFrame();
        // Holds the count before the increment. Starting from 0, it first exceeds 10 on the
        // twelfth frame, which gives the newly enabled boxes time to report who is inside. While a
        // vehicle remains, the wait goes on.
        const int waited = loopsCount_++;
        // A vehicle sold or switched off in the area sends no exit.
        vehicles_.DropStaleOrMoved();
        if (waited > kFramesBeforeFinish && vehicles_.empty()) break;
    }
    ClearAway();
    if (finishedObject) finishedObject->SetActive(true);
}

} // namespace bw
