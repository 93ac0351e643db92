#include "driver/operator/piece_ahead.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/loose/dragable_object.h"
#include "game/vehicles/vehicle.h"

namespace bw::driver {
namespace {

/// The body's extent along its length, in its own frame, from its solid colliders.
std::pair<float, float> LengthOf(const Vehicle& vehicle) {
    float front = 0, back = 0;
    const Transform& frame = vehicle.transform();
    for (const Ref<Collider>& part : vehicle.object().GetAllInChildren<Collider>()) {
        if (part->isTrigger()) continue;
        for (const Vec3 corner : part->bounds().Corners()) {
            const float along = frame.InverseTransformPoint(corner).z;
            front = std::max(front, along);
            back = std::min(back, along);
        }
    }
    return {front, back};
}

} // namespace

const DragableObject* LoosePieceAhead(const Vehicle& vehicle) {
    constexpr float kMoment = 0.5f;  // Seconds of its motion that it looks ahead.
    constexpr float kMargin = 0.15f; // Metres beyond that.
    constexpr float kMoving = 0.05f; // Metres a second.
    const Ref<Rigidbody> body = vehicle._rigidbody;
    if (!body || body->isKinematic()) return nullptr;
    const Transform& frame = vehicle.transform();
    const auto [front, back] = LengthOf(vehicle);
    // A long body that turns swings its ends aside: the whole of it is swept along the way that each end moves, and
    // along the way that its middle does.
    for (const float along : {0.f, front, back}) {
        const Vec3 velocity = body->GetPointVelocity(frame.TransformPoint({0, 0, along})).WithY(0);
        const float speed = Length(velocity);
        if (speed < kMoving) continue;
        for (const RaycastHit& hit : body->SweepTestAll(velocity / speed, speed * kMoment + kMargin)) {
            const Ref<DragableObject> piece = hit.collider ? hit.collider->GetInParents<DragableObject>() : nullptr;
            if (piece && !piece->connectedVehicle && !piece->rc) return piece.get();
        }
    }
    return nullptr;
}

} // namespace bw::driver
