#pragma once

#include "engine/physics/sim/shape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace bw::sim {

class PairList;

/// Finds the shapes near a place. Static ones have a tree of their own, which nothing visits until it is asked.
class Broadphase {
public:
    void Add(Shape& shape);
    void Remove(Shape& shape);
    /// After its box has changed.
    void Update(Shape& shape);
    /// Has `FindPairs` look around this shape again.
    void SeekPairs(Shape& shape);
    /// Adds the pairs that have come close since the last call.
    void FindPairs(PairList& pairs);
    /// Call it when a run of changes is over.
    void Balance();

    /// Whether the two are close enough to remain a pair.
    static bool AreClose(const Shape& a, const Shape& b) { return Intersect(a.leaf->volume, b.leaf->volume); }

    template <class Visit>
    void ForEachNear(const Box& box, Visit visit) const {
        Visitor<Visit> visitor(visit);
        for (const btDbvt* tree : {&static_, &moving_})
            tree->collideTV(tree->m_root, btDbvtVolume::FromMM(box.min, box.max), visitor);
    }

    template <class Visit>
    void ForEachAlong(const btVector3& from, const btVector3& to, Visit visit) const {
        Visitor<Visit> visitor(visit);
        for (const btDbvt* tree : {&static_, &moving_}) btDbvt::rayTest(tree->m_root, from, to, visitor);
    }

private:
    template <class Visit>
    struct Visitor final : btDbvt::ICollide {
        explicit Visitor(Visit& function) : visit(function) {}
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<Shape*>(leaf->data)); }

        Visit& visit;
    };

    btDbvt& TreeOf(const Shape& shape) { return shape.inMovingTree ? moving_ : static_; }

    btDbvt static_;
    btDbvt moving_;
    std::vector<Shape*> seeking_;
    int staticsSinceBalance_ = 0;
};

} // namespace bw::sim
