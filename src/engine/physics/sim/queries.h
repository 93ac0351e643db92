#pragma once

#include "engine/physics/sim/world.h"

namespace bw::sim {

/// A straight way through the world.
struct Path {
    btVector3 direction; ///< Of unit length.
    btScalar length;

    /// None when it has no direction or no length. An endless one is cut to the size of any world.
    static std::optional<Path> Of(Vec3 direction, float length);
};

struct ShapeHit : Hit {
    const Shape* shape = nullptr;

    RaycastHit ToRaycastHit() const { return {shape->owner, ToVec3(point), ToVec3(normal), float(distance), triangle}; }
};

/// Which shapes a query meets. Wheels it never does.
using Filter = std::function<bool(const Shape&)>;

/// What a sweep does with the shapes that it overlaps before it has moved.
enum class StartOverlaps { Skip, Report };

std::optional<ShapeHit> NearestOnRay(const btVector3& origin, const Path& path, const Filter& meets);
void CollectOnRay(const btVector3& origin, const Path& path, const Filter& meets, std::vector<ShapeHit>& hits);
void CollectSwept(const btCollisionObject& convex, const Path& path, const Filter& meets, StartOverlaps start,
                  std::vector<ShapeHit>& hits);
RefList<Collider> Overlapping(const btCollisionObject& convex, const Filter& meets);

/// Nearest first, with one hit for each collider.
std::vector<RaycastHit> Sorted(std::vector<ShapeHit> hits);

inline std::optional<RaycastHit> FirstOf(const std::vector<RaycastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace bw::sim
