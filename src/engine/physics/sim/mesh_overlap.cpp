#include "engine/physics/sim/mesh_overlap.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include <array>

namespace bw::sim {

namespace {

using Triangle = std::array<btVector3, 3>;

/// Whether the box of these half extents round the origin and the triangle overlap on no separating axis: the box's
/// three, the triangle's normal and the nine crosses of their edges.
bool BoxMeetsTriangle(const btVector3& half, const Triangle& corner) {
    const auto apart = [&](const btVector3& axis) {
        const btScalar p0 = corner[0].dot(axis), p1 = corner[1].dot(axis), p2 = corner[2].dot(axis);
        const btScalar reach = half.dot(axis.absolute());
        return btMin(p0, btMin(p1, p2)) > reach || btMax(p0, btMax(p1, p2)) < -reach;
    };
    for (int i = 0; i < 3; ++i) {
        btVector3 axis(0, 0, 0);
        axis[i] = 1;
        if (apart(axis)) return false;
    }
    const std::array<btVector3, 3> edge{corner[1] - corner[0], corner[2] - corner[1], corner[0] - corner[2]};
    if (apart(edge[0].cross(edge[1]))) return false;
    for (const btVector3& e : edge)
        for (int i = 0; i < 3; ++i) {
            btVector3 axis(0, 0, 0);
            axis[i] = 1;
            if (apart(e.cross(axis))) return false;
        }
    return true;
}

/// The point of the triangle nearest to `p`, by the region of the triangle in which `p` falls.
btVector3 NearestOnTriangle(const btVector3& p, const Triangle& t) {
    const btVector3 ab = t[1] - t[0], ac = t[2] - t[0], ap = p - t[0];
    const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return t[0];
    const btVector3 bp = p - t[1];
    const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return t[1];
    const btScalar vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return t[0] + ab * (d1 / (d1 - d3));
    const btVector3 cp = p - t[2];
    const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return t[2];
    const btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return t[0] + ac * (d2 / (d2 - d6));
    const btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return t[1] + (t[2] - t[1]) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const btScalar denominator = va + vb + vc;
    if (denominator <= 0) return t[0]; // A triangle with no area.
    return t[0] + ab * (vb / denominator) + ac * (vc / denominator);
}

/// Goes through the triangles near the shape, in its own space, until one meets it.
class AnyTriangle final : public btTriangleCallback {
public:
    AnyTriangle(const btTransform& meshToShape, const btCollisionShape& shape) : meshToShape_(meshToShape) {
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
            half_ = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        else radius_ = static_cast<const btSphereShape&>(shape).getRadius();
    }

    bool found = false;

    void processTriangle(btVector3* triangle, int /*partId*/, int /*triangleIndex*/) override {
        if (found) return;
        const Triangle corner{meshToShape_ * triangle[0], meshToShape_ * triangle[1], meshToShape_ * triangle[2]};
        found = radius_ ? NearestOnTriangle(btVector3(0, 0, 0), corner).length2() <= *radius_ * *radius_
                        : BoxMeetsTriangle(half_, corner);
    }

private:
    btTransform meshToShape_;
    btVector3 half_{0, 0, 0};
    std::optional<btScalar> radius_;
};

bool IsBoxOrSphere(const btCollisionShape& shape) {
    return shape.getShapeType() == BOX_SHAPE_PROXYTYPE || shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

} // namespace

std::optional<bool> OverlapWithMesh(const btCollisionObject& a, const btCollisionObject& b) {
    const bool meshFirst = a.getCollisionShape()->isConcave();
    const btCollisionObject& mesh = meshFirst ? a : b;
    const btCollisionObject& other = meshFirst ? b : a;
    if (!mesh.getCollisionShape()->isConcave() || !IsBoxOrSphere(*other.getCollisionShape())) return {};

    const btTransform shapeToMesh = mesh.getWorldTransform().inverseTimes(other.getWorldTransform());
    btVector3 low, high;
    other.getCollisionShape()->getAabb(shapeToMesh, low, high);
    AnyTriangle search(shapeToMesh.inverse(), *other.getCollisionShape());
    static_cast<const btConcaveShape*>(mesh.getCollisionShape())->processAllTriangles(&search, low, high);
    return search.found;
}

} // namespace bw::sim
