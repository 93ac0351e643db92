#include "game/machines/forklift/forklift.h"

#include "engine/physics/physics.h"
#include "game/layers.h"
#include "game/machines/forklift/fork_trigger.h"
#include "game/machines/loose/dragable_object.h"
#include "game/session/game_controller.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"

namespace bw {
namespace {

constexpr float kLeastUpright = 0.825f; ///< Of the up axis against the world's: tilted about 34 degrees.
constexpr float kRightingStep = 1;      ///< Degrees a step by which a tipping forklift is turned back.
constexpr float kForkRateScale = 0.1f;  ///< `forkMovementSpeed` is in tenths of a metre a second.
constexpr int kExaminedHits = 10;       ///< Of the space under the fork, only so many colliders are looked at.

} // namespace

void Forklift::OnStart() {
    Vehicle::OnStart();
    if (!forkTrigger) forkTrigger = GetInChildren<ForkTrigger>(Inactive::Include);
    home = transform().pose();
}

void Forklift::ReceiveInput(const std::string& name, float value) {
    if (isPaused) return;
    if (name == "armMovement") forkMovement = value;
    else if (name == "armRotation") armRotation = value;
}

void Forklift::MoveToPosition(Vec3 /*pos*/, Quat /*rotation*/) {
    // It belongs to its yard: every move, a reset included, takes it home.
    const Pose pose = home.value_or(transform().pose());
    Vehicle::MoveToPosition(pose.position, pose.rotation);
}

void Forklift::SetToolCameraLocked(bool locked) {
    if (!IsDriven() || !HasIndex(cameraPoints, toolCamIndex)) return;
    const Ref<CameraPoint> forkCamera = cameraPoints[std::size_t(toolCamIndex)];
    if (!forkCamera) return;
    forkCamera->isLocked = locked;
    if (!locked) return;
    const Ref<GameController> session = GameController::Instance();
    const Ref<VehicleCameraController> rig = session ? session->cameraController : nullptr;
    if (rig && rig->mode == VehicleCameraController::Mode::CameraPoint && rig->currentCameraPoint == forkCamera) {
        rig->SetDefaultCamera();
        SetZorvikState(ZorvikState::Inside);
    }
}

void Forklift::OnPhysicsStep() {
    if (isPaused) return;
    KeepUpright();
    MoveFork();
    TiltMast();
}

void Forklift::KeepUpright() const {
    if (Dot(transform().up(), kUp) >= kLeastUpright) return;
    const float roll = transform().euler().z;
    transform().RotateLocal({0, 0, roll >= 180 ? kRightingStep : -kRightingStep});
}

void Forklift::MoveFork() const {
    if (!fork || forkMovement == 0) return;
    const float step = Time::Delta() * forkMovementSpeed * std::abs(forkMovement) * kForkRateScale;
    if (!std::isfinite(step)) return;
    const Vec3 at = fork->localPosition();
    if (forkMovement > 0 && at.y < forkMaxHeight) fork->SetLocalPosition(at.WithY(at.y + step));
    else if (forkMovement < 0 && at.y > forkMinHeight && !IsBlockedBelow())
        fork->SetLocalPosition(at.WithY(at.y - step));
}

bool Forklift::IsBlockedBelow() const {
    if (!checkBoxTransform) return false;
    const Transform& box = *checkBoxTransform;
    const RefList<Collider> hits =
        Physics::OverlapBox(box.pose(), box.localScale() / 2, LayerMask::All(), Triggers::Ignore);
    // Pallets, a bed's floor and the forklift itself may lie under the fork; the ground and other vehicles may not.
    const auto blocks = [&](const Ref<Collider>& hit) {
        if (hit->object().GetInParents<DragableObject>()) return false;
        if (_rigidbody && hit->attachedRigidbody() == _rigidbody) return false;
        if (hit->object().layer() == layers::kTrafficOutline) return false; // Only the town's cars meet it.
        return hit->object().layer() != layers::kTrailer;
    };
    const auto examined = hits.begin() + std::min(Count(hits), kExaminedHits);
    return std::any_of(hits.begin(), examined, blocks);
}

void Forklift::TiltMast() {
    if (armRotation == 0 || !rotatingArm) return;
    const float step = armRotation * armRotationSpeed * Time::Delta();
    const float angle = currentAngle + step;
    // A step that would reach a limit is not taken at all.
    if (angle <= lowerLimit || angle >= upperLimit) return;
    currentAngle = angle;
    rotatingArm->RotateLocal({step, 0, 0});
}

} // namespace bw
