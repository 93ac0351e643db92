#pragma once

#include "engine/core/ref.h"
#include "engine/core/vector.h"

#include <vector>

namespace bw {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;          ///< From the other collider towards one's own: the way one is pushed.
    float separation = 0; ///< Metres; negative when the two overlap.
};

/// Two solid colliders that touch, as one of them sees it. It goes to that collider's object and to its body's object.
struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    Ref<Rigidbody> otherBody;         ///< Empty when the other collider is static.
    Vec3 relativeVelocity;            ///< Of the other against one's own, before they met.
    float impulse = 0;                ///< Newton seconds along the normals, in this step.
    std::vector<ContactPoint> points; ///< At least one, but none at an exit.
};

/// Where a ray or a moving shape met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    int triangleIndex = -1; ///< For a ray on a concave mesh: the triangle's number in that mesh.
};

/// Whether a query also meets trigger colliders.
enum class Triggers { Include, Ignore };

} // namespace bw
