/*
 * Answers queries about the scene by translating public arguments for the simulation and its hits
 * back into colliders. Rays go straight to the sim functions, while spheres and boxes are first
 * wrapped in a Probe, which is never added to the World. All queries share FilterOf, and all casts
 * go through Path::Of, where a direction and distance that give no path simply meet nothing. Layer
 * settings and stepping are passed on to the single World.
 */
#include "engine/physics/physics.h"

#include "engine/physics/sim/queries.h"

namespace bw::Physics {

namespace {

sim::Filter FilterOf(LayerMask mask, Triggers triggers) {
    // Captured by value, so the filter stays valid wherever it is passed after this function has
    // returned.
    return [mask, triggers](const sim::Shape& shape) {
        return mask.Has(shape.layer) && (triggers == Triggers::Include || !shape.owner.isTrigger());
    };
}

/// A shape that exists only for one query.
class Probe {
public:
    // The geometry is centred on its own origin and the pose alone places it. A sphere needs no
    // rotation, so only the position is given.
    Probe(Vec3 center, float radius) : Probe(sim::Geometry::OfSphere(radius, {}), {center}) {}
    Probe(Pose box, Vec3 halfExtents) : Probe(sim::Geometry::OfBox(halfExtents, {}), box) {}

    RefList<Collider> Overlaps(LayerMask mask, Triggers triggers) const {
        return sim::Overlapping(object_, FilterOf(mask, triggers));
    }

    std::vector<RaycastHit> Cast(Vec3 direction, float distance, LayerMask mask, Triggers triggers,
                                 sim::StartOverlaps start) const {
        std::vector<sim::ShapeHit> hits;
        if (const auto path = sim::Path::Of(direction, distance))
            sim::CollectSwept(object_, *path, FilterOf(mask, triggers), start, hits);
        // Without a path the list is still empty here, so the caller gets an empty result and not
        // an error.
        return sim::Sorted(std::move(hits));
    }

private:
    Probe(sim::Geometry geometry, Pose pose) : geometry_(std::move(geometry)) {
        // Bullet's object keeps a bare pointer to the shape and does not own it, so geometry_ has
        // to live as long as object_.
        object_.setCollisionShape(geometry_.shape.get());
        object_.setWorldTransform(sim::ToBullet(pose));
    }

    // Declared before object_, so it is destroyed after it and the pointer to the shape never
    // dangles.
    sim::Geometry geometry_;
    btCollisionObject object_;
};

} // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    const auto path = sim::Path::Of(direction, maxDistance);
    const auto hit = path ? sim::NearestOnRay(sim::ToBullet(origin), *path, FilterOf(mask, triggers)) : std::nullopt;
    return hit ? std::optional(hit->ToRaycastHit()) : std::nullopt;
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    std::vector<sim::ShapeHit> hits;
    if (const auto path = sim::Path::Of(direction, maxDistance))
        sim::CollectOnRay(sim::ToBullet(origin), *path, FilterOf(mask, triggers), hits);
    return sim::Sorted(std::move(hits));
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                                     Triggers triggers) {
    // Whatever the sphere already overlaps at its origin is skipped, so the first hit is something
    // met along the way. SphereCastAll reports those overlaps as well, so its first entry can
    // differ from this result.
    return sim::FirstOf(Probe(origin, radius).Cast(direction, maxDistance, mask, triggers, sim::StartOverlaps::Skip));
}

std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                                      Triggers triggers) {
    return Probe(origin, radius).Cast(direction, maxDistance, mask, triggers, sim::StartOverlaps::Report);
}

std::optional<RaycastHit> BoxCast(Pose box, Vec3 halfExtents, Vec3 direction, float maxDistance, LayerMask mask,
                                  Triggers triggers) {
    // Skips overlaps at the start as SphereCast does, whereas BoxCastAll reports them.
    return sim::FirstOf(Probe(box, halfExtents).Cast(direction, maxDistance, mask, triggers, sim::StartOverlaps::Skip));
}

std::vector<RaycastHit> BoxCastAll(Pose box, Vec3 halfExtents, Vec3 direction, float maxDistance, LayerMask mask,
                                   Triggers triggers) {
    return Probe(box, halfExtents).Cast(direction, maxDistance, mask, triggers, sim::StartOverlaps::Report);
}

RefList<Collider> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    return Probe(center, radius).Overlaps(mask, triggers);
}

RefList<Collider> OverlapBox(Pose box, Vec3 halfExtents, LayerMask mask, Triggers triggers) {
    return Probe(box, halfExtents).Overlaps(mask, triggers);
}

void SetLayersCollide(Layer a, Layer b, bool collide) { sim::World::Get().SetLayersCollide(a, b, collide); }

LayerMask CollisionMask(Layer layer) { return sim::World::Get().CollisionMask(layer); }

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Each shape records the other, so the pair is found whichever of the two is asked, and both
    // records must change together.
    for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        sim::Shape& shape = own->simulated();
        // The version rises only if Add or Remove returns true. It is the same counter that a
        // change of trigger state raises.
        if (ignore ? shape.ignored.Add(other) : shape.ignored.Remove(other)) ++shape.version;
    }
}

void Step(float seconds) { sim::World::Get().Step(seconds); }

} // namespace bw::Physics
