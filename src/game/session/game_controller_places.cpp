// Whether vehicles or loose products stand in a place, for the spawn places and the sites.
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kNearby = 10;               ///< Metres from a place within which a body's colliders are looked at.
constexpr float kOverlapReachFactor = 1.5f; ///< Of a box's half-diagonal.
constexpr float kHalfUnit = 0.5f;

bool WithinUnitBox(Vec3 local) {
    return std::abs(local.x) < kHalfUnit && std::abs(local.y) < kHalfUnit && std::abs(local.z) < kHalfUnit;
}

RefList<Collider> CollidersOf(const Rigidbody& body) {
    return body.object().GetAllInChildren<Collider>(Inactive::Include);
}

} // namespace

RefList<Rigidbody> GameController::BodiesNear(Vec3 position, float reach) const {
    RefList<Rigidbody> bodies;
    const auto take = [&](Ref<Rigidbody> body) {
        if (body && Distance(body->transform().position(), position) < reach) bodies.push_back(body);
    };
    for (const Ref<Vehicle> vehicle : vehiclesList)
        if (vehicle) take(vehicle->_rigidbody);
    for (const Ref<DragableProduct> piece : productsList)
        if (piece) take(piece->_rigidbody);
    return bodies;
}

bool GameController::CheckBox(Ref<Transform> place) const {
    if (!place) return false;
    for (const Ref<Rigidbody> body : BodiesNear(place->position(), kNearby))
        for (const Ref<Collider> collider : CollidersOf(*body))
            if (collider->activeAndEnabled() &&
                WithinUnitBox(place->InverseTransformPoint(collider->transform().position())))
                return true;
    return false;
}

bool GameController::ReachesInto(Ref<Transform> place) const {
    constexpr float kReach = 25;        // Metres: more than the longest machine from its body to its far end.
    constexpr float kSideMargin = 0.3f; // Metres, so that a neighbour's mirror does not take a place.
    if (!place) return false;
    const Vec3 corner = place->TransformPoint({-kHalfUnit, -kHalfUnit, -kHalfUnit});
    Bounds area = Bounds::FromMinMax(corner, corner);
    for (const float x : {-kHalfUnit, kHalfUnit})
        for (const float y : {-kHalfUnit, kHalfUnit})
            for (const float z : {-kHalfUnit, kHalfUnit}) area.Encapsulate(place->TransformPoint({x, y, z}));
    area.extents = Max(area.extents - Vec3{kSideMargin, 0, kSideMargin}, Vec3{});
    for (const Ref<Rigidbody> body : BodiesNear(place->position(), kReach))
        for (const Ref<Collider> collider : CollidersOf(*body))
            if (collider->activeAndEnabled() && !collider->isTrigger() && collider->bounds().Intersects(area))
                return true;
    return false;
}

bool GameController::CheckBox(Vec3 position, Ref<BoxCollider> box) const {
    if (!box) return false;
    const Bounds area = box->bounds();
    for (const Ref<Rigidbody> body : BodiesNear(position, kNearby))
        for (const Ref<Collider> collider : CollidersOf(*body))
            if (collider->activeAndEnabled() && collider->bounds().Intersects(area)) return true;
    return false;
}

RefList<Collider> GameController::OverlapBox(Vec3 position, Ref<BoxCollider> box) const {
    RefList<Collider> found;
    if (!box) return found;
    const float reach = kOverlapReachFactor * Length(box->bounds().extents);
    const Vec3 half = Abs(box->size()) * kHalfUnit;
    for (const Ref<Rigidbody> body : BodiesNear(position, reach))
        for (const Ref<Collider> collider : CollidersOf(*body)) {
            // The box's centre offset is left out, as the sites' boxes are authored around their origin.
            const Vec3 local = box->transform().InverseTransformPoint(collider->transform().position());
            if (std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z)
                found.push_back(collider);
        }
    return found;
}

} // namespace bw
