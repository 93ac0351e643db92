/*
 * Answers ray, sweep and overlap queries against the whole world. The broadphase offers
 * candidates, wheels and shapes refused by the filter are dropped, and the narrowphase decides the
 * rest. `Path::Of` supplies the unit direction and bounded length that the casts rely on.
 * Collected hits come in no useful order until `Sorted` arranges them, and they point at live
 * shapes, so they should not be kept.
 */
#include "engine/physics/sim/queries.h"

namespace bw::sim {

namespace {

constexpr float kLongestPath = 20000; ///< Metres.

bool IsNearer(const ShapeHit& a, const ShapeHit& b) {
    // The serial settles equal distances, so the result does not hang on the order of the tree: at
    // distance 2, serial 7 comes before serial 9.
    return std::pair(a.distance, a.shape->serial) < std::pair(b.distance, b.shape->serial);
}

template <class Take>
void ForEachOnRay(const btVector3& origin, const Path& path, const Filter& meets, Take take) {
    if (!IsFinite(origin)) return;
    World::Synced().broadphase.ForEachAlong(origin, origin + path.direction * path.length, [&](const Shape& shape) {
        if (shape.isWheel || !meets(shape)) return;
        if (const auto hit = Narrowphase::CastRay(shape.object, origin, path.direction, path.length))
            take(ShapeHit{*hit, &shape});
    });
}

Box BoxOf(const btCollisionObject& object) {
    Box box;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), box.min, box.max);
    return box;
}

} // namespace

std::optional<Path> Path::Of(Vec3 direction, float length) {
    // Written as a negation so that a length of NaN is refused too. An infinite one passes and is
    // cut to 20000 below.
    if (!IsFinite(direction) || direction == kZero || !(length > 0)) return {};
    return Path{ToBullet(direction).normalized(), std::min(length, kLongestPath)};
}

std::optional<ShapeHit> NearestOnRay(const btVector3& origin, const Path& path, const Filter& meets) {
    std::optional<ShapeHit> nearest;
    ForEachOnRay(origin, path, meets, [&](const ShapeHit& hit) {
        if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
    });
    return nearest;
}

void CollectOnRay(const btVector3& origin, const Path& path, const Filter& meets, std::vector<ShapeHit>& hits) {
    ForEachOnRay(origin, path, meets, [&](const ShapeHit& hit) { hits.push_back(hit); });
}

void CollectSwept(const btCollisionObject& convex, const Path& path, const Filter& meets, StartOverlaps start,
                  std::vector<ShapeHit>& hits) {
    const Box atStart = BoxOf(convex);
    if (!IsFinite(atStart.min) || !IsFinite(atStart.max)) return;
    // Grows the starting box to take in the end. From 0 to 1 on x with a path of 5 along +x, the
    // minimum stays 0 and the maximum becomes 6.
    Box swept = atStart;
    swept.min.setMin(atStart.min + path.direction * path.length);
    swept.max.setMax(atStart.max + path.direction * path.length);

    World& world = World::Synced();
    world.broadphase.ForEachNear(swept, [&](const Shape& shape) {
        if (shape.isWheel || !shape.box.Overlaps(swept) || !meets(shape)) return;
        // A shape overlapped at the start is not swept at all. It is either reported at distance
        // 0, with a normal against the path, or left out.
        if (shape.box.Overlaps(atStart) && world.narrowphase.Overlap(convex, shape.object)) {
            if (start == StartOverlaps::Report)
                hits.push_back({{0, convex.getWorldTransform().getOrigin(), -path.direction}, &shape});
        } else if (const auto hit = Narrowphase::Sweep(shape.object, convex, path.direction, path.length)) {
            hits.push_back({*hit, &shape});
        }
    });
}

RefList<Collider> Overlapping(const btCollisionObject& convex, const Filter& meets) {
    const Box box = BoxOf(convex);
    if (!IsFinite(box.min) || !IsFinite(box.max)) return {};

    World& world = World::Synced();
    std::vector<const Shape*> shapes;
    world.broadphase.ForEachNear(box, [&](const Shape& shape) {
        if (!shape.isWheel && shape.box.Overlaps(box) && meets(shape) &&
            world.narrowphase.Overlap(convex, shape.object))
            shapes.push_back(&shape);
    });
    // Gives the order in which the colliders were enabled, whatever order the tree visited them
    // in.
    std::ranges::sort(shapes, {}, &Shape::serial);

    RefList<Collider> colliders;
    for (const Shape* shape : shapes) colliders.emplace_back(shape->owner);
    return colliders;
}

std::vector<RaycastHit> Sorted(std::vector<ShapeHit> hits) {
    std::ranges::stable_sort(hits, IsNearer);
    std::vector<const Shape*> seen;
    std::vector<RaycastHit> sorted;
    // With the nearest first, the hit kept for a shape is its nearest. Hits on A at 3, B at 1 and
    // A at 2 become B at 1 and A at 2.
    for (const ShapeHit& hit : hits)
        if (AddUnique(seen, hit.shape)) sorted.push_back(hit.ToRaycastHit());
    return sorted;
}

} // namespace bw::sim
