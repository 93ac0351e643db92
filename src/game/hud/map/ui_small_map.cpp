/*
 * Steers the map screen's camera from the corner map. OnVehicleChange supplies the transform that
 * OnLateFrame follows, and OnEnable and OnDisable work as a pair that lends the camera a smaller
 * picture and gives the old one back.
 */
#include "game/hud/map/ui_small_map.h"

#include "engine/render/camera.h"
#include "engine/widgets/widget_rect.h"
#include "game/hud/map/ui_map.h"
#include "game/hud/tracked_site.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/vehicle.h"

namespace bw {

void UISmallMap::OnCreate() {
    if (normalMap && normalMap->renderTextureCam) renderTextureTransform = normalMap->renderTextureCam->transform();
}

void UISmallMap::OnEnable() {
    ListenWhileEnabled(Named::ChangedVehicle(), this, &UISmallMap::OnVehicleChange);
    // The event tells only of later changes, so the vehicle driven now is fetched by hand.
    OnVehicleChange(nullptr);
    const Ref<Camera> camera = normalMap ? normalMap->renderTextureCam : nullptr;
    if (!camera) return;
    camera->orthographicSize = kCameraSize;
    // The corner is a fraction of the screen's size: drawing it at the map screen's resolution would waste the time.
    if (renderTexture && camera->target != renderTexture) {
        // Remembered only when the target is another picture, or a second enabling would store the
        // corner's own as the one to give back.
        screenTexture_ = camera->target;
        camera->target = renderTexture;
    }
}

void UISmallMap::OnDisable() {
    const Ref<Camera> camera = normalMap ? normalMap->renderTextureCam : nullptr;
    if (camera && screenTexture_ && camera->target == renderTexture) camera->target = screenTexture_;
}

void UISmallMap::OnVehicleChange(Ref<Vehicle> /*vehicle*/) {
    // With no vehicle driven the last transform stays, and the map remains over it.
    if (const Ref<Vehicle> driven = DrivenVehicle()) playerTransform = driven->transform();
}

void UISmallMap::OnLateFrame() {
    if (!playerTransform || !renderTextureTransform || !normalMap) return;
    const Vec3 at = playerTransform->position();
    const float yaw = playerTransform->euler().y;
    renderTextureTransform->SetPosition({at.x, normalMap->mapCameraHeight, at.z});
    renderTextureTransform->SetEuler({90, yaw, 0});
    if (north) north->transform().SetLocalEuler({0, 0, yaw});
}

} // namespace bw
