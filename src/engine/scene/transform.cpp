/*
 * Keeps local values as the truth and works out world values when they are asked for. A change
 * marks the whole subtree stale and tells its observers, and the next read recomputes through the
 * parents. Setters that take world values convert them to the parent's frame and go through the
 * local ones.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace bw {

Ref<Transform> Transform::parent() const { return object_.parent_ ? &object_.parent_->transform_ : nullptr; }

void Transform::SetLocalPose(Pose pose) {
    pose.rotation = Normalized(pose.rotation);
    // Compared after normalising, so setting the same pose again tells no observer.
    if (pose.position == localPosition_ && pose.rotation == localRotation_) return;
    localPosition_ = pose.position;
    localRotation_ = pose.rotation;
    Moved(*this);
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Moved(*this);
}

Vec3 Transform::worldScale() const {
    if (!object_.parent_) return localScale_;
    // Measures each world axis along the object's own unit direction, which leaves out any skew
    // that uneven scales above have caused.
    return {Dot(world().x, right()), Dot(world().y, up()), Dot(world().z, forward())};
}

void Transform::SetPosition(Vec3 position) {
    const Transform* above = parent();
    SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* above = parent();
    // Undoes the parent's turn: under a parent turned by 90 degrees, a wanted 120 about the same
    // axis becomes a local 30.
    SetLocalRotation(above ? Inverse(above->rotation()) * Normalized(rotation) : rotation);
}

void Transform::SetPose(Pose pose) {
    if (const Transform* above = parent())
        pose = {above->InverseTransformPoint(pose.position), Inverse(above->rotation()) * Normalized(pose.rotation)};
    SetLocalPose(pose);
}

void Transform::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, worldAxis);
    // Turns the offset from the point as well as the object. Half a turn about the up axis through
    // (1, 0, 0) takes an object from (3, 0, 0) to (-1, 0, 0).
    SetPose({worldPoint + turn * (position() - worldPoint), turn * rotation()});
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    if (!Near(worldTarget, position())) SetRotation(Quat::Look(worldTarget - position(), worldUp));
}

Affine Transform::RelativeTo(const Transform& ancestor) const {
    if (this == &ancestor) return {};
    // Climbs one parent at a time, so `ancestor` must be this transform or one above it; otherwise
    // the climb runs past the root.
    return parent()->RelativeTo(ancestor) * Affine::Of(localPosition_, localRotation_, localScale_);
}

void Transform::Recompute() const {
    world_ = Affine::Of(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (const Object* above = object_.parent_) {
        // The call to `world()` must come first: it refreshes the parent, and the next line reads
        // the parent's `worldRotation_` directly.
        world_ = above->transform_.world() * world_;
        worldRotation_ = above->transform_.worldRotation_ * localRotation_;
    }
    stale_ = false;
}

void Transform::Restore(Pose worldPose, Vec3 scale) {
    const Affine frame = parent() ? parent()->world() : Affine{};
    localPosition_ = frame.InversePoint(worldPose.position);
    localRotation_ = Normalized(Inverse(parent() ? parent()->rotation() : Quat{}) * worldPose.rotation);

    const Affine unscaled = frame * Affine::Of(kZero, localRotation_), wanted = Affine::Of(kZero, worldPose.rotation);
    // How much scale the parents alone give along each wanted axis. If that is 2 and the wanted
    // scale is 3, the local scale becomes 1.5.
    const Vec3 inherited{Dot(unscaled.x, wanted.x), Dot(unscaled.y, wanted.y), Dot(unscaled.z, wanted.z)};
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding must not creep into the scale of something that changes hands again and again.
        const float needed = DivideOrZero(scale[axis], inherited[axis]);
        // An axis that the parents flatten to zero keeps its local scale, as no value could give
        // the wanted one.
        if (inherited[axis] != 0 && std::abs(needed - localScale_[axis]) > 1e-5f * std::abs(needed))
            localScale_[axis] = needed;
    }
}

void Transform::Moved(const Transform& origin) {
    // Marked before the observers are told, so one that reads this transform gets the new place.
    // `origin` stays the transform that was changed, however deep the walk goes.
    stale_ = true;
    for (ObjectObserver* observer : object_.observers_) observer->OnMoved(origin);
    for (Object* child : object_.children_) child->transform_.Moved(origin);
}

} // namespace bw
