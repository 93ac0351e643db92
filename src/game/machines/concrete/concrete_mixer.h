#pragma once

#include "game/machines/concrete/concrete_stream.h"
#include "game/vehicles/cargo_vehicle.h"

namespace bw {

class CementDropper;
class ChuteControl;
class MeshRenderer;

/// A truck that carries concrete in its drum, counted in litres, and pours it down a folding chute.
class ConcreteMixer : public CargoVehicle {
public:
    Ref<CementDropper> dropper;          ///< The pour point.
    Ref<Transform> defaultDropperParent; ///< Where it sits while the chute is folded.
    Ref<Object> projector;               ///< Marks where concrete will fall, in work mode.
    Ref<MeshRenderer> concreteMesh;      ///< The stream along the whole chute.
    std::vector<float>
        cementOffsetPerChute;          ///< Where the stream starts, then where it ends with 0, 1... segments open.
    float cementFlowSpeed = 0.5f;      ///< Turns of its surface pattern in a second.
    float cementExpansionSpeed = 0.1f; ///< Share of its length that it advances in a second.
    float DriveForceWithFullCargo = 0; ///< Newtons.

    Ref<ChuteControl> chuteControl;
    bool isConnectedToPomp = false; ///< A pump holds the pour point.
    bool isFinishing = false;       ///< The last of the stream is running out.

    void ReceiveInput(const std::string& name, float value) override;
    void StartVehicle() override { AnnounceControlSet("CementMixer"); }
    void PrepareToWork() override;
    bool PrepareToDrive() override;
    void ModeChanged(VehicleState mode) override;
    void ChangeSteeringToDriveMode() override;
    void ChangeSteeringToWorkMode();
    void ResetJoints() override;

    void StartUnloadingCargo() override;
    void StopUnloadingCargo() override;
    void WeightChange() override;
    /// By volume.
    float GetCargoPercentage() override;
    /// Thousands of litres, rounded up.
    int GetAvailableCapacity() const;
    /// For developers: fills the drum while it is called every frame.
    void AddCementDebugMode();

    void OnConnectToPomp();
    void OnClosePomp() { StopUnloadingCargo(); }
    /// Puts the pour point at the end of the chute, as that is unfolded now.
    void RefreshDropperPosition();
    void SetDropperPosition(Ref<Transform> mount);
    void ResetDropperPosition() { SetDropperPosition(defaultDropperParent); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    bool TakesCargoInput() const;
    void TogglePour();
    void SetWorking(bool working);
    void HoldStill();

    Routine UnloadCargo();
    /// False when the pour is over.
    bool PourOneFrame();
    void FinishUnloading();
    Routine Finishing();
    void ForcedFinish();
    float DropOneFrame();
    float StreamEnd() const;
    void ShowFalling(bool falling);

    ConcreteStream stream;
    Quat dropperInitialRotation;
    float startDriveForce = 0;
    float defaultMaxSpeed = 0;
    float particleStartingEmision = 0;
    bool isFalling = true;
};

} // namespace bw
