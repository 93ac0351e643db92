#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/physics/sim/bullet.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace bw::sim {

class Shape;

/// The simulation's side of a `Rigidbody`.
class Body {
public:
    Rigidbody& owner;
    /// Its frame lies at the centre of mass. It has no shape: each collider meets the world by itself.
    btRigidBody rigid{1, nullptr, nullptr};
    btTransform pose = btTransform::getIdentity(); ///< Of its object.

    float mass;
    bool kinematic = false;
    std::optional<Vec3> fixedCenter;
    std::optional<Vec3> fixedInertiaBox;

    bool inWorld = false;
    bool poseStale = false;      ///< Its transform was written.
    bool massStale = true;       ///< Its mass or its colliders changed.
    bool transformStale = false; ///< It moved, or the object above it moved without it.
    bool sleeping = false;
    bool moving = false; ///< It is not simulated, but carries what touches it along in this step.
    float stillTime = 0; ///< Seconds.
    int island = 0;      ///< Scratch for the solver.

    Body* parent = nullptr; ///< The nearest body above it.
    int depth = 0;          ///< How many there are above it.
    std::vector<Shape*> shapes;
    std::vector<const Body*> jointed; ///< Those that a joint keeps it from colliding with.

    Body(Rigidbody& rigidbody, float kilograms);

    /// The nearest one on or above an object.
    static Body* Above(const Object* object);

    /// Whether forces move it.
    bool dynamic() const { return !kinematic && mass < Rigidbody::kPinnedMass && !lost_; }
    bool awake() const { return !sleeping && dynamic(); }
    const btVector3& center() const { return center_; }
    btVector3 VelocityAt(const btVector3& point) const;
    /// Where a transform on or below its object lies in the body's unscaled space.
    btTransform FrameOf(const Transform& transform) const;
    /// True when it is a passenger of what `other` is part of, and so must not push or pull on it.
    bool RidesWith(const Body& other) const;

    void WakeUp();
    void FallAsleep();
    void Stop();
    /// After a change between simulated and not.
    void KindChanged();

    /// Takes over the pose of its transform.
    void ReadTransform();
    void WriteTransform();
    void UpdateMass();

    /// Turns gravity, drag and the forces gathered since the last step into velocity.
    void IntegrateForces(float seconds);
    /// For a body that is not simulated: works out the velocity that its neighbours feel.
    void DeriveVelocity(float seconds);
    void IntegrateVelocity(float seconds);

private:
    const Body* Carrier() const;
    const Body& Root() const;
    void PlaceShapes() const;
    void ShareMassAmongWheels() const;

    btVector3 center_ = Zero();
    btTransform poseAtLastStep_ = btTransform::getIdentity();
    bool movedInLastStep_ = false;
    bool lost_ = false; ///< Its transform is not finite. It stands still until the game puts it somewhere.
};

} // namespace bw::sim
