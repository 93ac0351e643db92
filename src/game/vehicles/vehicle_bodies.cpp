/*
 * Lists a vehicle's rigid bodies and switches them, with the wheels, between simulated and frozen.
 * No state is kept here: the caller holds the list and hands it back to Sleep, Wake and Stop. That
 * list has to be made while the bodies are awake, because List leaves out kinematic bodies and
 * sleep makes them kinematic.
 */
#include "game/vehicles/vehicle_bodies.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/session/vector_utils.h"

namespace bw::VehicleBodies {

namespace {

constexpr float kGentleDepenetration = 0.4f;  ///< m/s, so that a vehicle woken in a tight spot is not flung out of it.
constexpr float kSettledSpeedSquared = 0.01f; ///< (m/s)^2.
constexpr float kSettledSpinSquared = 0.1f;   ///< (rad/s)^2.

void SetWheelsActive(const RefList<Object>& wheels, bool active) {
    for (const Ref<Object> wheel : wheels)
        if (wheel) wheel->SetActive(active);
}

} // namespace

RefList<Rigidbody> List(Object& root) {
    RefList<Rigidbody> bodies;
    for (const Ref<Rigidbody> body : root.GetAllInChildren<Rigidbody>(Inactive::Include)) {
        body->maxDepenetrationVelocity = kGentleDepenetration;
        // A body that the template made kinematic is moved by something else, and never slept or woken.
        if (!body->isKinematic()) bodies.push_back(body);
    }
    return bodies;
}

bool HasSettled(const Rigidbody& body) {
    // Both limits are squares, which spares a root: 0.01 stands for 0.1 m/s, and 0.1 for about
    // 0.32 rad/s. A body creeping at 0.08 m/s gives 0.0064 and passes, but only if its spin is low
    // as well.
    return LengthSquared(body.velocity()) <= kSettledSpeedSquared &&
           LengthSquared(body.angularVelocity()) <= kSettledSpinSquared;
}

void Sleep(const RefList<Rigidbody>& bodies, const RefList<Object>& wheels) {
    for (const Ref<Rigidbody> body : bodies)
        if (body) body->SetKinematic(true);
    // The wheels go last, when the bodies are already frozen and can't drop for want of support.
    SetWheelsActive(wheels, false);
}

void Wake(const RefList<Rigidbody>& bodies, const RefList<Object>& wheels, Rigidbody* stationaryBody) {
    // The wheels return before any body is released, so that the vehicle has something to stand
    // on.
    SetWheelsActive(wheels, true);
    for (const Ref<Object> wheel : wheels) {
        if (!wheel) continue;
        for (const Ref<WheelCollider> collider : wheel->GetAllInChildren<WheelCollider>(Inactive::Include)) {
            collider->SetEnabled(true);
            collider->object().SetActive(true);
        }
    }
    if (stationaryBody) stationaryBody->SetKinematic(true);
    for (const Ref<Rigidbody> body : bodies)
        if (body) body->SetKinematic(false);
}

void Stop(const RefList<Rigidbody>& bodies) {
    for (const Ref<Rigidbody> body : bodies)
        if (body) body->Stop();
}

bool IsSoundPosition(Vec3 position) { return IsFinite(position) && VectorUtils::isClamped(position, 0, kWorldSize); }

} // namespace bw::VehicleBodies
