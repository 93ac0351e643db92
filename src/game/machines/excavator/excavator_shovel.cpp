/*
 * Holds a load that grows by a fixed step for each touch and drains while the shovel is tipped
 * high enough over the ground. Filling and pouring both go through SetLoad, which keeps the
 * visible soil in step with the load. Pouring remembers its ground, so that StopPouring can bake
 * it afterwards. Apart from this, the physics step holds the body's spin to the hinge.
 */
#include "game/machines/excavator/excavator_shovel.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/ground/ground.h"
#include "game/layers.h"

namespace bw {
namespace {

constexpr float kFillPerTouch = 0.2f;
constexpr float kPourPitchMin = 200, kPourPitchMax = 290; ///< Degrees of pitch at which it is tipped over.
constexpr float kLeastDropHeight = 2;                     ///< Metres above the ground from which it pours.

} // namespace

void ExcavatorShovel::OnStart() {
    if (const Ref<Rigidbody> body = GetInParents<Rigidbody>()) {
        body->maxAngularVelocity = 1;
        body->maxDepenetrationVelocity = 1;
    }
}

void ExcavatorShovel::OnPhysicsStep() {
    // It swings only about its hinge.
    const Ref<Rigidbody> body = GetInParents<Rigidbody>();
    if (!body) return;
    const Vec3 hinge = transform().right();
    // Projects the spin on the hinge axis and drops the rest: (1, 0.5, 0) about a hinge along x
    // becomes (1, 0, 0).
    body->SetAngularVelocity(hinge * Dot(body->angularVelocity(), hinge));
}

// Does not compare with maxCapacity; hasCapacity() lets a caller ask first.
void ExcavatorShovel::AddCapacity() { SetLoad(capacity + kFillPerTouch); }

void ExcavatorShovel::SetLoad(float load) {
    capacity = load;
    if (!soilTrans) return;
    Vec3 scale = soilTrans->localScale();
    // Only the drawn height is clamped, not the load: 5 of 10 gives 0.5, and 12 of 10 still gives
    // 1.
    scale.z = Clamp01(DivideOrZero(capacity, maxCapacity));
    soilTrans->SetLocalScale(scale);
}

void ExcavatorShovel::OnFrame() {
    if (capacity <= 0) return;
    const float pitch = transform().euler().x;
    if (pitch <= kPourPitchMin || pitch >= kPourPitchMax) {
        StopPouring();
        return;
    }
    const std::optional<RaycastHit> hit =
        Physics::Raycast(transform().position(), kDown, kInfinity, LayerMask{layers::kGround}, Triggers::Ignore);
    if (!hit) return;
    const Ref<Ground> ground = hit->collider->object().GetInParents<Ground>();
    if (hit->distance > kLeastDropHeight && ground) PourOnto(*ground);
    else StopPouring();
}

void ExcavatorShovel::PourOnto(Ground& ground) {
    lastDigTarget = ground;
    // Taken off each frame without regard to its length, so emptying is faster at a higher frame
    // rate.
    SetLoad(capacity - emptyingSpeed);
    if (particleSystem && !particleSystem->isPlaying()) particleSystem->Play();
}

void ExcavatorShovel::StopPouring() {
    if (particleSystem) particleSystem->Stop();
    if (lastDigTarget) lastDigTarget->Bake();
}

} // namespace bw
