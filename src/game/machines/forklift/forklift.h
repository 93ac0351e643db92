#pragma once

#include "game/vehicles/vehicle.h"

namespace bw {

class ForkTrigger;
struct SavedJoint;

/// Lifts pallets on a fork that runs up a tilting mast. It belongs where it started: every move sends it back there.
class Forklift : public Vehicle {
public:
    Ref<Transform> fork;                  ///< Its local y is the fork's height.
    Ref<Transform> rotatingArm;           ///< The mast. A positive angle tilts it forward.
    float lowerLimit = 0, upperLimit = 0; ///< Of the mast, in degrees.
    float forkMinHeight = 0, forkMaxHeight = 1.8f;
    float forkMovementSpeed = 2; ///< Tenths of a metre a second.
    float armRotationSpeed = 2;  ///< Degrees a second.
    Ref<Transform>
        checkBoxTransform; ///< The space under the fork that must be clear to lower it. Its scale is its size.
    int toolCamIndex = 0;  ///< Of the fork's camera, among `cameraPoints`.
    Ref<ForkTrigger> forkTrigger;

    float forkMovement = 0, armRotation = 0; ///< The controls, as last received.

    float CurrentAngle() const { return currentAngle; }
    void SetToolCameraLocked(bool locked);

    void StartVehicle() override { AnnounceControlSet("Forklift"); }
    void ReceiveInput(const std::string& name, float value) override;
    using Vehicle::MoveToPosition;
    void MoveToPosition(Vec3 pos, Quat rotation) override;
    /// The fork's height and the mast's tilt, so that a restored forklift holds its fork where it was left.
    Variables SaveVariables() override;
    void LoadVariables(const Variables& variables) override;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void KeepUpright() const;
    void MoveFork() const;
    bool IsBlockedBelow() const;
    void TiltMast();
    std::vector<SavedJoint> Joints();

    std::optional<Pose> home;
    float currentAngle = 0;
};

} // namespace bw
