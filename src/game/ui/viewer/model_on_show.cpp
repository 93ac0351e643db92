#include "game/ui/viewer/model_on_show.h"

#include "game/construction/catalogue/building_project.h"
#include "game/layers.h"
#include "game/session/game_controller.h"
#include "game/ui/viewer/ui_model_viewer.h"
#include "game/ui/widgets/model_viewer_camera_position.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"

namespace bw {
namespace {

/// Half a turn about the vertical, keeping the template's own tilt.
constexpr float kShowYawDegrees = -180;

/// Where the camera starts: a little to the side of the front and above, as the catalogue's pictures and a passer-by
/// see a building, so that its roof and one end show as well as its face.
constexpr float kStartYawDegrees = 35, kStartPitchDegrees = 18;

Vec3 BelowGameCamera(float depth) {
    const Ref<GameController> session = GameController::Instance();
    const Vec3 camera =
        session && session->cameraController ? session->cameraController->transform().position() : Vec3{};
    return camera - Vec3{0, depth, 0};
}

} // namespace

void EnsureViewerCamera(UIModelViewer& viewer, const Template& cameraTemplate) {
    if (viewer.cameraTransform || !cameraTemplate) return;
    viewer.cameraTransform = &cameraTemplate.Instantiate(Pose{}).transform();
}

Ref<Object> ShowFinishedModel(const BuildingProject& project, UIModelViewer& viewer, float depth) {
    const Template model = project.GetModel();
    if (!model) return {};
    const Vec3 tilt = model.Prototype().transform().euler();
    Object& instance = model.Instantiate(Pose{BelowGameCamera(depth), Quat::Euler(tilt.x, kShowYawDegrees, tilt.z)});
    const Ref<ModelViewerCameraPosition> marker = instance.GetInChildren<ModelViewerCameraPosition>(Inactive::Include);
    // Without its marker the model is still circled, about its pivot, rather than leaving the camera where it was made.
    viewer.model = marker ? &marker->transform() : &instance.transform();
    viewer.orbitSettings = project.orbitSettings.Clone();
    viewer.m_orbitX = kStartYawDegrees;
    viewer.m_orbitY = kStartPitchDegrees;
    instance.SetLayerOfTree(layers::kModelViewer);
    return instance;
}

void RemoveModelOnShow(UIModelViewer& viewer) {
    if (viewer.model) {
        Object& shown = viewer.model->object();
        const Ref<Object> instance = shown.parent() ? shown.parent() : Ref<Object>(&shown);
        instance->Destroy();
        viewer.model = nullptr;
    }
    if (viewer.cameraTransform) {
        viewer.cameraTransform->object().Destroy();
        viewer.cameraTransform = nullptr;
    }
}

} // namespace bw
