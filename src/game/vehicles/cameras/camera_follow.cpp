#include "game/vehicles/cameras/camera_follow.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"

namespace bw {
namespace {

constexpr float kBlockRayLength = 0.2f;   ///< Metres behind the camera in which a building stops it.
constexpr float kSeeThroughRayLength = 4; ///< Metres ahead of it within which a building is made see-through.
constexpr float kSeeThroughPeriod = 0.5f; ///< Seconds between looks.
constexpr std::string_view kSeeThroughRoutine = "SeeThrough";
constexpr float kFovFixHeight = 2, kFovFixDistance = 3, kFovFixFov = 100;
constexpr float kNormalFov = 60;

// The pitch of orbit mode, in degrees. Past `kPitchWrap` the angle reads as one a little below the horizon.
constexpr float kMinPitch = 1, kMaxPitch = 25, kPitchWrap = 150;

float LimitedPitch(float pitch) {
    if (pitch < kMinPitch || pitch > kPitchWrap) return kMinPitch;
    return std::min(pitch, kMaxPitch);
}

} // namespace

void CameraFollow::OnStart() {
    layerMask = layers::kBuilding;
    currentCam = Get<Camera>();
}

void CameraFollow::OnEnable() { StartRoutine(kSeeThroughRoutine, SeeThrough()); }

void CameraFollow::OnDisable() {
    // A routine outlives the component's disabling, so it is stopped here, and the building made solid again.
    StopRoutine(kSeeThroughRoutine);
    RestoreShader();
}

void CameraFollow::OnLateFrame() {
    if (!target || isIn3D) return;
    if (isStatic) {
        transform().SetPose(target->pose());
        cameraBlocked = false;
        rayDirection = {};
        return;
    }
    Follow();
}

void CameraFollow::Follow() {
    const float t = Clamp01(Time::Delta());
    if (currentCam) currentCam->fieldOfView += (wantedFOV - currentCam->fieldOfView) * t;
    if (wantedDistance != 0) distance = Lerp(distance, wantedDistance, t);

    const Vec3 targetPosition = target->position();
    const float yaw = LerpAngle(transform().euler().y, target->euler().y, t);
    const float y = Lerp(transform().position().y, targetPosition.y + height, heightDamping * Time::Delta());
    if (!MayMove(targetPosition)) return;

    const Vec3 behind = Quat::Yaw(yaw) * kForward * distance;
    transform().SetPosition({targetPosition.x - behind.x, y, targetPosition.z - behind.z});
    transform().LookAt(targetPosition);
}

bool CameraFollow::MayMove(Vec3 targetPosition) {
    const Vec3 forward = transform().forward();
    const Vec3 direction = rayDirection != Vec3{} ? rayDirection : Vec3{-forward.x, 0, -forward.z};
    if (direction == Vec3{}) return !cameraBlocked;
    if (!Physics::Raycast(transform().position(), direction, kBlockRayLength, layerMask)) return !cameraBlocked;

    // Blocked: wait where it is until the target has gone far enough to be looked at from in front of the building.
    if (Distance(transform().position(), targetPosition) > distance + 1) {
        cameraBlocked = false;
        rayDirection = {};
        return true;
    }
    rayDirection = direction;
    cameraBlocked = true;
    return false;
}

void CameraFollow::Set3D() {
    isIn3D = true;
    _distanceVector = {0, 0, -distance};
}

void CameraFollow::OnDrag(float dx, float dy) {
    if (!isIn3D || !target) return;
    _x = dx * _xSpeed * Time::Delta() * (invertY ? 1.0f : -1.0f);
    _y = dy * _ySpeed * Time::Delta() * (invertX ? 1.0f : -1.0f);
    const Vec3 turned = (transform().rotation() * Quat::Euler(_y, _x, 0)).ToEuler();
    const Quat rotation = Quat::Euler(LimitedPitch(turned.x), turned.y, 0);
    transform().SetPose({target->position() + rotation * _distanceVector, rotation});
}

void CameraFollow::SetFOVFix() {
    oldHeight = height;
    oldDistance = distance;
    height = kFovFixHeight;
    wantedDistance = kFovFixDistance;
    wantedFOV = kFovFixFov;
}

void CameraFollow::UnsetFOVFix() {
    wantedDistance = oldDistance;
    wantedFOV = kNormalFov;
    height = oldHeight;
}

void CameraFollow::changeOrientation(int newOrientation) {
    orientation = newOrientation;
    moveRotationAngel = transform().euler().y;
    isMoving = true;
    isIn3D = false;
}

Routine CameraFollow::SeeThrough() {
    while (true) {
        const auto hit =
            Physics::Raycast(transform().position(), transform().forward(), kSeeThroughRayLength, layerMask);
        if (hit) {
            // A building's renderer may sit a level or two above its collider.
            Ref<Object> holder = hit->collider->object();
            Ref<MeshRenderer> renderer;
            for (int level = 0; level < 3 && holder && !renderer; ++level, holder = holder->parent())
                renderer = holder->Get<MeshRenderer>();
            MakeSeeThrough(renderer);
        } else {
            RestoreShader();
        }
        co_await Seconds(kSeeThroughPeriod);
    }
}

void CameraFollow::MakeSeeThrough(Ref<MeshRenderer> renderer) {
    if (renderer == oldRenderer) return;
    RestoreShader();
    if (!renderer) return;
    // A copy, so that the other buildings of the same material stay solid.
    const MaterialPtr& material = renderer->OwnMaterial();
    oldShader = material->shader;
    material->shader = transparent;
    oldRenderer = renderer;
}

void CameraFollow::RestoreShader() {
    if (oldRenderer) oldRenderer->OwnMaterial()->shader = oldShader;
    oldRenderer = nullptr;
}

} // namespace bw
