// Showing and hiding the map screen, and its camera.
#include "game/hud/map/ui_map.h"
#include "game/construction/building/building.h"
#include "game/session/records/plot_data.h" // before the building, which holds records

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/construction/sites/on_map_area.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/tracked_site.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/events/events_manager.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

// Pitch 90 with no yaw or roll; the small map turns the same camera by the vehicle's yaw, so the
// map screen has to set this again.
constexpr Vec3 kLookingDown{90, 0, 0}; ///< North up on the picture.
constexpr float kZoomStep = 20;        ///< Metres of orthographic size for each press of a zoom button.
constexpr float kDragForce = 50;       ///< Newtons for each screen unit of a drag.
constexpr float kIconScaleMin = 7, kIconScaleRange = 28;

constexpr int kTutorialMapOpened = 25, kTutorialMapIntroduced = 8;

} // namespace

// Takes the camera over from the small map, then brings the list up to date. Rows whose icons are
// gone are dropped before the icons are gathered again; the unfiltered pass then makes missing
// rows, and the filtered one hides those whose filter is off.
void UIMap::OnEnable() {
    QLAnalytics::Firebase_LogSelectContent("UI_Element", "map");
    QLAnalytics::Firebase_LogViewList("Map");
    EventsManager::MapEnable(true);
    ResetIconScales();
    // The corner map steers this camera in its own late frame and lends it another picture, so it
    // is switched off before the camera is set up here.
    if (smallMap) smallMap->SetActive(false);
    mode = MapCameraMode::NORMAL;
    if (renderTextureCam) {
        renderTextureCam->orthographicSize = fullCameraSize;
        Transform& camera = renderTextureCam->transform();
        camera.SetEuler(kLookingDown);
        if (const Ref<Vehicle> driven = DrivenVehicle()) {
            const Vec3 at = driven->transform().position();
            camera.SetPosition({at.x, camera.position().y, at.z});
        }
    }
    mainCamera = Camera::Main();
    RemoveOrphanedRows();
    UpdatePointsList();
    SetStartFiltrs();
    CheckFilters();
    // The bounds follow from the orthographic size set above, and the clamp after them needs the
    // new ones, because the driven vehicle may stand close to the map's edge.
    RecalculateMapBounds();
    KeepCameraInBounds();
    TargetsListUpdating();
    TutorialManager::TriggerTutorial(kTutorialMapOpened, true, false);
    TutorialManager::TriggerTutorial(kTutorialMapIntroduced, true, true);
}

void UIMap::OnDisable() {
    EventsManager::MapEnable(false);
    ResetIconScales();
    if (smallMap) smallMap->SetActive(true);
    mode = MapCameraMode::SMALL;
    if (renderTextureCam) {
        renderTextureCam->orthographicSize = normalCameraSize;
        RecalculateMapBounds();
    }
    if (lastItem) lastItem->HidePulse();
    if (mainCamera) mainCamera->object().SetActive(true);
}

void UIMap::OnLateFrame() {
    if (mode == MapCameraMode::NORMAL && renderTextureCam) renderTextureCam->transform().SetEuler(kLookingDown);
    KeepCameraInBounds();
}

void UIMap::ClosePanel() {
    if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) screens->ClosePanel();
}

void UIMap::ResetIconScales() {
    for (const Ref<MapIconPoint> icon : iconPoints)
        if (icon) icon->ResetScale();
}

Ref<Rigidbody> UIMap::CameraBody() {
    if (!cameraRigidbody && renderTextureCam) cameraRigidbody = renderTextureCam->Get<Rigidbody>();
    return cameraRigidbody;
}

void UIMap::ZoomIn() { Zoom(-kZoomStep); }

void UIMap::ZoomOut() { Zoom(kZoomStep); }

// A positive value zooms out. With the default limits, a step out from 155 gives 175 and the next
// stops at 180. The bounds tested here are still those of the previous size; the new ones follow
// at the end.
void UIMap::Zoom(float value) {
    if (!renderTextureCam) return;
    float& size = renderTextureCam->orthographicSize;
    size = std::clamp(size + value, minCameraSize, maxCameraSize);
    cameraRigidbody = renderTextureCam->Get<Rigidbody>();
    // A zoom out at a bound would show what lies beyond it, so the camera steps back inside.
    Transform& camera = renderTextureCam->transform();
    const auto nudge = [&](bool beyond, Vec3 step) {
        if (beyond) camera.SetPosition(camera.position() + step);
    };
    nudge(camera.position().x < minX, {value, 0, 0});
    nudge(camera.position().x > maxX, {-value, 0, 0});
    nudge(camera.position().z < minZ, {0, 0, value});
    nudge(camera.position().z > maxZ, {0, 0, -value});

    // At size 150 within 120..180 the share is 0.5, so the icons are scaled by 7 + 28 * 0.5 = 21,
    // and they grow as the view widens.
    const float share = std::clamp((size - minCameraSize) / (maxCameraSize - minCameraSize), 0.0f, 1.0f);
    const float scale = kIconScaleMin + kIconScaleRange * share;
    for (const Ref<MapIconPoint> icon : iconPoints)
        if (icon) icon->transform().SetLocalScale(kOne * scale);
    RecalculateMapBounds();
}

void UIMap::MoveCamera(float dx, float dy) {
    if (!renderTextureCam) return;
    const Vec3 at = renderTextureCam->transform().position();
    Vec3 force;
    // The force opposes the drag: dx > 0 pushes toward minX and counts only while the camera is
    // above it, and dx < 0 is the mirror case at maxX. The axes are judged apart, so a drag along
    // an edge still moves the camera.
    if ((dx < 0 || at.x > minX) && (at.x < maxX || dx > 0)) force.x = -kDragForce * dx;
    if ((dy < 0 || at.z > minZ) && (at.z < maxZ || dy > 0)) force.z = -kDragForce * dy;
    if (const Ref<Rigidbody> body = CameraBody()) body->AddForce(force);
}

void UIMap::SetDragPosition(float x, float y, float /*z*/) {
    DragOffset.x -= x * DragMovementSpeed.x;
    DragOffset.z -= y * DragMovementSpeed.y;
}

// Keeps the camera's height and ignores the bounds; KeepCameraInBounds corrects the spot in the
// late frame of the open map.
void UIMap::CenterOn(Vec3 position) {
    if (!renderTextureCam) return;
    Transform& camera = renderTextureCam->transform();
    camera.SetPosition({position.x, camera.position().y, position.z});
}

void UIMap::ShowPlayerPosition() {
    if (const Ref<Vehicle> driven = DrivenVehicle()) CenterOn(driven->transform().position());
}

void UIMap::ShowCurrentTask() {
    const Ref<Building> building = TrackedBuilding();
    if (building && building->questTarget) CenterOn(building->questTarget->position());
}

// Insets the map's rectangle by a on x and by a - b = a * height / width on z. With a = 160 on a
// 1600 by 900 screen b is 70, so x runs from -1018 to 116 and z from -1664 to -386.
void UIMap::RecalculateMapBounds() {
    if (!renderTextureCam) return;
    const float a = renderTextureCam->orthographicSize;
    const float screenWidth = float(std::max(Screen::width(), 1));
    const float b = a * (1 - float(Screen::height()) / screenWidth);
    minX = const_minX + a;
    maxX = const_maxX - a;
    maxZ = const_maxZ - a + b;
    minZ = const_minZ + a - b;
}

void UIMap::KeepCameraInBounds() {
    const Ref<Rigidbody> body = CameraBody();
    if (!body) return;
    Transform& camera = renderTextureCam->transform();
    Vec3 at = camera.position(), velocity = body->velocity();
    // Zeroing the speed on the clamped axis keeps the body from pressing on against the edge,
    // while the other axis keeps its speed and slides along it.
    const auto clamp = [](float& value, float& speed, float least, float most) {
        if (value > most || value < least) {
            value = value > most ? most : least;
            speed = 0;
        }
    };
    clamp(at.z, velocity.z, minZ, maxZ);
    clamp(at.x, velocity.x, minX, maxX);
    camera.SetPosition(at);
    body->SetVelocity(velocity);
}

void UIMap::ShowHidePanel() {
    if (!showHideAnimator) return;
    const bool state = showHideAnimator->GetBool("IsVisible");
    showHideAnimator->SetBool("IsVisible", !state);
}

} // namespace bw
