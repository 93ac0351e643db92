#include "game/construction/sites/vehicle_counter.h"

#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

#include "engine/physics/collider.h"

namespace bw {

void VehicleCounter::OnCreate() {
    if (colliders.empty()) colliders = GetAllInChildren<BoxCollider>();
    if (overrideMask) return;
    if (const Ref<GameController> session = GameController::Instance()) vehiclesMask = session->vehiclesMask;
}

int VehicleCounter::count() {
    if (colliders.empty()) colliders = GetAllInChildren<BoxCollider>();
    // One box knows its vehicles; several only tell whether anything stands in any of them.
    if (vehicles.AnyAlive() && Count(colliders) <= 1) return vehicles.CountAlive();
    return CheckCollisions() ? 0 : 1;
}

bool VehicleCounter::CheckCollisions() const {
    const Ref<GameController> session = GameController::Instance();
    if (!session) return true;
    return std::ranges::none_of(colliders, [&](Ref<BoxCollider> box) { return box && session->CheckBox(box->transform()); });
}

void VehicleCounter::RefreshCollisions() {
    vehicles.Clear();
    allColliders.clear();
    const Ref<GameController> session = GameController::Instance();
    if (!session) return;
    for (const Ref<BoxCollider> box : colliders) {
        if (!box) continue;
        for (const Ref<Collider> found : session->OverlapBox(box->transform().TransformPoint(box->center()), box)) {
            allColliders.push_back(found);
            vehicles.Add(found->GetInParents<Vehicle>());
        }
    }
}

void VehicleCounter::OnTriggerEnter(Collider& other) {
    if (!vehiclesMask.Has(other.object().layer())) return;
    allColliders.push_back(other);
    vehicles.Add(other.GetInParents<Vehicle>());
}

void VehicleCounter::OnTriggerExit(Collider& other) {
    if (!vehiclesMask.Has(other.object().layer())) return;
    RemoveFirst(allColliders, Ref<Collider>(other));
    // The vehicle leaves with any one of its colliders; the box test still sees its body.
    vehicles.Remove(other.GetInParents<Vehicle>());
    // One that was destroyed inside sends no exit, and must not hold the site.
    RemoveEmpty(allColliders);
}

} // namespace bw
