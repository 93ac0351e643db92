/*
 * Connects collider components to the simulation. Each collider owns one sim::Shape for life, but
 * the World holds it only between OnEnable and OnDisable. Setters and observer callbacks build
 * nothing themselves: they mark the shape stale or raise its version, and mostly tell the World
 * that it changed. The sizes stay in object space, and BuildGeometry applies the scale it is
 * given.
 */
#include "engine/physics/collider.h"

#include "engine/physics/sim/queries.h"
#include "engine/render/mesh.h"

namespace bw {

using sim::Geometry;
using sim::World;

// The derived class is not constructed yet, so Shape's constructor must not call LocalBounds or
// BuildGeometry, which are still pure virtual here.
Collider::Collider() : shape_(std::make_unique<sim::Shape>(*this)) {}

// Defined here because unique_ptr needs the complete sim::Shape to delete it, and the header only
// declares that type.
Collider::~Collider() = default;

void Collider::OnEnable() {
    object().AddObserver(*this);
    World::Get().Add(*shape_);
}

void Collider::OnDisable() {
    object().RemoveObserver(*this);
    World::Get().Remove(*shape_);
}

void Collider::OnMoved(const Transform& /*origin*/) {
    // The step moves a body's shapes itself.
    if (World& world = World::Get(); !world.writingTransforms()) world.Changed(*shape_);
}

// The nearest body above may be another one now, so the stored body must not be used until it is
// looked up again.
void Collider::OnReparented() {
    shape_->bodyStale = true;
    World::Get().Changed(*shape_);
}

void Collider::OnLayerChanged() { World::Get().Changed(*shape_); }

void Collider::Reshaped() {
    // Set outside the world too, so that a resize while disabled is not forgotten.
    shape_->geometryStale = true;
    if (shape_->inWorld) World::Get().Changed(*shape_);
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(isTrigger_, trigger) != trigger) ++shape_->version;
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (!shape_->inWorld) return GetInParents<Rigidbody>(Inactive::Include);
    // After a reparenting the stored body may be the old one, so this looks upwards itself and
    // leaves the flag as it is.
    const sim::Body* body = shape_->bodyStale ? sim::Body::Above(&object()) : shape_->body;
    return body ? &body->owner : nullptr;
}

Bounds Collider::bounds() const { return LocalBounds().Transformed(transform().world()); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    World::Synced();
    const auto path = sim::Path::Of(ray.direction, maxDistance);
    if (!path || !shape_->leaf) return {};
    const auto hit =
        sim::Narrowphase::CastRay(shape_->object, sim::ToBullet(ray.origin), path->direction, path->length);
    return hit ? std::optional(sim::ShapeHit{*hit, shape_.get()}.ToRaycastHit()) : std::nullopt;
}

void BoxCollider::SetSize(Vec3 size) {
    if (std::exchange(size_, size) != size) Reshaped();
}

void BoxCollider::SetCenter(Vec3 center) {
    if (std::exchange(center_, center) != center) Reshaped();
}

// OfBox takes half extents: a size of 2 under a scale of 3 gives 3.
Geometry BoxCollider::BuildGeometry(Vec3 scale) const { return Geometry::OfBox(size_ * scale / 2, center_ * scale); }

void SphereCollider::SetRadius(float radius) {
    if (std::exchange(radius_, radius) != radius) Reshaped();
}

void SphereCollider::SetCenter(Vec3 center) {
    if (std::exchange(center_, center) != center) Reshaped();
}

Geometry SphereCollider::BuildGeometry(Vec3 scale) const {
    const Vec3 size = Abs(scale);
    // A scale of (1, -3, 2) turns a radius of 0.5 into 1.5. The centre still follows each axis
    // with its sign.
    return Geometry::OfSphere(radius_ * std::max({size.x, size.y, size.z}), center_ * scale);
}

void CapsuleCollider::SetSize(float radius, float height) {
    radius_ = radius;
    height_ = height;
    Reshaped();
}

void CapsuleCollider::SetCenter(Vec3 center) {
    if (std::exchange(center_, center) != center) Reshaped();
}

Bounds CapsuleCollider::LocalBounds() const {
    Vec3 extents = kOne * radius_;
    // A capsule shorter than its two caps still reaches a full radius each way.
    extents[int(axis_)] = std::max(radius_, height_ / 2);
    return {center_, extents};
}

Geometry CapsuleCollider::BuildGeometry(Vec3 scale) const {
    const int axis = int(axis_);
    const Vec3 size = Abs(scale);
    const float radius = radius_ * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    // OfCapsule wants the length between the cap centres. With radius 0.5, height 2 and a scale of
    // 3 along the axis alone, that is 6 - 1 = 5.
    return Geometry::OfCapsule(radius, height_ * size[axis] - 2 * radius, axis, center_ * scale);
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    // Not compared with the old mesh, because the same one may come back with edited contents.
    mesh_ = std::move(mesh);
    Reshaped();
}

void MeshCollider::SetConvex(bool convex) {
    form_ = convex ? Form::Convex : Form::Concave;
    Reshaped();
}

Bounds MeshCollider::LocalBounds() const { return mesh_ ? mesh_->bounds() : Bounds{}; }

Geometry MeshCollider::BuildGeometry(Vec3 scale) const {
    if (!mesh_) return {};
    return convex() ? Geometry::OfHull(*mesh_, scale) : Geometry::OfTriangles(*mesh_, scale);
}

} // namespace bw
