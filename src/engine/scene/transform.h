#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace bw {

class Object;

/// Where an object is: relative to its parent ("local"), and in the world. Every object has one.
///
/// Rotations are normalised as they are set, and one of all zeros counts as none.
class Transform final : public Tracked {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return object_; }
    /// Empty for a root.
    Ref<Transform> parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return localRotation_.ToEuler(); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, localRotation_}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({localPosition_, rotation}); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalPose(Pose pose);
    void SetLocalScale(Vec3 scale);

    Vec3 position() const { return world().origin; }
    Quat rotation() const {
        Refresh();
        return worldRotation_;
    }
    Vec3 euler() const { return rotation().ToEuler(); }
    Pose pose() const { return {position(), rotation()}; }
    /// Exact unless a turned object lies under an unevenly scaled one.
    Vec3 worldScale() const;
    const Affine& world() const {
        Refresh();
        return world_;
    }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    void SetPose(Pose pose);

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    void Translate(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
    /// Along the object's own axes, unscaled.
    void TranslateLocal(Vec3 offset) { Translate(rotation() * offset); }
    /// About the object's own axes.
    void RotateLocal(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }
    void Rotate(Vec3 worldAxis, float degrees) { SetRotation(Quat::AngleAxis(degrees, worldAxis) * rotation()); }
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    /// Does nothing when the target is where the object is.
    void LookAt(Vec3 worldTarget, Vec3 worldUp = kUp);

    // From the object's space to the world and back. Points take position, rotation and scale; vectors take rotation
    // and scale; directions take rotation alone.
    Vec3 TransformPoint(Vec3 local) const { return world().Point(local); }
    Vec3 TransformVector(Vec3 local) const { return world().Vector(local); }
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 point) const { return world().InversePoint(point); }
    Vec3 InverseTransformVector(Vec3 vector) const { return world().InverseVector(vector); }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(rotation()) * direction; }

    /// This frame as seen from an ancestor's. It is made of local values alone, so it is as exact kilometres from the
    /// origin as at it.
    Affine RelativeTo(const Transform& ancestor) const;

private:
    friend class Lifecycle;
    friend class Object;
    explicit Transform(Object& object) : object_(object) {}

    void Refresh() const {
        if (stale_) Recompute();
    }
    void Recompute() const;
    /// Chooses the local values that give this pose and scale under the present parent. Tells nobody.
    void Restore(Pose worldPose, Vec3 scale);
    /// Marks this transform and all below it as stale, and tells their observers.
    void Moved(const Transform& origin);

    Object& object_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = kOne;
    mutable bool stale_ = true;
    mutable Affine world_;
    mutable Quat worldRotation_;
};

} // namespace bw
