/*
 * Holds the registry of bodies, shapes and joints, and puts off the work that a change to them
 * causes. Adding, removing or moving something raises stale flags or queues a shape, and `Sync`
 * later settles them all in a fixed order: hierarchy, links, poses, shapes, masses. Several
 * changes between two syncs thus cost one refresh.
 */
#include "engine/physics/sim/world.h"

namespace bw::sim {

World& World::Synced() {
    World& world = Get();
    world.Sync();
    return world;
}

void World::Add(Body& body) {
    // `massStale` is set by hand, since `Moved` raises only `poseStale` and the shared
    // `bodiesStale_` that lets `Sync` through.
    body.inWorld = body.massStale = true;
    bodies_.push_back(&body);
    Moved(body);
    HierarchyChanged();
    ReconsiderShapesBelow(body.owner.object());
}

void World::Remove(Body& body) {
    for (Shape* shape : std::vector(body.shapes)) {
        shape->SetBody(nullptr);
        shape->bodyStale = true;
        Changed(*shape);
    }
    // `jointed` still holds what the last `RefreshLinks` put there. `HierarchyChanged` below makes
    // the next `Sync` rebuild it without this body.
    for (Body* other : bodies_)
        if (Contains(other->jointed, &body)) other->WakeUp();
    body.inWorld = false;
    body.parent = nullptr;
    std::erase(bodies_, &body);
    HierarchyChanged();
}

void World::ReconsiderShapesBelow(const Object& object) {
    for (Component* component : object.componentsView()) {
        const auto* collider = dynamic_cast<Collider*>(component);
        if (!collider) continue;
        // Set even for a shape outside the world, which `Changed` does not queue.
        collider->simulated().bodyStale = true;
        Changed(collider->simulated());
    }
    for (const Object* child : object.childrenView()) ReconsiderShapesBelow(*child);
}

void World::Add(Shape& shape) {
    shape.inWorld = true;
    shape.serial = ++shapeCount_;
    Changed(shape);
}

void World::Remove(Shape& shape) {
    // Only a stale shape is in the queue, and it must leave it, or `Sync` would refresh a shape
    // that is gone.
    if (std::exchange(shape.stale, false)) std::erase(staleShapes_, &shape);
    shape.LeaveWorld();
}

void World::Add(Joint& joint) {
    joints_.push_back(&joint);
    LinksChanged();
}

void World::Remove(Joint& joint) {
    std::erase(joints_, &joint);
    LinksChanged();
}

void World::Moved(Body& body) { body.poseStale = bodiesStale_ = true; }

void World::Changed(Shape& shape) {
    if (shape.inWorld && !std::exchange(shape.stale, true)) staleShapes_.push_back(&shape);
}

void World::SetLayersCollide(Layer a, Layer b, bool collide) {
    // Both directions are written, so the masks stay symmetric.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& mask = collisionMasks_[layer.index];
        mask = collide ? mask.With(other) : mask.Without(other);
    }
    for (Body* body : bodies_) {
        body->WakeUp();
        for (Shape* shape : body->shapes) broadphase.SeekPairs(*shape);
    }
}

void World::Sync() {
    if (!hierarchyStale_ && !bodiesStale_ && !linksStale_ && staleShapes_.empty()) return;
    if (std::exchange(hierarchyStale_, false)) RefreshHierarchy();
    if (std::exchange(linksStale_, false)) RefreshLinks();

    for (Body* body : bodies_)
        if (body->poseStale) body->ReadTransform();
    for (Shape* shape : staleShapes_) shape->Refresh();
    staleShapes_.clear();
    // Masses wait until the shapes have been refreshed.
    for (Body* body : bodies_)
        if (body->massStale) body->UpdateMass();
    bodiesStale_ = false;
    broadphase.Balance();
}

void World::RefreshHierarchy() {
    for (Body* body : bodies_) body->parent = Body::Above(body->owner.object().parent());
    for (Body* body : bodies_) {
        body->depth = 0;
        // Needs every `parent` set first: of three nested bodies, the innermost counts 2.
        for (const Body* above = body->parent; above; above = above->parent) ++body->depth;
    }
    std::ranges::stable_sort(bodies_, {}, &Body::depth);
}

void World::RefreshLinks() {
    links_.clear();
    for (Body* body : bodies_) body->jointed.clear();
    for (Joint* joint : joints_) {
        const std::optional<Link> link = Link::Of(*joint);
        if (!link) continue;
        links_.push_back(*link);
        // A link with one end free stays in `links_` but makes nobody `jointed`.
        if (joint->enableCollision || !link->own || !link->connected) continue;
        link->own->jointed.push_back(link->connected);
        link->connected->jointed.push_back(link->own);
    }
}

} // namespace bw::sim
