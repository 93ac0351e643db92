// The wheel loader and the road roller: articulated steering, the lifting frame, and the tool on it.
#include "game/machines/loader/loader.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/machines/loader/rolling_tool.h"

#include <cmath>

namespace bw {
namespace {

constexpr float kObstacleReach = 0.5f; ///< Metres that the frame feels ahead of the tool.

// Maps angles above 180 to negative ones, so 350 becomes -10 and a slight turn to either side
// stays near zero.
float SignedDegrees(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

/// What the frame may push through: the pit it works, and itself.
bool Yields(const RaycastHit& hit) {
    const Collider& other = *hit.collider;
    if (other.isTrigger() || other.object().tag == "Loader" || other.object().tag == "DiggingGround") return true;
    return other.object().layer() == layers::kGround;
}

} // namespace

void Loader::OnEnable() {
    Vehicle::OnEnable();
    // Steer compares a magnitude with this limit, so a negative one would refuse every step.
    steeringLimitAngles = std::abs(steeringLimitAngles);
    if (front) currentRotation = SignedDegrees(front->localEuler().y);
}

void Loader::OnStart() {
    Vehicle::OnStart();
    if (!rollingTool) rollingTool = GetInChildren<RollingTool>(Inactive::Include);
    SetUp();
    const float high = std::abs(shovelRotationJointtHighLimit), low = std::abs(shovelRotationJointLowLimit);
    if (pistonsAnimator) {
        pistonsAnimator->Play("LoaderPistons", 0, std::optional<float>(DivideOrZero(high, high + low)));
        // The clip must not run by itself: each Play call places it at a share of its length, and
        // it stays there as a pose.
        pistonsAnimator->speed = 0;
    }
}

void Loader::ReceiveInput(const std::string& name, float value) {
    if (isPaused) return;
    // Both tool controls are stored negated, and steering is not. A value stays in force until the
    // next input of that name, since OnFrame reads it each frame.
    if (name == "RollerShovelMovement") shovelMovement = -value;
    else if (name == "RollerShovelRotation") shovelRotation = -value;
    else if (name == "SteerX") steerRotation = value;
}

// A share, not a percentage: 5 of 20 gives 0.25. Without a tool or a capacity it is 0.
float Loader::GetCargoPercentage() {
    return rollingTool ? DivideOrZero(rollingTool->quantity(), rollingTool->capacity) : 0;
}

void Loader::OnFrame() {
    if (isPaused) return;
    if (!rollingTool) rollingTool = GetInChildren<RollingTool>(Inactive::Include);
    // Felt once, before anything moves. The same hit decides whether the frame may move and is
    // later handed to the tool to roll on.
    const std::optional<RaycastHit> ahead = FeelAhead();
    if (shovelMovement != 0 && CanMoveFrame() && (!ahead || Yields(*ahead)))
        SetFrameAngle(currentFrameAngle + shovelMovement * frameRotationSpeed);
    // Subtracting makes a negative control raise the angle, the direction that CanTurnShovel
    // treats as tipping: from 10, a control of -1 at speed 2 leads to 12. The speed is in degrees
    // a frame.
    if (shovelRotation != 0 && CanTurnShovel())
        SetShovelAngle(currentShovelAngle - shovelRotation * shovelRotationSpeed);
    Steer();
    if (ahead && rollingTool) rollingTool->Roll(*ahead);
    HandsInVehicleController();
}

std::optional<RaycastHit> Loader::FeelAhead() const {
    if (!rollingTool) return std::nullopt;
    // A frame at rest counts as moving down, so the tool still finds the ground below it and can
    // roll while the loader drives.
    const Vec3 direction = shovelMovement >= 0 ? kDown : kUp;
    return Physics::Raycast(rollingTool->transform().position(), direction, kObstacleReach, frameHitMask,
                            Triggers::Ignore);
}

bool Loader::IsToolTouching() const { return rollingTool && rollingTool->collidionCount > 0; }

bool Loader::CanMoveFrame() const {
    if (shovelMovement > 0)
        return currentFrameAngle < minFrameAngle || (currentFrameAngle < maxFrameAngle && !IsToolTouching());
    return currentFrameAngle > minFrameAngle || currentFrameAngle > maxFrameAngle;
}

bool Loader::CanTurnShovel() const {
    // Tipping outward stops against whatever the tool touches; curling back in is always free. So the bucket moves
    // off either end of its range, whatever the sign of the angles.
    const bool tipping = shovelRotation < 0;
    if (!tipping) return currentShovelAngle > minShovelAngle;
    return currentShovelAngle < maxShovelAngle && !IsToolTouching();
}

void Loader::SetFrameAngle(float degrees) {
    const float next = Clamp(degrees, minFrameAngle, maxFrameAngle);
    // RotateLocal turns by a difference, so the stored angle must change together with the
    // transform or the two drift apart. At 38 with a maximum of 40, a request for 43 turns by 2.
    if (loaderToShovel) loaderToShovel->RotateLocal({next - currentFrameAngle, 0, 0});
    currentFrameAngle = next;
}

void Loader::SetShovelAngle(float degrees) { TurnShovelTo(Clamp(degrees, minShovelAngle, maxShovelAngle)); }

// Does not clamp; SetShovelAngle does so before calling it.
void Loader::TurnShovelTo(float next) {
    if (shovel) shovel->RotateLocal({next - currentShovelAngle, 0, 0});
    currentShovelAngle = next;
    // With limits of -30 and 50, an angle of 10 gives 40 / 80 = 0.5.
    PosePistons(DivideOrZero(next - minShovelAngle, std::abs(minShovelAngle) + std::abs(maxShovelAngle)));
}

void Loader::PosePistons(float share) {
    if (pistonsAnimator) pistonsAnimator->Play("LoaderPistons", 0, std::optional<float>(share));
}

void Loader::Steer() {
    const float reach = rotationSpeed * Time::Delta();
    float step = steerRotation * reach;
    // With a reach of 2, a released wheel brings 5 to 3, and 1.5 straight to 0 instead of swinging
    // past it.
    if (steerRotation == 0) {
        if (currentRotation == 0) return;
        // Straightens by itself, and lands exactly on straight.
        step = std::abs(currentRotation) <= reach ? -currentRotation : (currentRotation > 0 ? -reach : reach);
    }
    // A step that would reach the limit is dropped whole: at 34.5 with a limit of 35, a step of 1
    // leaves 34.5.
    if (std::abs(currentRotation + step) < steeringLimitAngles) Articulate(step);
}

void Loader::Articulate(float degrees) {
    currentRotation += degrees;
    if (front) front->RotateLocal({0, degrees, 0});
    if (chasis) chasis->RotateLocal({0, -degrees, 0});
    // Placed last, after both halves have turned by opposite angles, so that the front ends on the
    // joint.
    if (front && chasisRoot) front->SetPosition(chasisRoot->position());
}

// Undoes each turn by its stored angle, so the angles may be zeroed only after the rotations. It
// skips the limits: zero is reached even where it lies outside a joint's range.
void Loader::ResetJoints() {
    if (loaderToShovel) loaderToShovel->RotateLocal({-currentFrameAngle, 0, 0});
    if (shovel) shovel->RotateLocal({-currentShovelAngle, 0, 0});
    Articulate(-currentRotation);
    currentRotation = currentFrameAngle = currentShovelAngle = 0;
    // The share that TurnShovelTo would give for an angle of 0: limits of -30 and 50 make it 30 /
    // 80 = 0.375.
    PosePistons(DivideOrZero(-minShovelAngle, std::abs(minShovelAngle) + std::abs(maxShovelAngle)));
}

} // namespace bw
