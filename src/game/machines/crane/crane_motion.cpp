// The crane at work, step by step: its outriggers, the luffing boom, the slewing tower, the rope and the hook, the
// telescope, and the homing of all of them when it changes mode.
#include "game/machines/crane/crane.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/decal.h"
#include "game/machines/crane/cranes_arm.h"
#include "game/machines/crane/pull_object.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/loose/joint_connector.h"
#include "game/scenery/collision_directions.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

constexpr std::string_view kIgnoredBySweeps = "IgnoreSweepTest";
constexpr float kSweepDistance = 0.5f;  ///< Metres that the tower is swept ahead of a move.
constexpr float kProbeOffset = 0.25f;   ///< Below the hook, where the ground probe starts.
constexpr float kProbeLength = 1;       ///< Metres.
constexpr float kLoweringLift = 1.2f;   ///< A hook that the boom lowers drops a little more, so it never snags.
constexpr float kRopeSlack = 1.05f;     ///< Beyond this share of the rope the hook is drawn back.
constexpr float kHookTurnPerStep = 5;   ///< Degrees.
constexpr float kLongestResetRope = 360;
constexpr float kUnsetHookOffset = -0.65f; ///< The connector's place under a hook that had to be put back.
/// The lift of the hook that keeps its height above the ground as the boom luffs by `step` degrees, upwards when
/// positive, for a boom that reaches `reach` metres.
/// The tangent is taken of the step's number of degrees as it stands, and the result divided by the degrees in a
/// radian: the motion that players know depends on exactly this.
float HookLift(float reach, float step) { return reach * std::tan(step) / 57.29578f; }

} // namespace

void Crane::OnPhysicsStep() {
    if (!isWorking || isPaused) {
        if (proj) proj->SetEnabled(false);
        return;
    }
    MoveLegs();
    Luff();
    if (proj) {
        proj->transform().SetRotation(Quat::Euler(90, 0, 0));
        proj->SetEnabled(!connector || !connector->curDragableProduct);
    }
    if (chasisRot != 0) Slew();
    if (preparedToWork) CentreHook();
    if (hookMov != 0) Winch();
    KeepHookOnRope();
    if (!isStationary && hooksRigidbody && towerRigidbody) {
        Transform& hook = hooksRigidbody->transform();
        hook.SetRotation(RotateTowards(hook.rotation(), towerRigidbody->transform().rotation(), kHookTurnPerStep));
    }
    KeepHookUnderAnchor();
    Telescope();
}

bool Crane::IsObstacle(const RaycastHit& hit, bool byOwnLoad) const {
    if (!hit.collider || hit.collider->isTrigger() || hit.collider->object().tag == kIgnoredBySweeps) return false;
    const Ref<DragableObject> load = connector ? connector->curDragableProduct : nullptr;
    return byOwnLoad || !load || !hit.collider->object().IsWithin(load->object());
}

bool Crane::IsTowerBlocked(Vec3 direction, bool byOwnLoad) const {
    if (!towerRigidbody || LengthSquared(direction) == 0) return false;
    return std::ranges::any_of(towerRigidbody->SweepTestAll(Normalized(direction), kSweepDistance),
                               [&](const RaycastHit& hit) { return IsObstacle(hit, byOwnLoad); });
}

bool Crane::IsLoweringBlocked() const {
    if (!boom) return false;
    // The boom alone comes down, about its foot, so its own boxes are swept, and only they: the upper's would find
    // what stands under the counterweight.
    const Vec3 down = -boom->up();
    for (const Ref<BoxCollider>& solid : boom->object().GetAllInChildren<BoxCollider>()) {
        if (solid->isTrigger()) continue;
        const Transform& at = solid->transform();
        const Pose box{at.TransformPoint(solid->center()), at.rotation()};
        const Vec3 half = solid->size() * at.worldScale() / 2;
        const LayerMask solids = Physics::CollisionMask(solid->object().layer());
        for (const RaycastHit& hit : Physics::BoxCastAll(box, half, down, kSweepDistance, solids, Triggers::Ignore))
            if (IsObstacle(hit, false) && !hit.collider->object().IsWithin(object())) return true;
    }
    return false;
}

bool Crane::IsHookClearOfGround() const {
    if (!hooksRigidbody) return false;
    const Vec3 hook = hooksRigidbody->transform().position();
    const Vec3 from = isStationary ? hook : hook + kDown * kProbeOffset;
    const float reach = isStationary ? kProbeLength + kProbeOffset : kProbeLength;
    return !Physics::Raycast(from, kDown, reach, LayerMask::All(), Triggers::Ignore);
}

void Crane::TurnBoom(float degrees, bool liftHook) {
    if (liftHook && hooksRigidbody && forwardDetection && towerRigidbody) {
        const float reach = Distance(towerRigidbody->transform().position(), forwardDetection->transform().position());
        float lift = HookLift(reach, degrees);
        if (lift < 0) lift *= kLoweringLift;
        hooksRigidbody->transform().Translate(kUp * lift);
    }
    if (armJoint) armJoint->SetTargetRotation(armJoint->targetRotation() * Quat::AngleAxis(-degrees, kRight));
    else if (boom) boom->RotateLocal({-degrees, 0, 0});
}

void Crane::Luff() {
    if (!boom) return;
    const bool canMove = (currentArmAngle < armLowerLimit && armXRot > 0) || (currentArmAngle > armUpperLimit && armXRot < 0);
    if (!canMove || IsTowerBlocked(boom->forward() * armXRot, false)) return;
    const float wanted = armXRot * Time::Delta() * armXSpeed;
    const float before = currentArmAngle;
    currentArmAngle = Clamp(currentArmAngle + wanted, armUpperLimit, armLowerLimit);
    TurnBoom(currentArmAngle - before, IsHookClearOfGround());
}

bool Crane::IsSlewBlocked(float degrees) const {
    if (!towerRigidbody) return false;
    const Vec3 side = isStationary && boom ? boom->right() : towerRigidbody->transform().right();
    return IsTowerBlocked(side * degrees, false);
}

bool Crane::Slew() {
    if (!towerRigidbody || IsSlewBlocked(-chasisRot)) return false;
    float rotation = currentTowerRotation - chasisRot * chassisSpeed * Time::Delta();
    if (rotation > 180) rotation -= 360;
    else if (rotation < -180) rotation += 360;
    SetSlew(rotation);
    return true;
}

void Crane::SetSlew(float degrees) {
    currentTowerRotation = degrees;
    if (towerJoint) towerJoint->SetTargetPosition(degrees);
}

void Crane::CentreHook() {
    if (!hooksRigidbody || !craneHookJoint) return;
    const Vec3 offset = craneHookJoint->transform().position() - hooksRigidbody->transform().position();
    const Vec3 force = Vec3{offset.x, 0, offset.z} * hookForceMult;
    if (LengthSquared(force) > 1) hooksRigidbody->AddForce(force);
}

void Crane::SetRopeLength(float length) {
    if (craneHookJoint) craneHookJoint->SetLinearLimit(length);
}

void Crane::Winch() {
    if (!hooksRigidbody || !craneHookJoint) return;
    hooksRigidbody->WakeUp();
    const float length = RopeLength();
    if (!((hookMov > 0 && length < hookMovUpperLimit) || (hookMov < 0 && length > hookMovLowerLimit))) return;
    const float longer = length + hookMovSpeed * Time::Delta() * hookMov;
    SetRopeLength(longer);
    if (!IsHookClearOfGround()) return;
    const Vec3 anchor = craneHookJoint->transform().position();
    const Vec3 hang = hooksRigidbody->transform().position() - anchor;
    if (LengthSquared(hang) > 0) hooksRigidbody->transform().SetPosition(anchor + Normalized(hang) * longer);
}

void Crane::KeepHookOnRope() {
    if (!hooksRigidbody || !craneHookJoint) return;
    const Vec3 anchor = craneHookJoint->transform().position();
    Transform& hook = hooksRigidbody->transform();
    const float distance = Distance(anchor, hook.position());
    const float length = RopeLength();
    if (!std::isfinite(distance)) {
        hooksRigidbody->Stop();
        if (connector) {
            if (const Ref<Rigidbody> held = connector->Get<Rigidbody>()) held->Stop();
            connector->transform().SetLocalPosition({0, kUnsetHookOffset, 0});
        }
        hook.SetPosition(anchor + kDown * length);
        return;
    }
    if (distance <= kRopeSlack * length) return;
    const Vec3 home = anchor + kDown * kRopeSlack * length;
    hook.SetPosition(Lerp(hook.position(), home, Clamp01(distance - kRopeSlack * length)));
    hooksRigidbody->SetVelocity(kZero);
    if (connector && connector->curDragableProduct && connector->curDragableProduct->_rigidbody) {
        Rigidbody& load = *connector->curDragableProduct->_rigidbody;
        load.transform().SetPosition(load.transform().position());
    }
}

void Crane::KeepHookUnderAnchor() {
    if (!hooksRigidbody || !craneHookJoint) return;
    const Vec3 anchor = craneHookJoint->transform().position();
    Transform& hook = hooksRigidbody->transform();
    const Vec3 swing = hook.position() - anchor;
    if (Length(Vec3{swing.x, 0, swing.z}) <= hookMaxXZDistance) return;
    const Vec3 back{anchor.x, hook.position().y, anchor.z};
    const Ref<DragableObject> load = connector ? connector->curDragableProduct : nullptr;
    const Vec3 loadOffset = load ? load->transform().position() - hook.position() : kZero;
    hook.SetPosition(back);
    if (!load) return;
    load->transform().SetPosition(back + loadOffset);
    if (load->toConnect) load->toConnect->transform().SetLocalPosition(load->toconnectOrigin);
}

void Crane::Telescope() {
    if (armZMov == 0 || !currentArm) return;
    if (armZMov > 0 && forwardDetection && !forwardDetection->canMove) return;
    currentArm = currentArm->Move(armZMov * armZSpeed * Time::Delta());
}

bool Crane::IsBoomRaised() const {
    if (armJoint) return Angle(armJoint->targetRotation(), start.armTarget) > 0;
    return boom && currentArmAngle > armUpperLimit;
}

// The boom and the slew go home only as far as nothing stands in their way, as a slew under the keys does: a boom
// brought down onto a piece just set beside the crane would be held there while the slew turned the crane under it.

bool Crane::LowerHome(float seconds) {
    if (!IsBoomRaised() || IsLoweringBlocked()) return false;
    if (armJoint) {
        const Quat now = armJoint->targetRotation();
        const Quat next = RotateTowards(now, start.armTarget, armXSpeed * seconds * resetSpeed);
        armJoint->SetTargetRotation(next);
        currentArmAngle = Angle(next, start.armTarget);
        return Angle(now, next) > 0;
    }
    const float before = currentArmAngle;
    currentArmAngle = Clamp(currentArmAngle - seconds * armXSpeed * resetSpeed, armUpperLimit, armLowerLimit);
    TurnBoom(currentArmAngle - before, IsHookClearOfGround());
    return true;
}

bool Crane::SlewHome(float seconds) {
    if (!towerJoint) return false;
    const float slew = towerJoint->targetPosition(), step = chassisSpeed * seconds * resetSpeed;
    float home = slew;
    if (slew > 0) home = std::clamp(slew - step, start.slew, 360.f);
    else if (slew < 0) home = std::clamp(slew + step, -360.f, start.slew);
    if (home == slew || IsSlewBlocked(home - slew)) return false;
    SetSlew(home);
    return true;
}

bool Crane::IsFolded() const { return !IsBoomRaised() && (!towerJoint || towerJoint->targetPosition() == start.slew); }

bool Crane::MoveHome(float seconds) {
    bool moved = false;
    // The rope: the reset speed counts twice here, as it always has.
    if (craneHookJoint) {
        const float rope = RopeLength();
        const float shorter = std::clamp(rope - hookMovSpeed * seconds * resetSpeed * resetSpeed, start.ropeLength,
                                         std::max(start.ropeLength, kLongestResetRope));
        if (shorter != rope) {
            SetRopeLength(shorter);
            moved = true;
        }
    }
    moved |= LowerHome(seconds);
    if (currentArm) {
        const Vec3 before = currentArm->transform().localPosition();
        CranesArm& next = currentArm->Move(-armZSpeed * seconds * resetSpeed);
        moved |= &next != currentArm.get() || LengthSquared(currentArm->transform().localPosition() - before) > 0;
        currentArm = next;
    }
    moved |= SlewHome(seconds);
    return moved;
}

Routine Crane::ResetCraneState(bool working) {
    for (;;) {
        const bool moved = MoveHome(Time::Delta());
        const bool firstSection = !currentArm || !currentArm->previous;
        // While the game stands still nothing moves, which says nothing of whether it is home.
        if (!moved && firstSection && Time::Delta() > 0) break;
        EndOfFrame frame;
        co_await frame;
    }
    // Held back short of its rest, the boom keeps its hook: the player swings it clear and stows again.
    if (!working && IsFolded()) StowHook();
}

} // namespace bw
