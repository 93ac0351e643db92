/*
 * Finds the shapes that are close enough to be worth a narrower test. Shapes with a body live in
 * one tree and the rest in another, under leaves that are roomier than a moving shape, so small
 * moves cost nothing. A new or outgrown leaf queues its shape, and FindPairs searches for the
 * queued shapes and empties the queue, so it has to run after the step's additions and updates.
 */
#include "engine/physics/sim/broadphase.h"

#include "engine/physics/sim/body.h"
#include "engine/physics/sim/pair.h"

namespace bw::sim {

namespace {

constexpr btScalar kMovingSlack = 0.15; ///< Metres that a shape can move before its leaf has to.
constexpr btScalar kLookAhead = 0.15;   ///< Seconds of its travel that a leaf also covers.
constexpr btScalar kLongestLookAhead = 5;

btDbvtVolume VolumeOf(const Shape& shape) { return btDbvtVolume::FromMM(shape.box.min, shape.box.max); }

btDbvtVolume RoomyVolumeOf(const Shape& shape) {
    btDbvtVolume volume = VolumeOf(shape);
    if (!shape.body) return volume;
    volume.Expand(btVector3(1, 1, 1) * kMovingSlack);
    // At 10 m/s the leaf reaches another 1.5 m ahead, on the side the shape is heading for.
    const btVector3 travel = shape.body->rigid.getLinearVelocity() * kLookAhead;
    if (travel.length() < kLongestLookAhead) volume.SignedExpand(travel);
    return volume;
}

} // namespace

void Broadphase::Add(Shape& shape) {
    shape.inMovingTree = shape.body != nullptr;
    shape.leaf = TreeOf(shape).insert(RoomyVolumeOf(shape), &shape);
    if (!shape.inMovingTree) ++staticsSinceBalance_;
    SeekPairs(shape);
}

void Broadphase::Remove(Shape& shape) {
    if (shape.leaf) TreeOf(shape).remove(std::exchange(shape.leaf, nullptr));
    // FindPairs follows the queued pointers, so a removed shape must not stay in the queue.
    if (std::exchange(shape.seeksPairs, false)) std::erase(seeking_, &shape);
}

void Broadphase::Update(Shape& shape) {
    // Searches compare leaves, not boxes, so while the box stays inside its leaf no new pair can
    // be missed.
    if (shape.leaf->volume.Contain(VolumeOf(shape))) return;
    btDbvtVolume volume = RoomyVolumeOf(shape);
    TreeOf(shape).update(shape.leaf, volume);
    SeekPairs(shape);
}

void Broadphase::SeekPairs(Shape& shape) {
    if (shape.leaf && !std::exchange(shape.seeksPairs, true)) seeking_.push_back(&shape);
}

void Broadphase::FindPairs(PairList& pairs) {
    std::vector<Shape*> near;
    auto collect = [&](Shape& other) { near.push_back(&other); };
    Visitor visitor(collect);
    for (Shape* shape : seeking_) {
        shape->seeksPairs = false;
        near.clear();
        moving_.collideTV(moving_.m_root, shape->leaf->volume, visitor);
        // A shape without a body skips this tree, so two such shapes are never paired.
        if (shape->body) static_.collideTV(static_.m_root, shape->leaf->volume, visitor);
        std::erase_if(near, [&](const Shape* other) { return !Pair::MayMeet(*shape, *other); });
        // The order in a tree depends on how it was built; sorting makes the order of pairs
        // repeatable. Two queued shapes find each other, so Add can get a pair both ways round.
        std::ranges::sort(near, {}, &Shape::serial);
        for (Shape* other : near) pairs.Add(*shape, *other);
    }
    seeking_.clear();
}

void Broadphase::Balance() {
    // A town is built street by street, which is the worst order for a tree that grows a leaf at a time.
    constexpr int kFewestWorthBalancing = 64, kLeavesJoinedBottomUp = 4;
    // With 1000 leaves it takes 250 additions to rebuild, and never fewer than 64, which spreads
    // the cost.
    if (staticsSinceBalance_ < std::max(kFewestWorthBalancing, static_.m_leaves / 4)) return;
    staticsSinceBalance_ = 0;
    static_.optimizeTopDown(kLeavesJoinedBottomUp);
}

} // namespace bw::sim
