/*
 * Gives traffic drivers their shared means of sensing, steering and starting over. Ray and sphere
 * casts tell what is near, SteerTowards turns a place into a steering value, and DriveAt passes
 * steering with throttle or brakes to the car. FindCar has to succeed before a driver is simulated
 * or driven, because those methods use the car and its body without checking them.
 */
#include "game/roads/traffic/ai_driver.h"

#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "game/roads/ql_road_manager.h"
#include "game/roads/traffic/ql_ai_pool_manager.h"
#include "game/roads/traffic/wheel_car_controller.h"

namespace bw {

bool AiDriver::IsAnyAhead(Vec3 position, Vec3 forward, float reach, std::initializer_list<std::string_view> tags) {
    return std::ranges::any_of(Physics::SphereCastAll(position, reach, forward, reach),
                               [tags](const RaycastHit& hit) { return Contains(tags, hit.collider->object().tag); });
}

bool AiDriver::IsPlaceTaken(Vec3 position, Vec3 forward) {
    return IsAnyAhead(position, forward, 2, {"Player", "Trailer", "Truck", "NPC"});
}

void AiDriver::ResetPosition() {
    SetActive(false);
    // If the place is taken, the object is switched off where it is and does not go back to the
    // pool.
    if (IsPlaceTaken(startingPosition, transform().forward())) return object().SetActive(false);
    // Placed first, because switching on looks for a lane ahead of where the car is.
    transform().SetPose({startingPosition, startingRotation});
    SetActive(true);
    // Set after switching on, so that it replaces whatever lane point was chosen there.
    if (firstPoint) point = firstPoint;
}

bool AiDriver::FindCar() {
    if (!m_Car) m_Car = Get<WheelCarController>();
    if (!_rigidbody) _rigidbody = Get<Rigidbody>();
    return m_Car && _rigidbody;
}

void AiDriver::SetSimulated(bool simulated) {
    _rigidbody->SetKinematic(!simulated);
    for (const Ref<WheelCollider> wheel : m_Car->m_WheelColliders) wheel->SetEnabled(simulated);
}

void AiDriver::StartFromRest() {
    SetSimulated(true);
    _rigidbody->Stop();
    _rigidbody->angularDrag = 0;
}

Ref<NavigationPoint> AiDriver::PointAhead() const {
    // Can be empty: with these arguments a switched-on point must lie within 35 m, and one must be
    // within 20 degrees of straight ahead.
    return QLRoadManager::GetInstance()->GetNearestPoint(transform(), {}, false, true);
}

float AiDriver::SteerTowards(Vec3 place) const { return Normalized(transform().InverseTransformPoint(place)).x; }

std::optional<float> AiDriver::CastRay(Vec3 localOrigin, float angle, float length) const {
    // Flattening the heading keeps the ray level when the car is on a slope.
    const Vec3 direction = Quat::Yaw(-angle) * transform().forward().WithY(0);
    const auto hit = Physics::Raycast(transform().TransformPoint(localOrigin), direction, length,
                                      collisionDetectionMask, Triggers::Ignore);
    return hit ? std::optional(hit->distance) : std::nullopt;
}

void AiDriver::DriveAt(float steering, float wantedSpeed) {
    // A wanted speed of 0 holds a standing car on its brakes, since 0 >= 0.
    if (Length(_rigidbody->velocity()) >= wantedSpeed) m_Car->Move(steering, 0, 1, 1, true);
    else m_Car->Move(steering, 1, 0, 0, true);
}

void AiDriver::SwitchOffAndPool() {
    SetActive(false);
    if (const Ref<QLAIPoolManager> pool = QLAIPoolManager::GetInstance()) pool->SetItem(object());
}

} // namespace bw
