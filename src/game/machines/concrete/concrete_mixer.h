#pragma once

#include "game/machines/concrete/concrete_stream.h"
#include "game/vehicles/cargo_vehicle.h"

namespace bw {

enum class NotificationTypes;
class CementDropper;
class ChuteControl;
class MeshRenderer;

/// A truck that carries concrete in its drum, counted in litres, and pours it down a folding chute.
class ConcreteMixer : public CargoVehicle {
public:
    Ref<CementDropper> dropper;            ///< The pour point.
    Ref<Transform> defaultDropperParent;   ///< Where it sits while the chute is folded.
    Ref<Object> projector;                 ///< Marks where concrete will fall, in work mode.
    Ref<MeshRenderer> concreteMesh;        ///< The stream along the whole chute.
    Ref<MeshRenderer> segmentConcreteMesh; ///< Its part on the segment, shown while the segment is open.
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

    /// It is driven, or the pump that holds its pour point is.
    bool TakesCargoInput() const;
    void TogglePour();
    void ChangeWorkMode(float direction);
    void HoldChuteLevel();

    Routine UnloadCargo();
    void FinishUnloading();
    Routine Finishing();
    void ForcedFinish();
    /// The pour is over: nothing runs, shows or sounds.
    void EndPour();
    /// Litres that the pour point placed in this frame; negative off a site.
    float DropOneFrame();
    float StreamStart() const;
    float StreamEnd() const;
    float StreamStep() const;
    void ShowFalling(bool falling);
    static void Notify(NotificationTypes type);

    ConcreteStream stream;
    float startDriveForce = 0;
    float defaultMaxSpeed = 0;
    float particleStartingEmision = 0;
    bool isFalling = true;
};

} // namespace bw
