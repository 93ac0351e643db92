/*
 * Tests a convex shape against a mesh in the mesh's own space, so that triangles need no
 * transform. OverlapWithMesh finds out which object is the mesh and has Bullet pass the triangles
 * around the convex shape's box to AnyTriangle, whose flag is the answer.
 */
#include "engine/physics/sim/mesh_overlap.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace bw::sim {

namespace {

/// Goes through the triangles near the convex shape, in the mesh's space, until one lies within the two margins of
/// it. The distance of the two cores is all that it asks of each, which never needs the depth search.
class AnyTriangle final : public btTriangleCallback {
public:
    AnyTriangle(const btConvexShape& convex, const btTransform& convexInMesh, btScalar meshMargin)
        : convex_(convex), convexInMesh_(convexInMesh), meshMargin_(meshMargin) {}

    bool found = false;

    void processTriangle(btVector3* corner, int /*partId*/, int /*triangleIndex*/) override {
        // Bullet's walk cannot be stopped from here, so the remaining triangles are skipped, and a
        // later miss cannot clear the flag.
        if (found) return;
        btTriangleShape triangle(corner[0], corner[1], corner[2]);
        triangle.setMargin(meshMargin_);
        btGjkEpaSolver2::sResults results;
        // Only a direction for the search to start from, so any corner will do.
        const btVector3 guess = convexInMesh_.getOrigin() - corner[0];
        const bool apart = btGjkEpaSolver2::Distance(&convex_, convexInMesh_, &triangle, btTransform::getIdentity(),
                                                     guess, results);
        // Distance leaves margins out and returns false when the cores themselves meet. With
        // margins of 0.04 and 0.005, cores up to 0.045 apart overlap. A sphere's core is its
        // centre, and its margin is the radius.
        found = !apart || results.distance <= convex_.getMargin() + meshMargin_;
    }

private:
    const btConvexShape& convex_;
    btTransform convexInMesh_;
    btScalar meshMargin_;
};

} // namespace

std::optional<bool> OverlapWithMesh(const btCollisionObject& a, const btCollisionObject& b) {
    const bool meshFirst = a.getCollisionShape()->isConcave();
    const btCollisionObject& mesh = meshFirst ? a : b;
    const btCollisionObject& other = meshFirst ? b : a;
    // Two convex shapes, or two meshes, end here with no answer, which is not the same as false.
    if (!mesh.getCollisionShape()->isConcave() || !other.getCollisionShape()->isConvex()) return {};

    const auto& concave = *static_cast<const btConcaveShape*>(mesh.getCollisionShape());
    const auto& convex = *static_cast<const btConvexShape*>(other.getCollisionShape());
    const btTransform convexInMesh = mesh.getWorldTransform().inverseTimes(other.getWorldTransform());
    btVector3 low, high;
    convex.getAabb(convexInMesh, low, high);
    // The convex shape's box has its own margin but not the mesh's. Without this, a triangle that
    // touches only through the mesh's margin could be passed over.
    const btVector3 margin(concave.getMargin(), concave.getMargin(), concave.getMargin());
    AnyTriangle search(convex, convexInMesh, concave.getMargin());
    concave.processAllTriangles(&search, low - margin, high + margin);
    return search.found;
}

} // namespace bw::sim
