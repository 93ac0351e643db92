#include "game/construction/stores/store_borders.h"

#include "game/machines/loose/dragable_product.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {

namespace {

/// What the yard takes note of: loose pieces, bought products and a kit's parts (which lie on the buildings' layer)
/// alike, and vehicles.
bool Watched(const Collider& collider) {
    const Ref<GameController> session = GameController::Instance();
    return session && (session->vehiclesMask.Has(collider.object().layer()) || collider.GetInParents<DragableObject>());
}

void MarkInYard(Ref<DragableObject> thing, bool inside) {
    if (const Ref<DragableProduct> piece = thing.As<DragableProduct>()) piece->isInStoreBorders = inside;
}

} // namespace

void StoreBorders::OnStart() {
    if (!rentalVehicle) return;
    for (const Ref<Collider> own : rentalVehicle->GetAllInChildren<Collider>(Inactive::Include))
        ignoreColliders_.Add(own);
    if (const Ref<GameController> session = GameController::Instance())
        AddUnique(session->rentalVehicles, rentalVehicle);
}

void StoreBorders::OnEnable() {
    if (const Ref<QlEventVehicle> changed = Named::ChangedVehicle.Find())
        ListenWhileEnabled(changed->ev, this, [this](Vehicle& vehicle) { VehicleChanged(vehicle); });
}

void StoreBorders::OnTriggerEnter(Collider& other) {
    if (!Watched(other) || ignoreColliders_.Contains(other)) return;
    if (!other.GetInParents<DragableObject>()) return;
    MarkInYard(inside_.Enter(other), true);
    if (rentalVehicle) rentalVehicle->isAvailable = true;
}

void StoreBorders::OnTriggerExit(Collider& other) {
    if (!Watched(other)) return;
    // The record, not the collider's present owner: a bed or forks may have taken it over.
    MarkInYard(inside_.Exit(other), false);
    if (inside_.empty() && rentalVehicle) rentalVehicle->isAvailable = false;
}

void StoreBorders::OnFrame() {
    const Ref<GameController> session = GameController::Instance();
    if (session && rentalVehicle && session->currentVehicle == rentalVehicle && !closed) SetClosed(true);
    // Destroyed or hidden things send no exit. Letting go of them leaves the vehicle as it is.
    const RefList<DragableObject> before = inside_.Owners();
    inside_.DropStale();
    for (const Ref<DragableObject> thing : before)
        if (!inside_.Holds(thing)) MarkInYard(thing, false);
}

void StoreBorders::VehicleChanged(Ref<Vehicle> newVehicle) {
    if (newVehicle && newVehicle == rentalVehicle) SetClosed(true);
    else if (closed) SetClosed(false);
}

void StoreBorders::SetClosed(bool value) {
    closed = value;
    for (const Ref<Collider> gate : enteranceColliders)
        if (gate) gate->SetEnabled(value);
}

} // namespace bw
