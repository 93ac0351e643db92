#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/machines/loose/joint_connector.h"

// How the four controls move the joints, a frame at a time.
namespace bw {
namespace {

constexpr float kHeldLoadSlowdown = 0.01f; ///< Of the arm's speed, when a hanging load is pressed against something.
constexpr float kWorldMin = 0, kWorldMax = 6000;

bool IsSound(Vec3 p) {
    const auto inside = [](float v) { return v >= kWorldMin && v <= kWorldMax; };
    return IsFinite(p) && inside(p.x) && inside(p.y) && inside(p.z);
}

Quat AboutX(float degrees) { return Quat::AngleAxis(degrees, kRight); }

} // namespace

bool Excavator::IsBucketInGround() const { return scoop && scoop->IsInGround(); }

void Excavator::OnFrame() {
    ToolVehicle::OnFrame();
    if (isPaused) return;
    // A bucket in the soil cannot be swung sideways through it.
    if (IsBucketInGround()) bodyRotation = 0;
    bodyRig->WakeUp();
    if (!IsSound(bodyRig->transform().position())) ResetJoints();
    const float dt = Time::Delta();
    Slew(dt);
    MoveBigArm(dt);
    MoveSmallArm(dt);
    TurnTool(dt);
    if (scoop) scoop->ClearContacts();
    slowShovel = slowBigArm = slowSmallArm = 1;
}

void Excavator::Slew(float dt) {
    if (bodyRotation == 0) return;
    chasisRotation += bodyRotation * bodySpeed * dt;
    if (chasisRotation > 180) chasisRotation -= 360;
    if (chasisRotation < -180) chasisRotation += 360;
    chasisJoint->SetTargetPosition(chasisRotation);
}

void Excavator::MoveBigArm(float dt) {
    // The big arm's range runs from `bigArmMax` up to `bigArmMin`. It may pass a limit by one frame's step.
    const bool canMove = (angleBig > bigArmMax && bigArmRotation < 0) || (angleBig < bigArmMin && bigArmRotation > 0);
    if (!canMove || stopArm1) return;
    angleBig += bigArmRotation * bigArmSpeed * dt * slowBigArm;
    bigArmJoint->SetTargetRotation(AboutX(angleBig));
    bigArmRig->WakeUp();
}

void Excavator::MoveSmallArm(float dt) {
    const bool canMove =
        (angleSmall < smallArmMax && smallArmRotation > 0) || (angleSmall > smallArmMin && smallArmRotation < 0);
    if (!canMove || stopArm2) return;
    const bool holdsLoad = jointConnector && jointConnector->curDragableProduct;
    if (holdsLoad && smallArmRotation < 0 && scoop && !scoop->canMoveInDirection(kForward))
        slowSmallArm = kHeldLoadSlowdown;
    // Pushed out against the soil, the arm holds; it may still pull in.
    if (IsBucketInGround() && smallArmRotation > 0) slowSmallArm = 0;
    angleSmall += smallArmRotation * smallArmSpeed * dt * slowSmallArm;
    smallArmJoint->SetTargetRotation(AboutX(angleSmall));
    smallArmRig->WakeUp();
}

void Excavator::TurnTool(float dt) {
    // Only the range limits the turn, so that a tool standing exactly at a limit can still turn back from it.
    if (bucketRotation == 0 || !currentTool || !shovel) return;
    if (IsBucketInGround() && bucketRotation > 0) slowShovel = 0;
    float step = -(bucketRotation * shovelSpeed * dt * slowShovel);
    if (angleShovel + step < bucketMinAngle || angleShovel + step > bucketMaxAngle) step = 0;
    newShovelAngle = step;
    angleShovel += step;
    shovel->RotateLocal({step, 0, 0});
    mMainRigidbody->WakeUp();
    bodyRig->WakeUp();
}

} // namespace bw
