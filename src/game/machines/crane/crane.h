#pragma once

#include "game/vehicles/connecting_vehicle.h"

namespace bw {

class Animator;
class BoxCollider;
class CollisionDirections;
class ConfigurableJoint;
class CranesArm;
class Decal;
class HingeJoint;
class JointConnector;
class PullObject;
struct RaycastHit;

/// A slewing, luffing, telescopic crane with a hook on a rope.
///
/// On a truck it goes to work in stages: the player extends the outriggers group by group, and only then does the hook
/// take loads. It counts as working until the first group is in again.
class Crane : public ConnectingVehicle {
public:
    /// One outrigger.
    struct AnimationPhase {
        int animationLayer = 0;
        float currentPercent = 0;
        float targetPercent = 0; ///< Beyond 0..1, it runs to that end and reports its arrival.
    };
    /// Outriggers that move together.
    struct AnimationParams {
        std::string animationName; ///< The animator's state, and the HUD's controls for this group.
        std::vector<AnimationPhase> phases;
    };

    Ref<CameraPoint> drivingCam, workingCam;
    std::string vehicleUiCategory = "Crane";
    std::string workGUIName = "Work", driveGUIName = "Drive";
    float resetSpeed = 0.5f; ///< The share of their speed at which the joints go home.

    Ref<Rigidbody> towerRigidbody;
    Ref<HingeJoint> towerJoint;
    float chassisSpeed = 0; ///< Degrees of slew a second.

    Ref<Transform> boom;
    Ref<ConfigurableJoint> armJoint; ///< Without one, the boom is turned directly.
    float armXSpeed = 0;             ///< Degrees of luffing a second.
    float armUpperLimit = 0;         ///< The least angle.
    float armLowerLimit = 0;         ///< The greatest.
    Ref<CranesArm> currentArm;
    float armZSpeed = 0;                       ///< Metres of telescope a second.
    Ref<CollisionDirections> forwardDetection; ///< At the tip of the boom.

    Ref<Rigidbody> hooksRigidbody;
    Ref<ConfigurableJoint> craneHookJoint; ///< The rope, on its upper anchor.
    Ref<JointConnector> connector;
    Ref<PullObject> pullObj;
    Ref<Decal> proj;                 ///< Marks the ground under the hook.
    float hookMovSpeed = 0;          ///< Metres of rope a second.
    float hookMovUpperLimit = 10;    ///< The longest rope.
    float hookMovLowerLimit = 0.75f; ///< The shortest.
    float hookForceMult = 2;         ///< Newtons of centring for each metre of swing.
    float hookMaxXZDistance = 5;     ///< Metres of swing at which the hook is put back.

    Ref<Animator> animator;
    std::vector<AnimationParams> animationsList; ///< In the order in which they are extended.
    RefList<BoxCollider> legColliders;
    float legAnimSpeed = 0.5f; ///< Shares of the full travel a second.
    float maxLegAnimValue = 1.3f, minLegAnimValue = -0.3f;

    float currentArmAngle = 0;
    float currentTowerRotation = 0; ///< In -180..180.
    bool preparedToWork = false;    ///< The last group of outriggers is out.

    void ReceiveInput(const std::string& name, float value) override;
    void StartVehicle() override;
    void StopVehicle() override;
    void PrepareToWork() override;
    bool PrepareToDrive() override;
    void ModeChanged(VehicleState mod) override;
    void ChangeSteeringToDriveMode() override;
    void SetZorvikState(ZorvikState newStatus) override;

    bool SetUpConnection(Ref<DragableObject> draObj) override;
    void ResolveDisconnection(Ref<DragableObject> draObj) override;

    using ConnectingVehicle::MoveToPosition;
    void MoveToPosition(Ref<Transform> t) override;
    void ResetJoints() override;
    void OnPauseRigidbodies() override;
    void OnUnpauseRigidbodies() override;

    /// Stands the truck fast while it works, and frees it while it drives.
    void Raise();
    /// From now on `ResetJoints` puts the hook where it is now.
    void UpdateHookResetPosition();
    float RopeLength() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    struct StartPose {
        float ropeLength = 0;
        float slew = 0;
        Pose tower;
        Quat boom, armTarget;
        Vec3 hook;
    };

    // Modes.
    void RequestMode(bool work);
    void StandFast(bool fast);
    void AcceptLoads(bool accept);
    void UseWorkCameras(bool work);
    void StowHook();
    Routine ResetJointsAtEndOfFrame();

    // Outriggers.
    void SteerLegs(int group, float outwards);
    void MoveLegs();
    void ShowLeg(const AnimationParams& group, const AnimationPhase& leg);
    void OnLegsOut(int group);
    void OnLegsIn(int group);
    void PlacePads(bool working);
    Routine ResetLegs(float target);

    // Boom and rope.
    void Luff();
    void TurnBoom(float degrees, bool liftHook);
    bool Slew();
    void SetSlew(float degrees);
    /// Whether a sweep's hit is something solid in the crane's way; its own load is, only if `byOwnLoad`.
    bool IsObstacle(const RaycastHit& hit, bool byOwnLoad) const;
    bool IsTowerBlocked(Vec3 direction, bool byOwnLoad) const;
    /// Whether something stands in the way of a slew by `degrees`, whose sign alone counts.
    bool IsSlewBlocked(float degrees) const;
    bool IsLoweringBlocked() const;
    void Telescope();
    void CentreHook();
    void Winch();
    void SetRopeLength(float length);
    void KeepHookOnRope();
    void KeepHookUnderAnchor();
    bool IsHookClearOfGround() const;
    Routine ResetCraneState(bool working);
    bool MoveHome(float seconds);
    bool LowerHome(float seconds);
    bool SlewHome(float seconds);
    bool IsBoomRaised() const;
    /// The boom lies on its rest and the upper faces ahead.
    bool IsFolded() const;

    StartPose start;
    float chasisRot = 0, armXRot = 0, armZMov = 0, hookMov = 0; ///< The controls, in -1..1.
};

/// What a crane's animation clips can call.
class CraneAnimEvents : public Component {
public:
    void setKinematicOn();
    void setKinematicOff();
    void AttachTheHook();
    void DetachTheHook();

private:
    void OnStart() override { crane = GetInParents<Crane>(); }
    void OnMessage(const Message& message) override;

    Ref<Crane> crane;
};

} // namespace bw
