// What the player does to the vehicles through the control panel.
#include "game/session/level/player.h"

#include "game/session/level/vehicles_manager.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/vehicle.h"

namespace bw {

// Null just clears the current vehicle. The vehicle being left is not paused or deactivated here.
void Player::SetCurrentVehicle(Ref<Vehicle> vehicle) {
    currentVehicle = vehicle;
    if (!vehicle) return;
    vehicle->ResumeVehicle();
    vehicle->SetActive(true);
}

// Takes the first vehicle when there is no current one; an empty registry clears the current
// vehicle.
void Player::SwitchVehicle() {
    if (const Ref<VehiclesManager> registry = VehiclesManager::Instance())
        SetCurrentVehicle(registry->GetNextVehicle(currentVehicle));
}

void Player::SwitchCamera() {
    if (!currentVehicle) return;
    const Ref<CameraPoint> next = currentVehicle->GetNextCameraPoint();
    // Stored before the event, so listeners find the new point on the vehicle. A null point is
    // stored too, but not announced.
    currentVehicle->currentCameraPoint = next;
    if (next) OnVehicleCameraChange.Raise(*next);
}

void Player::SwitchVehicleState(int mode) {
    if (currentVehicle) currentVehicle->ChangeMode(VehicleState(mode));
}

} // namespace bw
