/*
 * Passes clicks on the HUD's general buttons to the main camera's rig, the session or the scene
 * loader, and does nothing where the camera, rig or session is absent.
 */
#include "game/hud/driving/hud_buttons.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/session/game_controller.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"

namespace bw {

void ChangeCamera::Change() {
    const Ref<Camera> camera = Camera::Main();
    if (const Ref<VehicleCameraController> rig = camera ? camera->Get<VehicleCameraController>() : nullptr)
        rig->ChangeCamera();
}

void ChangeTruck::Change() {
    if (const Ref<GameController> session = GameController::Instance()) session->ChangeVehicle();
}

void DriveButton::Drive() {
    // Clears the flag while reading it, so a second click returns here and the HUD is not loaded
    // twice.
    if (!std::exchange(isActive, false)) return;
    Scenes::Load("GameHUD", LoadMode::Additive);
    Scenes::Unload("GameMenu");
}

void CanvasClick::OnPointerDown(const PointerEvent& /*event*/) {
    if (onCanvasClicked.ListenerCount() > 0) onCanvasClicked.Raise();
}

} // namespace bw
