/*
 * Keeps a collider's collision object in step with the scene and its body. `Refresh` is the full
 * update of body, layer, geometry and frame, while `Place` merely follows the body's pose. Changes
 * raise `version`, by which pairs know to test again.
 */
#include "engine/physics/sim/shape.h"

#include "engine/physics/sim/world.h"

namespace bw::sim {

Shape::Shape(Collider& collider) : owner(collider) { object.setUserPointer(this); }

btTransform Shape::WorldFrame() const { return body ? body->pose * frame_ : frame_; }

Box Shape::BoxInBody() const {
    Box inBody;
    geometry_.shape->getAabb(frame_ * Translation(geometry_.offset), inBody.min, inBody.max);
    return inBody;
}

void Shape::Refresh() {
    stale = false;
    // The body comes first, since the frame below is relative to it.
    if (std::exchange(bodyStale, false)) SetBody(Body::Above(&owner.object()));
    if (std::exchange(layer, owner.object().layer()) != layer) {
        ++version;
        World::Get().broadphase.SeekPairs(*this);
    }

    const Transform& transform = owner.transform();
    const Vec3 scale = transform.worldScale();
    if (!IsFinite(scale) || !IsFinite(transform.position()) || !IsFinite(transform.rotation())) return;

    // Reparenting leaves a scale a little off, which is no reason to build a mesh's tree again.
    constexpr float kScaleTolerance = 1e-4f;
    // The tolerance is relative: for a scale of (1, 1, 1), whose length is 1.73, a difference up
    // to about 0.00017 is let pass.
    if (geometryStale || Distance(scale, scale_) > kScaleTolerance * Length(scale)) Rebuild(scale);
    frame_ = body ? body->FrameOf(transform) : ToBullet(transform.pose());
    if (geometry_.shape && !leaf) {
        object.setWorldTransform(WorldFrame() * Translation(geometry_.offset));
        geometry_.shape->getAabb(object.getWorldTransform(), box.min, box.max);
        World::Get().broadphase.Add(*this);
    }
    Place();
}

void Shape::Rebuild(Vec3 scale) {
    // The contacts were made from the old geometry, which the next line replaces.
    for (Pair* pair : pairs) pair->DropContacts();
    geometry_ = owner.BuildGeometry(scale);
    geometryStale = false;
    scale_ = scale;
    object.setCollisionShape(geometry_.shape.get());
    ++version;
    if (body) body->massStale = true;
    if (!geometry_.shape) return Unlist();
    if (!leaf) return;
    geometry_.shape->getAabb(object.getWorldTransform(), box.min, box.max);
    World::Get().broadphase.Update(*this);
}

void Shape::Place() {
    if (!leaf) return;
    const btTransform placed = WorldFrame() * Translation(geometry_.offset);
    // Leaving `version` alone here lets pairs at rest skip their tests.
    if (placed == object.getWorldTransform()) return;
    object.setWorldTransform(placed);
    geometry_.shape->getAabb(placed, box.min, box.max);
    ++version;
    World::Get().broadphase.Update(*this);
}

void Shape::SetBody(Body* newBody) {
    if (newBody == body) return;
    if (body) {
        std::erase(body->shapes, this);
        body->massStale = true;
    }
    body = newBody;
    if (body) {
        body->shapes.push_back(this);
        body->massStale = true;
        body->WakeUp();
    }
    ++version;
    World::Get().MassChanged();
    // Its pairs stay, so that no trigger loses sight of it. `Refresh` lists it again, in the tree that now fits.
    World::Get().broadphase.Remove(*this);
}

void Shape::Unlist() {
    // Must come before the removal from the broadphase, because `RemoveAllOf` asks whether the
    // shape is solid, and that needs its leaf.
    World::Get().pairs.RemoveAllOf(*this);
    World::Get().broadphase.Remove(*this);
}

void Shape::LeaveWorld() {
    // Done while the body is still known; `SetBody` wakes the new body, not the old one.
    if (body) body->WakeUp();
    Unlist();
    SetBody(nullptr);
    inWorld = false;
    bodyStale = true;
}

} // namespace bw::sim
