#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>

namespace bw {

namespace sim {
class Body;
}

enum class ForceMode {
    Force,          ///< Newtons, for the next step.
    Acceleration,   ///< The same, whatever the mass.
    Impulse,        ///< Newton seconds, at once.
    VelocityChange, ///< The same, whatever the mass.
};

/// Lets the simulation move an object. Its shape is every collider on it or below it that has no nearer body.
///
/// Writing the transform, or an ancestor's, teleports the body and keeps its velocity. A kinematic body goes only where
/// its transform is put; if that happens tick after tick, it carries what lies on it. A kinematic body below a
/// simulated one rides along, and neither its colliders nor its joints act on what carries it.
class Rigidbody final : public Component, private ObjectObserver {
public:
    /// From this mass on, a body is pinned where it is: nothing moves it, though it still reports contacts.
    static constexpr float kPinnedMass = 1e9f;

    float drag = 0;            ///< Share of the velocity that is lost in a second.
    float angularDrag = 0.05f; ///< The same for the angular velocity.
    bool useGravity = true;
    bool freezeRotation = false;
    float maxAngularVelocity = 7;        ///< Radians a second.
    float maxDepenetrationVelocity = 10; ///< Metres a second at which it is pushed out of what it overlaps.

    explicit Rigidbody(float mass = 1);
    ~Rigidbody() override;

    float mass() const; ///< Kilograms.
    void SetMass(float mass);
    bool isKinematic() const;
    /// A change brings the body to rest.
    void SetKinematic(bool kinematic);

    /// From the object's origin along its axes, unscaled. Until it is set, it is the middle of the solid colliders.
    Vec3 centerOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 worldCenterOfMass() const;
    /// Resists turning like a solid box of this size. Until it is set, the box is the one around the solid colliders.
    void SetInertiaBox(Vec3 size);

    // Motion is in world space, with angles in radians. A kinematic body reads as at rest, and ignores what is set.

    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 GetPointVelocity(Vec3 worldPoint) const;
    /// Sets both velocities to zero.
    void Stop();

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// A body falls asleep after a still second. A force, a touch, a move or a changed joint wakes it.
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    /// What the body's solid colliders would meet first if it moved that way. It passes what it overlaps already and
    /// what it cannot collide with.
    std::optional<RaycastHit> SweepTest(Vec3 direction, float distance, Triggers triggers = Triggers::Ignore) const;
    /// One hit for each collider in the way, nearest first.
    std::vector<RaycastHit> SweepTestAll(Vec3 direction, float distance, Triggers triggers = Triggers::Ignore) const;

    /// For the simulation's own use.
    sim::Body& simulated() const { return *body_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool WakesFirst() const override { return true; }
    void OnMoved(const Transform& origin) override;
    void OnReparented() override;

    std::unique_ptr<sim::Body> body_;
};

} // namespace bw
