#include "engine/physics/sim/narrowphase.h"

#include "engine/physics/sim/mesh_overlap.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace bw::sim {

namespace {

/// Bullet takes what does not fit its pools from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

struct Wrapped : btCollisionObjectWrapper {
    explicit Wrapped(const btCollisionObject& object)
        : btCollisionObjectWrapper(nullptr, object.getCollisionShape(), &object, object.getWorldTransform(), -1, -1) {}
};

/// Lets a mesh push only along its faces, and only out of their front, so that nothing catches on the edge between two
/// triangles, and nothing that the ground rises through is pushed down under it.
class SmoothContacts final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    // Whichever of the two comes first, Bullet's normal points from the triangle towards the other shape, and the point
    // lies on the triangle.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
        const bool firstIsTriangle = IsTriangle(*m_body0Wrap);
        if (!firstIsTriangle && !IsTriangle(*m_body1Wrap))
            return btManifoldResult::addContactPoint(normal, point, depth);

        const btCollisionObjectWrapper& triangle = firstIsTriangle ? *m_body0Wrap : *m_body1Wrap;
        const btCollisionObjectWrapper& convex = firstIsTriangle ? *m_body1Wrap : *m_body0Wrap;
        const btVector3* corner = static_cast<const btTriangleShape*>(triangle.getCollisionShape())->m_vertices1;
        btVector3 face = triangle.getWorldTransform().getBasis() * (corner[1] - corner[0]).cross(corner[2] - corner[0]);
        if (face.fuzzyZero()) return;
        face.normalize();

        constexpr btScalar kFacing = 0.7;
        const btScalar alignment = face.dot(normal);
        if (alignment >= (depth > 0 ? kFacing : 0)) {
            const btScalar faceDepth = depth * alignment;
            return btManifoldResult::addContactPoint(face, point + normal * depth - face * faceDepth, faceDepth);
        }
        if (depth > 0 || !convex.getCollisionShape()->isConvex()) return;

        // Bullet would push it out of the back, the shorter way. Its deepest point behind the face says how far it is
        // to the front.
        const btTransform& frame = convex.getWorldTransform();
        const btVector3 deepest = frame * static_cast<const btConvexShape*>(convex.getCollisionShape())
                                              ->localGetSupportingVertex(-face * frame.getBasis());
        const btScalar faceDepth = (deepest - triangle.getWorldTransform() * corner[0]).dot(face);
        if (faceDepth < 0) btManifoldResult::addContactPoint(face, deepest - face * faceDepth, faceDepth);
    }

private:
    static bool IsTriangle(const btCollisionObjectWrapper& part) {
        return part.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    }
};

class AnyOverlap final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    bool found = false;

    void addContactPoint(const btVector3& /*normal*/, const btVector3& /*point*/, btScalar depth) override {
        found |= depth <= 0;
    }
};

int KindOf(const btCollisionObject& object) { return object.getCollisionShape()->getShapeType(); }

/// Settles the commonest tests of a box without the search for a depth, which is slow when one lies deep in the other.
std::optional<bool> QuickOverlap(const btCollisionObject& box, const btCollisionObject& other) {
    if (KindOf(box) != BOX_SHAPE_PROXYTYPE || !other.getCollisionShape()->isConvex()) return {};
    const btVector3 extents = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
    btVector3 outside = box.getWorldTransform().invXform(other.getWorldTransform().getOrigin()).absolute() - extents;
    outside.setMax(Zero());
    if (KindOf(other) == SPHERE_SHAPE_PROXYTYPE)
        return outside.length() <= static_cast<const btSphereShape*>(other.getCollisionShape())->getRadius();
    return outside.isZero() ? std::optional(true) : std::nullopt;
}

} // namespace

void Narrowphase::AlgorithmDeleter::operator()(btCollisionAlgorithm* algorithm) const {
    algorithm->~btCollisionAlgorithm();
    dispatcher->freeCollisionAlgorithm(algorithm);
}

Narrowphase::Narrowphase() : configuration_(SmallPools()) {
    configuration_.setConvexConvexMultipointIterations(); // A box that lands on a mesh stands on it at once.
    dispatcher_.setDispatcherFlags(0);                    // Shapes of every size part at the same distance.
}

btPersistentManifold* Narrowphase::Collide(const btCollisionObject& a, const btCollisionObject& b,
                                           Algorithm& algorithm) {
    const Wrapped first(a), second(b);
    if (!algorithm)
        algorithm = {dispatcher_.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS), {&dispatcher_}};
    SmoothContacts result(&first, &second);
    algorithm->processCollision(&first, &second, info_, &result);
    return result.getPersistentManifold();
}

bool Narrowphase::Overlap(const btCollisionObject& a, const btCollisionObject& b) {
    if (const auto quick = QuickOverlap(a, b)) return *quick;
    if (const auto quick = QuickOverlap(b, a)) return *quick;
    if (const auto onMesh = OverlapWithMesh(a, b)) return *onMesh;

    const Wrapped first(a), second(b);
    const Algorithm algorithm{dispatcher_.findAlgorithm(&first, &second, nullptr, BT_CLOSEST_POINT_ALGORITHMS),
                              {&dispatcher_}};
    AnyOverlap result(&first, &second);
    algorithm->processCollision(&first, &second, info_, &result);
    return result.found;
}

} // namespace bw::sim
