// How the driving camera keeps out of walls, the ground and the things beside it.
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"

namespace bw {
namespace {

constexpr float kTinyDistance = 0.00001f; ///< Metres: a camera this close to its pivot has no direction.
constexpr float kObstacleGap = 0.5f;      ///< Metres short of a close obstacle at which the camera stops.
constexpr float kSideStep = 0.1f;         ///< Metres to each side from which the side rays start.
constexpr float kSideTurn = 60 / kPi;     ///< Degrees of orbit for each radian by which a side obstacle pushes.
constexpr float kDefaultNearClip = 0.3f;

constexpr std::string_view kIgnoredTags[] = {"DiggingGround", "CameraIgnoreCollision"};

} // namespace

float VehicleCameraController::NearClip() const { return thisCam ? thisCam->nearClip : kDefaultNearClip; }

bool VehicleCameraController::Obstructs(const Collider& collider) const {
    for (const std::string_view tag : kIgnoredTags)
        if (collider.object().tag == tag) return false;
    for (const Ref<Collider>& own : targetColliders)
        if (own.get() == &collider) return false;
    return true;
}

std::optional<float> VehicleCameraController::NearestObstacle(Vec3 from, Vec3 direction, float length) const {
    for (const RaycastHit& hit : Physics::RaycastAll(from, direction, length, collisionMask, Triggers::Ignore))
        if (hit.collider && Obstructs(*hit.collider)) return hit.distance;
    return std::nullopt;
}

Vec3 VehicleCameraController::AvoidObstacles(Vec3 wanted) {
    const Vec3 pivot = currentCameraTarget ? currentCameraTarget->position() : wanted;
    const float length = Distance(wanted, pivot);
    const Vec3 direction = length < kTinyDistance ? Vec3{} : (wanted - pivot) / length;
    Vec3 result{wanted.x, std::max(wanted.y, kFloorHeight), wanted.z};

    if (direction != Vec3{}) {
        // Hits come nearest first, so the first that counts is the one that the camera must stay in front of.
        const Vec3 start = pivot + direction;
        for (const RaycastHit& hit :
             Physics::RaycastAll(start, direction, length + 1, collisionMask, Triggers::Ignore)) {
            if (!hit.collider || !Obstructs(*hit.collider)) continue;
            const float h = hit.distance;
            if (h < minCollisinDistance) {
                // Close: look down on it from above its top.
                const float gap = h - kObstacleGap;
                const float over = std::sqrt(std::max(0.0f, Square(minCollisinDistance) - Square(gap)));
                const float top = hit.collider->bounds().max().y - pivot.y;
                m_orbitY = std::max(m_orbitY, Atan2Deg(std::min(over, top), h));
                result = pivot + direction * gap;
            } else {
                result = pivot + direction * (h - 2 * NearClip() + 0.1f);
            }
            break;
        }
    }
    TurnFromSideObstacles(result, pivot);
    return result;
}

void VehicleCameraController::TurnFromSideObstacles(Vec3 position, Vec3 pivot) {
    const float reach = 2 * NearClip();
    const Vec3 right = transform().right();
    const auto push = [&](float hit) { return Clamp(reach - hit, 0, reach); };
    // An obstacle on one side turns the orbit away from itself.
    if (const auto left = NearestObstacle(position - right * kSideStep, right, reach + 0.1f)) {
        const float p = push(*left);
        m_orbitX += std::atan(DivideOrZero(p, Distance(position - right * p, pivot))) * kSideTurn;
    } else if (const auto onRight = NearestObstacle(position + right * kSideStep, -right, reach + 0.1f)) {
        const float p = push(*onRight);
        m_orbitX -= std::atan(DivideOrZero(p, Distance(position + right * p, pivot))) * kSideTurn;
    }
}

} // namespace bw
