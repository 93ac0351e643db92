/*
 * Finds where a ray or a moving convex shape first meets one collision object. `CastRay` takes the
 * ray into the object's own frame, where the shape's type picks the method: boxes and spheres are
 * solved by formula, triangle meshes through a callback, and the rest by Bullet's ray test. The
 * hit is then carried back to the world. `Sweep` works in world space throughout. The ray's
 * direction has to be of unit length, since it is multiplied by distances as it is.
 */
#include "engine/physics/sim/narrowphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace bw::sim {

namespace {

/// A ray in the space of the shape that it is cast at.
struct LocalRay {
    btVector3 origin, direction;
    btScalar length;

    btVector3 At(btScalar distance) const { return origin + direction * distance; }
    Hit HitAt(btScalar distance, const btVector3& normal) const { return {distance, At(distance), normal}; }
};

// Bullet's own ray on a convex shape is a search that rounds the corners. Wheels need the exact answer.
std::optional<Hit> CastAt(const btBoxShape& box, const LocalRay& ray) {
    // The ray is inside the box from its last entry across the axes to its first exit. With half
    // extents of 1, a ray from (-3, 0, 0) along +x enters at (-1 + 3) / 1 = 2 and leaves at (1 +
    // 3) / 1 = 4, so it hits at 2 with the normal (-1, 0, 0).
    const btVector3 extents = box.getHalfExtentsWithMargin();
    btScalar enter = -BT_LARGE_FLOAT, leave = ray.length;
    btVector3 normal = Zero();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces crosses neither, and the divisions below would blow
        // up. Outside them it misses; between them the axis sets no limit.
        if (btFuzzyZero(ray.direction[axis])) {
            if (btFabs(ray.origin[axis]) > extents[axis]) return {};
            continue;
        }
        const btScalar side = ray.direction[axis] > 0 ? -1 : 1;
        const btScalar near = (side * extents[axis] - ray.origin[axis]) / ray.direction[axis];
        leave = std::min(leave, (-side * extents[axis] - ray.origin[axis]) / ray.direction[axis]);
        if (near <= enter) continue;
        enter = near;
        normal = Zero();
        normal[axis] = side;
    }
    // A negative entry means that the ray starts inside the box or beyond it, and neither is a
    // hit. `leave` began as the ray's length, so a box out of reach fails here too.
    if (enter < 0 || enter > leave) return {};
    return ray.HitAt(enter, normal);
}

std::optional<Hit> CastAt(const btSphereShape& sphere, const LocalRay& ray) {
    const btScalar nearest = -ray.origin.dot(ray.direction);
    // Pythagoras at the point of the ray closest to the centre. For radius 1 and a ray from (-3,
    // 0, 0) along +x, `nearest` is 3, the half chord is 1 and the hit lies at 2. A negative value
    // is a miss.
    const btScalar halfChordSquared = sphere.getRadius() * sphere.getRadius() - ray.At(nearest).length2();
    if (halfChordSquared < 0) return {};
    const btScalar distance = nearest - btSqrt(halfChordSquared);
    if (distance < 0 || distance > ray.length) return {};
    return ray.HitAt(distance, ray.At(distance).normalized());
}

class NearestFrontFace final : public btTriangleRaycastCallback {
public:
    explicit NearestFrontFace(const LocalRay& ray)
        : btTriangleRaycastCallback(ray.origin, ray.At(ray.length), kF_FilterBackfaces), ray_(ray) {}

    std::optional<Hit> hit;

    btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/, int triangle) override {
        hit = ray_.HitAt(fraction * ray_.length, normal);
        hit->triangle = triangle;
        // Bullet takes the returned fraction as its new limit, so a later report is nearer and may
        // overwrite `hit`.
        return fraction;
    }

private:
    const LocalRay& ray_;
};

std::optional<Hit> CastAt(const btBvhTriangleMeshShape& mesh, const LocalRay& ray) {
    NearestFrontFace nearest(ray);
    const_cast<btBvhTriangleMeshShape&>(mesh).performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.hit;
}

std::optional<Hit> CastAtConvex(const btCollisionObject& target, const LocalRay& ray) {
    const btVector3 end = ray.At(ray.length);
    btCollisionWorld::ClosestRayResultCallback nearest(ray.origin, end);
    // The target is placed at identity because the ray is already in its space. The result is
    // therefore local, as `CastRay` expects.
    btCollisionWorld::rayTestSingle(Translation(ray.origin), Translation(end), const_cast<btCollisionObject*>(&target),
                                    target.getCollisionShape(), btTransform::getIdentity(), nearest);
    if (!nearest.hasHit() || nearest.m_closestHitFraction <= 0) return {};
    return ray.HitAt(nearest.m_closestHitFraction * ray.length, nearest.m_hitNormalWorld);
}

std::optional<Hit> CastAt(const btCollisionObject& target, const LocalRay& ray) {
    const btCollisionShape& shape = *target.getCollisionShape();
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: return CastAt(static_cast<const btBoxShape&>(shape), ray);
    case SPHERE_SHAPE_PROXYTYPE: return CastAt(static_cast<const btSphereShape&>(shape), ray);
    case TRIANGLE_MESH_SHAPE_PROXYTYPE: return CastAt(static_cast<const btBvhTriangleMeshShape&>(shape), ray);
    default: return CastAtConvex(target, ray);
    }
}

} // namespace

std::optional<Hit> Narrowphase::CastRay(const btCollisionObject& target, const btVector3& origin,
                                        const btVector3& direction, btScalar distance) {
    const btTransform& frame = target.getWorldTransform();
    // A vector times a matrix applies the transpose, which for a rotation is the inverse. Without
    // scale, distances are the same in both spaces.
    std::optional<Hit> hit = CastAt(target, {frame.invXform(origin), direction * frame.getBasis(), distance});
    if (hit) {
        hit->point = frame * hit->point;
        hit->normal = frame.getBasis() * hit->normal;
    }
    return hit;
}

std::optional<Hit> Narrowphase::Sweep(const btCollisionObject& target, const btCollisionObject& convex,
                                      const btVector3& direction, btScalar distance) {
    const btTransform& from = convex.getWorldTransform();
    // Multiplying from the left moves the shape along world axes and keeps its orientation.
    const btTransform to = Translation(direction * distance) * from;
    btCollisionWorld::ClosestConvexResultCallback nearest(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(convex.getCollisionShape()), from, to,
                                        const_cast<btCollisionObject*>(&target), target.getCollisionShape(),
                                        target.getWorldTransform(), nearest, 0);
    if (!nearest.hasHit()) return {};
    return Hit{nearest.m_closestHitFraction * distance, nearest.m_hitPointWorld, nearest.m_hitNormalWorld};
}

} // namespace bw::sim
