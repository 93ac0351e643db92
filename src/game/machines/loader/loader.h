#pragma once

#include "engine/physics/contact.h"
#include "game/vehicles/vehicle.h"

#include <optional>

namespace bw {

class Animator;
class RollingTool;
struct SavedJoint;

/// An articulated machine that carries a bucket or a drum on a lifting frame, and rolls a site's ground with it.
/// Frame and bucket turn about their x axes, so a positive angle is down.
class Loader : public Vehicle {
public:
    Ref<Transform> front, chasis;  ///< The two halves.
    Ref<Transform> chasisRoot;     ///< The joint between them.
    float steeringLimitAngles = 0; ///< Degrees that each half turns at most.
    float rotationSpeed = 0.05f;   ///< Degrees a second.

    Ref<Transform> loaderToShovel; ///< The lifting frame.
    float maxFrameAngle = 5, minFrameAngle = -50;
    float frameRotationSpeed = 1; ///< Degrees a frame.
    LayerMask frameHitMask;       ///< What the frame feels for under the tool.

    Ref<Transform> shovel;
    float maxShovelAngle = 90, minShovelAngle = 5;
    float shovelRotationSpeed = 1; ///< Degrees a frame.
    Ref<Animator> pistonsAnimator; ///< Its state "LoaderPistons" is posed by the bucket's angle.
    float shovelRotationJointtHighLimit = 0.7f, shovelRotationJointLowLimit = -0.3f; ///< Give their first pose.

    Ref<RollingTool> rollingTool;
    float currentRotation = 0, currentFrameAngle = 0, currentShovelAngle = 0; ///< Degrees.

    void ReceiveInput(const std::string& name, float value) override;
    void StartVehicle() override { AnnounceControlSet("Loader"); }
    void ResetJoints() override;
    float GetCargoPercentage() override;
    /// The frame and the bucket, so that a restored loader stands as it was left.
    Variables SaveVariables() override;
    void LoadVariables(const Variables& variables) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    std::optional<RaycastHit> FeelAhead() const;
    bool IsToolTouching() const;
    bool CanMoveFrame() const;
    bool CanTurnShovel() const;
    void SetFrameAngle(float degrees);
    void SetShovelAngle(float degrees);
    /// Without the range's clamp, for the pose of making lies outside it.
    void TurnShovelTo(float degrees);
    std::vector<SavedJoint> Joints();
    void PosePistons(float share);
    void Steer();
    void Articulate(float degrees);

    float shovelRotation = 0, shovelMovement = 0, steerRotation = 0; ///< The controls.
};

} // namespace bw
