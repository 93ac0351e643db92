#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>

namespace bw {

class Mesh;

namespace sim {
class Shape;
struct Geometry;
} // namespace sim

/// How a surface grips and bounces. Two surfaces that touch use their average; a friction of 0 slides on anything.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;
};

/// A solid shape, or a trigger volume. It follows its transform, scale included, and belongs to the nearest body on or
/// above its object. Without one it is static, and costs nothing until it changes.
///
/// A trigger reports each collider that overlaps it, if one of the two has a body and their layers collide. Both
/// colliders' objects and both bodies' objects are told. A collider that is disabled or destroyed sends no exit, and
/// the colliders of one body do not report each other.
class Collider : public Component, private ObjectObserver {
public:
    PhysicsMaterial material;

    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    /// Empty for a static collider.
    Ref<Rigidbody> attachedRigidbody() const;
    /// The box around it in the world, whether or not it is enabled.
    Bounds bounds() const;
    /// A ray against this collider alone.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    /// For the simulation's own use.
    sim::Shape& simulated() const { return *shape_; }

protected:
    Collider();

    /// Call after a change of size or form.
    void Reshaped();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class sim::Shape;

    /// The box around it in its object's space.
    virtual Bounds LocalBounds() const = 0;
    virtual sim::Geometry BuildGeometry(Vec3 scale) const = 0;

    bool WakesFirst() const override { return true; }
    void OnMoved(const Transform& origin) override;
    void OnReparented() override;
    void OnLayerChanged() override;

    std::unique_ptr<sim::Shape> shape_;
    bool isTrigger_ = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = {}) : size_(size), center_(center) {}

    Vec3 size() const { return size_; }
    void SetSize(Vec3 size);
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);

private:
    Bounds LocalBounds() const override { return Bounds::FromSize(center_, Abs(size_)); }
    sim::Geometry BuildGeometry(Vec3 scale) const override;

    Vec3 size_;
    Vec3 center_;
};

/// Stays round under an uneven scale, of which it takes the largest.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius_(radius), center_(center) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);

private:
    Bounds LocalBounds() const override { return {center_, kOne * radius_}; }
    sim::Geometry BuildGeometry(Vec3 scale) const override;

    float radius_;
    Vec3 center_;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    /// The height includes both caps.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Axis axis = Axis::Y, Vec3 center = {})
        : radius_(radius), height_(height), axis_(axis), center_(center) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    void SetSize(float radius, float height);
    Axis axis() const { return axis_; }
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);

private:
    Bounds LocalBounds() const override;
    sim::Geometry BuildGeometry(Vec3 scale) const override;

    float radius_;
    float height_;
    Axis axis_;
    Vec3 center_;
};

/// A mesh's own triangles, or the convex hull of its vertices.
///
/// A concave mesh is a skin with no inside: rays meet only its front faces, what touches it is pushed out of their front
/// even from behind, and it never meets another concave mesh. So what moves should be convex.
class MeshCollider final : public Collider {
public:
    enum class Form { Concave, Convex };

    explicit MeshCollider(std::shared_ptr<Mesh> mesh = {}, Form form = Form::Concave)
        : mesh_(std::move(mesh)), form_(form) {}

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    /// Set a mesh again after editing it. With none, nothing meets the collider.
    void SetMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const { return form_ == Form::Convex; }
    void SetConvex(bool convex);

private:
    Bounds LocalBounds() const override;
    sim::Geometry BuildGeometry(Vec3 scale) const override;

    std::shared_ptr<Mesh> mesh_;
    Form form_;
};

} // namespace bw
