#pragma once

#include "engine/physics/sim/bullet.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

#include <memory>

namespace bw {
class Mesh;
}

namespace bw::sim {

struct Box {
    btVector3 min = Zero(), max = Zero();

    bool Overlaps(const Box& other) const;
};

/// A collider's form at its true size. It may be empty.
struct Geometry {
    std::unique_ptr<btStridingMeshInterface> triangles; ///< What a concave shape is made from.
    std::unique_ptr<btCollisionShape> shape;
    btVector3 offset = Zero(); ///< Of the shape's origin, from the object's.

    static Geometry OfBox(Vec3 halfExtents, Vec3 center);
    static Geometry OfSphere(float radius, Vec3 center);
    /// The height is that of the straight part.
    static Geometry OfCapsule(float radius, float height, int axis, Vec3 center);
    static Geometry OfHull(const Mesh& mesh, Vec3 scale);
    static Geometry OfTriangles(const Mesh& mesh, Vec3 scale);
};

} // namespace bw::sim
