#include "game/machines/crane/pull_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/crane/crane.h"
#include "game/machines/loose/line_renderer_connector.h"

namespace bw {
namespace {

// While the hook is wound in, its rope is a stiff spring, so that it follows the stowing spring without whipping.
constexpr JointSpring kWindingRope{.spring = 3000, .damper = 100};
constexpr float kFreezeReach = 2.5f;   ///< Shares of `minDist` within which the hook is frozen.
constexpr float kReleaseDrag = 3;      ///< Of the hook while it is let go, so that it does not jump off its rest.
constexpr float kSettleSeconds = 1, kReleaseSeconds = 2;

Ref<Rigidbody> BodyOf(const Ref<Collider>& collider) {
    return collider ? collider->GetInParents<Rigidbody>(Inactive::Include) : nullptr;
}

} // namespace

void PullObject::OnCreate() {
    visualConnector = GetInChildren<LineRendererConnector>(Inactive::Include);
    if (visualConnector) visualConnector->SwitchRenderer(false);
    if (!selfJoint) selfJoint = Get<SpringJoint>();
    if (selfJoint) springForce = selfJoint->spring;
    if (otherJoint) {
        otherJointSpring = otherJoint->linearLimitSpring.spring;
        otherDamper = otherJoint->linearLimitSpring.damper;
    }
    if (other) otherRigidbody = other->Get<Rigidbody>();
    // Every crane sets off with its hook stowed.
    Pull();
}

float PullObject::HookDistance() const {
    return other ? Distance(transform().position(), other->transform().position()) : kInfinity;
}

void PullObject::Pull() {
    if (isRunning || HookDistance() > maxDist || !selfJoint || !otherRigidbody) return;
    isRunning = true;
    if (visualConnector) visualConnector->SwitchRenderer(true);
    if (othersMainCollider) othersMainCollider->SetTrigger(true);
    if (otherJoint) otherJoint->linearLimitSpring = kWindingRope;
    selfJoint->SetMaxDistance(HookDistance() + 1);
    selfJoint->SetConnectedBody(otherRigidbody);
    isConencted = true;
    StartRoutine("PullRoutine", PullRoutine());
}

Routine PullObject::PullRoutine() {
    if (!otherRigidbody) co_return;
    // A pull takes over from a release that is still under way, and gives the hook back the drag that it had.
    StopRoutine("StopPullRoutine");
    StopRoutine("RevertOthersSpring");
    if (std::exchange(dragLowered, false)) otherRigidbody->drag = hookDrag;
    isReleasing = false;
    selfJoint->spring = springForce;
    while (selfJoint->maxDistance() > minDist) {
        selfJoint->SetMaxDistance(std::max(minDist, selfJoint->maxDistance() - forceFactor * Time::Delta()));
        EndOfFrame frame;
        co_await frame;
    }
    isConencted = true;
    StartRoutine("FreezeObject", FreezeObject());
    isRunning = false;
}

Routine PullObject::FreezeObject() {
    Seconds settle(kSettleSeconds);
    co_await settle;
    while (HookDistance() > kFreezeReach * minDist) {
        NextFrame next;
        co_await next;
    }
    RestHookOnPoint();
    SetHookKinematic(true);
    if (const Ref<Crane> crane = GetInParents<Crane>(Inactive::Include)) crane->UpdateHookResetPosition();
}

void PullObject::RestHookOnPoint() {
    // The spring draws the hook only to within `minDist`, and its weight hangs it lower still. Frozen there, it would
    // hang beyond the rope that the point is rigged for, and the rope would pull the boom towards it for as long as it
    // rode stowed.
    if (!selfJoint || !otherRigidbody) return;
    Transform& hook = otherRigidbody->transform();
    const Vec3 point = selfJoint->transform().TransformPoint(selfJoint->anchor);
    hook.SetPosition(hook.position() + point - hook.TransformPoint(selfJoint->connectedAnchor));
}

void PullObject::SetHookKinematic(bool kinematic) {
    if (const Ref<Rigidbody> held = BodyOf(othersMainCollider)) held->SetKinematic(kinematic);
    if (otherRigidbody) otherRigidbody->SetKinematic(kinematic);
}

void PullObject::Detach() {
    // A second release while one is under way changes nothing: both routines see it and stop at once.
    const bool alreadyReleasing = isReleasing;
    if (!alreadyReleasing) {
        StartRoutine("RevertOthersSpring", RevertOthersSpring());
        StartRoutine("StopPullRoutine", StopPullRoutine());
    }
    isReleasing = true;
    isConencted = false;
}

Routine PullObject::StopPullRoutine() {
    StopRoutine("PullRoutine");
    isConencted = false;
    EndOfFrame frame;
    co_await frame;
    SetHookKinematic(false);
    if (othersMainCollider) othersMainCollider->SetTrigger(false);
    isRunning = isReleasing = false;
    StopPulling();
}

void PullObject::StopPulling() {
    StopRoutine("FreezeObject");
    if (otherJoint) {
        otherJoint->linearLimitSpring.spring = otherJointSpring;
        otherJoint->autoConfigureConnectedAnchor = false;
        otherJoint->anchor = otherJoint->connectedAnchor = kZero;
    }
    if (visualConnector) visualConnector->SwitchRenderer(false);
    if (selfJoint) selfJoint->SetConnectedBody(nullptr);
    if (otherRigidbody) otherRigidbody->WakeUp();
    if (otherJoint)
        if (const Ref<Rigidbody> rope = otherJoint->body()) rope->WakeUp();
    isConencted = false;
}

Routine PullObject::RevertOthersSpring() {
    if (!otherRigidbody) co_return;
    hookDrag = otherRigidbody->drag;
    otherRigidbody->SetKinematic(true);
    otherRigidbody->drag = kReleaseDrag;
    dragLowered = true;
    if (otherJoint) otherJoint->linearLimitSpring = {otherJointSpring, otherDamper};
    EndOfFrame frame;
    co_await frame;
    otherRigidbody->SetKinematic(false);
    Seconds release(kReleaseSeconds);
    co_await release;
    otherRigidbody->drag = hookDrag;
    dragLowered = false;
}

} // namespace bw
