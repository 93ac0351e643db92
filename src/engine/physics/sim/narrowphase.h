#pragma once

#include "engine/physics/sim/geometry.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <optional>

class btConvexShape;

namespace bw::sim {

struct Hit {
    btScalar distance = 0;
    btVector3 point = Zero();
    btVector3 normal = Zero();
    int triangle = -1;
};

/// Exact tests between two placed geometries.
class Narrowphase {
public:
    struct AlgorithmDeleter {
        btDispatcher* dispatcher = nullptr;
        void operator()(btCollisionAlgorithm* algorithm) const;
    };
    /// Remembers the contact points of one pair from step to step.
    using Algorithm = std::unique_ptr<btCollisionAlgorithm, AlgorithmDeleter>;

    Narrowphase();

    /// The points at which the two touch; null when there have never been any. They belong to `algorithm`.
    btPersistentManifold* Collide(const btCollisionObject& a, const btCollisionObject& b, Algorithm& algorithm);
    bool Overlap(const btCollisionObject& a, const btCollisionObject& b);

    /// None for a ray that starts inside. The direction is of unit length.
    static std::optional<Hit> CastRay(const btCollisionObject& target, const btVector3& origin,
                                      const btVector3& direction, btScalar distance);
    static std::optional<Hit> Sweep(const btCollisionObject& target, const btCollisionObject& convex,
                                    const btVector3& direction, btScalar distance);

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDispatcherInfo info_;
};

} // namespace bw::sim
