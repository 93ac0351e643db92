#pragma once

#include "game/vehicles/connecting_vehicle.h"

namespace bw {

class Animator;
class CementPompActivator;
class ConcreteMixer;
class CranesArm;
class HingeJoint;
class JointConnector;
struct SavedJoint;

/// A truck with a folding boom of five sections, which places the concrete that a mixer pours into its hopper.
class CementPomp : public ConnectingVehicle {
public:
    /// Boom 2 must be this far out before the outer sections move, and stays there while any of them is out.
    static constexpr double kOuterBoomsClear = 0.42;
    static constexpr float kHoseHangs = 0.5f; ///< Boom 5 beyond which the end hose swings free.

    Ref<CameraPoint> drivingCam, workingCam;
    Ref<Animator> animator;      ///< Its "Prepare" sets the outriggers.
    Ref<Animator> animatorBoom1; ///< Its "Prepare" raises boom 1.
    /// One animator for each level of detail. Their floats "Boom2" to "Boom5" are how far the section is out.
    RefList<Animator> animatorBoom2, animatorBoom3, animatorBoom4, animatorBoom5;
    Ref<Transform> boom1;   ///< Its local roll is 270 degrees at rest, and 180 when raised.
    Ref<Transform> boom6;   ///< The end hose.
    Ref<Rigidbody> boom6RB; ///< Swings freely once boom 5 is half out.
    Ref<HingeJoint> turret;
    Ref<Transform> tower;      ///< Turned directly when no hinge turns it.
    float chassisSpeed = 20;   ///< Degrees a second that the tower turns.
    float downingSpeed = 0.2f; ///< Share of a section's travel that it folds in a second.
    Ref<HingeJoint> cup;       ///< The hopper.
    Ref<Collider> cupTrigger;
    float CupSpeedbase = 45;       ///< Degrees a second.
    Ref<JointConnector> connector; ///< A hook, when the pump carries one. Its load goes along when the pump is moved.
    Ref<CranesArm> currentArm;     ///< The outermost section of a telescopic arm, when the pump carries one.

    Ref<ConcreteMixer> connectedCementMixer;
    float tempBoom2Rot = 0, tempBoom3Rot = 0, tempBoom4Rot = 0, tempBoom5Rot = 0; ///< In 0..1.
    float currentTowerRotation = 0;                                               ///< Degrees, in -180..180.
    float cupCurrentAngle = 0;
    bool canDwoningBooms = false;       ///< Folding down has been asked for.
    bool canUse2AxisOnFirstJoy = false; ///< Boom 1 is up, so boom 2 may move.
    bool canUseSecondJoy = false;       ///< Boom 2 is clear, so the outer sections may.

    void ReceiveInput(const std::string& name, float value) override;
    void StartVehicle() override { AnnounceControlSet("CementPomp"); }
    void PrepareToWork() override;
    bool PrepareToDrive() override;
    void ModeChanged(VehicleState mode) override;
    void ChangeSteeringToDriveMode() override;
    using ConnectingVehicle::MoveToPosition;
    void MoveToPosition(Ref<Transform> target) override;
    void ResetJoints() override;
    /// That of the mixer that feeds it.
    float GetCargoPercentage() override;
    /// Its mode and, at work, its tower and booms, so that a pump left unfolded is found unfolded.
    Variables SaveVariables() override;
    void LoadVariables(const Variables& variables) override;

    void DisconnectMixer();
    /// Sends boom 1 and the hopper to where the mode wants them.
    void Boom1Up();
    /// The same for the outriggers.
    void AnimateBoom1();
    void StopClosingBooms();
    /// Pins the truck while it works.
    void Raise();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void ChangeWorkMode(float value);
    void EnterWork();
    void LeaveWork();
    /// Everything is folded: back to driving.
    void StowForDriving();
    Routine ClosingBooms();
    bool AreBoomsFolded() const;

    void MoveCup(float dt);
    void WatchBoom1();
    void TurnTower(float dt);
    void MoveBoom2(float dt);
    void MoveOuterBooms(float dt);
    void ShowBooms();
    void SetTowerAngle(float degrees);
    void RestHose(float dt);
    void FreeHose();
    Ref<Rigidbody> TowerBody() const;
    std::vector<SavedJoint> Joints();

    Ref<CementPompActivator> cementPompActivator;
    float chasisRot = 0, arm2Rot = 0, arm34Rot = 0, arm5Rot = 0; ///< The controls, negated.
    float cupSpeed = 0;                                          ///< Negative raises it.
    bool cupUpDown = false;
};

} // namespace bw
