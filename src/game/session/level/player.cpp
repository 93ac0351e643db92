#include "game/session/level/player.h"

#include "engine/scene/find.h"
#include "game/session/level/vehicles_manager.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/vehicle.h"

namespace bw {

Ref<Player> Player::Instance() { return FindCached<Player>("Player"); }

void Player::SetCurrentVehicle(Ref<Vehicle> vehicle) {
    currentVehicle = vehicle;
    if (!vehicle) return;
    vehicle->ResumeVehicle();
    vehicle->SetActive(true);
}

void Player::SwitchVehicle() {
    if (const Ref<VehiclesManager> registry = VehiclesManager::Instance())
        SetCurrentVehicle(registry->GetNextVehicle(currentVehicle));
}

void Player::SwitchCamera() {
    if (!currentVehicle) return;
    const Ref<CameraPoint> next = currentVehicle->GetNextCameraPoint();
    currentVehicle->currentCameraPoint = next;
    if (next) OnVehicleCameraChange.Raise(*next);
}

void Player::SwitchVehicleState(int mode) {
    if (currentVehicle) currentVehicle->ChangeMode(VehicleState(mode));
}

} // namespace bw
