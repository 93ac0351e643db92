#pragma once

#include "game/vehicles/tools/tool_vehicle.h"

namespace bw {

class ConfigurableJoint;
class ExcavatorScoop;
class ExcavatorShovelDig;
class HingeJoint;
class JointConnector;

/// A tracked digger: a slewing body, a big arm, a small arm and a tool. Each frame it turns the four controls into
/// targets for its joints. In work mode the chassis cannot be moved.
class Excavator : public ToolVehicle {
public:
    Ref<Transform> body, mainArm, smallArm; ///< Each carries a rigid body; the arms their joints too.
    Ref<Rigidbody> chasisParentRigidbody;   ///< What the body slews on.
    Ref<HingeJoint> chasisJoint;
    Ref<ExcavatorScoop> scoop; ///< The bucket, mounted or not.
    Ref<JointConnector> jointConnector;
    Ref<Transform> toolFrame, toolFrameTarget; ///< An optional linkage between the arm and the tool.
    Quat defaultFrameTargetRotation;

    // Degrees, and degrees a second.
    float smallArmMin = -15, smallArmMax = 80;
    float bigArmMax = -50, bigArmMin = 30; ///< The big arm's angle runs from its "max" up to its "min".
    bool stopArm1 = false, stopArm2 = false; ///< While set, the big or the small arm moves no further.
    float smallArmSpeed = 30, bigArmSpeed = 20, shovelSpeed = 20, bodySpeed = 40;
    float workMass = 1e9f;

    // The joints' targets, in degrees.
    float angleBig = 15, angleSmall = 0, angleShovel = 0;
    float chasisRotation = 0; ///< In -180..180.
    float newShovelAngle = 0; ///< The tool's last step.
    float bucketMinAngle = 0, bucketMaxAngle = 0;
    float bodyRotation = 0, bigArmRotation = 0, smallArmRotation = 0, bucketRotation = 0; ///< The controls, in -1..1.
    Ref<Transform> shovel;                                                                ///< The mounted tool.

    void SetBodyRotation(float rate) { bodyRotation = rate; }
    void SetBigArmRotation(float rate) { bigArmRotation = rate; }
    void SetSmallArmRotation(float rate) { smallArmRotation = rate; }
    void SetBucketRotation(float rate) { bucketRotation = rate; }
    /// Shows the HUD's toggle for releasing the tool, usable or not.
    static void FindIconAnsSwitch(bool on);

    void ReceiveInput(const std::string& name, float value) override;
    void StartVehicle() override;
    void StopVehicle() override;
    void PrepareToWork() override;
    bool PrepareToDrive() override;
    void ChangeSteeringToDriveMode() override;
    float GetCargoPercentage() override;

    using ToolVehicle::MoveToPosition;
    void MoveToPosition(Vec3 pos, Quat rotation) override;
    void MoveToPosition(Ref<Transform> t) override;
    void ResetJoints() override;
    void OnPreventHyperspaceJump() override;

    void OnConnectTool(Ref<Tool> tool) override;
    void DisconnectTool() override;
    bool MovesTool() const override {
        return bodyRotation != 0 || bigArmRotation != 0 || smallArmRotation != 0 || bucketRotation != 0;
    }
    float ToolTurn() const override { return angleShovel; }
    void TurnToolTo(float degrees) override;

    /// The arm's pose: the joints' targets and the turns of the body and the arms, so that a restored machine stands
    /// as it was saved rather than folded. A record without them, as older ones are, leaves the pose of its making.
    Variables SaveVariables() override;
    void LoadVariables(const Variables& variables) override;

private:
    /// What `ResetJoints` goes back to: the pose in which the machine was made.
    struct StartPose {
        Pose slewRing, body, mainArm, smallArm, tool;
        float angleBig = 0;
        float chasisRotation = 0;
    };

    void OnCreate() override;
    void OnFrame() override;

    void Slew(float dt);
    void MoveBigArm(float dt);
    void MoveSmallArm(float dt);
    void TurnTool(float dt);
    void ApplyJointTargets();
    bool IsBucketInGround() const;
    void ChangeWorkMode(float direction);
    void PauseControls();
    void DropLoad();
    void SetDigging(bool digging);
    void AttachToolFrame(Tool& tool);
    void WarnOfWrongTool(const Tool& tool);

    Ref<Rigidbody> mMainRigidbody, bodyRig, bigArmRig, smallArmRig;
    Ref<ConfigurableJoint> bigArmJoint, smallArmJoint;
    Ref<ExcavatorShovelDig> digTrigger;
    Quat defaultFrameRotation;
    StartPose start;
    float mBaseMass = 0;
    float slowShovel = 1, slowBigArm = 1, slowSmallArm = 1; ///< This frame's shares of the speeds.
};

} // namespace bw
