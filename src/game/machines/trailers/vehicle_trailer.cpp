/*
 * Locks and releases vehicles on a transporter as a group. LockCargo goes through the vehicles
 * known to vc, pauses and parents those that Carries accepts, then switches the session to
 * mainVehicle and frees the trailer's body to move. UnlockCargo fixes the body again and detaches
 * the vehicles listed in vehiclesInCargo.
 */
#include "game/machines/trailers/vehicle_trailer.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/construction/sites/vehicle_counter.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kRollingTorque = 1; ///< Newton metres on one wheel, so that the loaded trailer does not stick.

} // namespace

void VehicleTrailer::OnStart() {
    // Gathered before any vehicle is parented here, so that the cargo's own colliders do not count
    // as the trailer's.
    if (selfColliders.empty()) selfColliders = GetAllInChildren<Collider>(Inactive::Include);
    vehiclesInCargo.clear();
}

// Empty contacts are left out of the share, which must exceed percentage: at 0.75, three of four
// wheels are too few, while five of six (0.83) are enough.
bool VehicleTrailer::Carries(const Vehicle& vehicle) const {
    const RefList<Collider> contacts = vehicle.GetWheelsContacts();
    int total = 0, onTrailer = 0;
    for (const Ref<Collider>& contact : contacts) {
        if (!contact) continue;
        ++total;
        if (Contains(selfColliders, contact)) ++onTrailer;
    }
    // A vehicle with no wheel on anything stands nowhere.
    return total > 0 && float(onTrailer) / float(total) > percentage;
}

void VehicleTrailer::LockCargo() {
    if (vc)
        for (const Ref<Vehicle>& vehicle : vc->vehicles.Alive()) {
            if (!Carries(*vehicle)) continue;
            AddUnique(vehiclesInCargo, vehicle);
            vehicle->isTransported = true;
            vehicle->PauseVehicle(true);
            if (vehicleContainer) vehicle->object().SetParent(vehicleContainer->object());
        }
    // Vehicles that vanished since an earlier lock would otherwise make an empty trailer look
    // loaded.
    RemoveEmpty(vehiclesInCargo);
    if (vehiclesInCargo.empty() || !mainVehicle) return;
    if (const Ref<GameController> session = GameController::Instance()) session->ChangeVehicle(*mainVehicle);
    if (_rigidbody) _rigidbody->SetKinematic(false);
    if (ramp) ramp->SetActive(false);
    unlocked = false;
    if (const Ref<WheelCollider> wheel = GetInChildren<WheelCollider>(Inactive::Include))
        wheel->motorTorque = kRollingTorque;
    // Woken last, so that the body starts moving with the torque already set.
    if (_rigidbody) _rigidbody->WakeUp();
}

void VehicleTrailer::UnlockCargo() {
    if (_rigidbody) _rigidbody->SetKinematic(true);
    for (const Ref<Vehicle>& vehicle : vehiclesInCargo)
        if (vehicle) {
            vehicle->isTransported = false;
            vehicle->object().SetParent(nullptr);
        }
    if (ramp) ramp->SetActive(true);
    unlocked = true;
}

} // namespace bw
