#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace bw {

class BuildingGround;
class DirtDropper;
class Loader;
class MeshMixer;
class ParticleSystem;
class RollingGround;

/// What a bucket and a drum have in common: they roll a pit flat, and may gather what they roll off and tip it out.
/// When the thing is level its up axis points to the rear.
class RollingImplement : public Component {
public:
    Bounds bounds;             ///< What one pass covers. When it has no size, a little more than the mesh.
    bool isLoader = false;     ///< It gathers what it rolls.
    float capacity = 0;        ///< Units of dirt.
    float dropFactor = 1;      ///< Divides what is gathered, and multiplies what a drop takes out.
    float minDropXAngle = 0;   ///< It empties once its up axis is nearer to the vertical than this, in degrees.
    float quantityPerDrop = 0; ///< Each frame.
    Ref<DirtDropper> dropper;
    Ref<MeshMixer> groundMesh; ///< The visible load.

    Ref<RollingGround> lastRollingGround;
    Ref<BuildingGround> build; ///< The pit that it touched last.
    float percentage = 0;
    float dropAngle = 0;

    float quantity() const { return _quantity; }
    /// Ignored unless `isLoader`.
    virtual void SetQuantity(float amount);
    void UpdateMesh();
    /// False when nothing came out.
    bool DropDirt();

protected:
    void OnStart() override;

    /// The body moves against the thing's up axis, so the thing is pushed over the ground.
    bool IsPushedBy(const Rigidbody& body) const;
    /// One pass over every rolling step of `build`.
    void RollAt(Vec3 point, Ref<Collider> collider);
    /// Measures the tilt, and empties when tipped far enough. False when nothing came out.
    bool DropIfTipped();
    virtual void OnDropping(bool /*dropping*/) {}

    Ref<Rigidbody> rootRigidbody;
    Ref<Collider> lastCollider; ///< The last that told it which pit it is on.

private:
    float _quantity = 0;
};

/// The bucket or the drum of a `Loader`, which tells it where the ground is.
class RollingTool : public RollingImplement {
public:
    Ref<Loader> loader;
    Ref<ParticleSystem> particles; ///< Falling dirt.

    int collidionCount = 0; ///< Contacts in the last physics step.

    void SetQuantity(float amount) override;
    void Roll(const RaycastHit& hit);

private:
    void OnStart() override;
    void OnPhysicsStep() override { collidionCount = 0; }
    void OnContactStay(const Contact& /*contact*/) override { ++collidionCount; }
    void OnFrame() override;
    void OnDropping(bool dropping) override;
};

/// A drum that finds the ground for itself, by contact or with its trigger.
class Roller : public RollingImplement {
public:
    std::string groundTag = "DiggingGround";
    Ref<Transform> trigger; ///< Where it rolls when its trigger found the ground.

private:
    void OnContactStay(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;

    Ref<Collider> triggerCollider; ///< Found by the trigger.
    Ref<Collider> touchedCollider;
    Vec3 touchedPoint;
};

} // namespace bw
