/*
 * Swaps the real vehicle for the show by deactivating it and putting the camera rig into orbit,
 * then undoes both when the animation ends.
 */
#include "game/vehicles/visuals/static_vehicle_animation_model.h"

#include "engine/scene/find.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {

void StaticVehicleAniamationModel::StartAnimation() {
    if (vehicle) vehicle->SetActive(false);
    // The vehicle is switched even when no rig is found; without a camera point the rig gets a
    // null transform.
    if (const Ref<VehicleCameraController> rig = FindFirst<VehicleCameraController>())
        rig->OrbitOnObject(true, cameraPoint ? cameraPoint->transform() : Ref<Transform>());
}

void StaticVehicleAniamationModel::EndAnimation() {
    if (vehicle) vehicle->SetActive(true);
    if (const Ref<VehicleCameraController> rig = FindFirst<VehicleCameraController>())
        rig->OrbitOnObject(false, nullptr);
}

} // namespace bw
