#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/sim/geometry.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

struct btDbvtNode;

namespace bw::sim {

class Body;
class Pair;

/// The simulation's side of a `Collider`.
class Shape {
public:
    Collider& owner;
    btCollisionObject object; ///< Its geometry, placed in the world.
    Box box;                  ///< Around it in the world.
    Body* body = nullptr;
    Layer layer;
    bool isWheel = false;
    float sprungMass = 0; ///< Of a wheel.

    bool inWorld = false;
    bool stale = false;        ///< It waits in the world's list to be refreshed.
    bool geometryStale = true; ///< Its size or form changed.
    bool bodyStale = true;     ///< It may belong to another body now.
    std::uint64_t serial = 0;  ///< Counts up in the order in which colliders are enabled.
    std::uint64_t version = 1; ///< Grows whenever what it touches may have changed.

    btDbvtNode* leaf = nullptr;
    bool inMovingTree = false;
    bool seeksPairs = false;
    std::vector<Pair*> pairs;
    RefSet<Collider> ignored;

    explicit Shape(Collider& collider);

    static Shape& Of(const btCollisionObject& object) { return *static_cast<Shape*>(object.getUserPointer()); }

    bool solid() const { return leaf && !isWheel && !owner.isTrigger(); }
    /// Of its object: in its body's space, or in the world when it is static.
    const btTransform& frame() const { return frame_; }
    btTransform WorldFrame() const;
    Box BoxInBody() const;

    /// Catches up with its collider and its object.
    void Refresh();
    /// Follows its body.
    void Place();
    void SetBody(Body* newBody);
    void LeaveWorld();

private:
    void Rebuild(Vec3 scale);
    void Unlist();

    Geometry geometry_;
    Vec3 scale_;
    btTransform frame_ = btTransform::getIdentity();
};

} // namespace bw::sim
