#pragma once

#include "game/vehicles/cargo_vehicle.h"

namespace bw {

class DirtDropper;
struct SavedJoint;

/// Carries bulk cargo, and tips it out through a dropper under its body.
class DumpTruck : public CargoVehicle {
public:
    /// Cargo units a second that leave a fully tipped body, over `maxUnloadingSpeed`.
    static constexpr float kFullTiltRate = 20;

    Ref<DirtDropper> dirtDropper;
    float dirtMulitplier = 6; ///< What the dropper drops for each unit that leaves the truck.
    float droppedValue = 0;   ///< The dropper's answer to the last drop.
    float tipperInput = 0;    ///< The driver's hold on the tipper: +1 raises, -1 lowers, 0 keeps it where it is.

    void ReceiveInput(const std::string& name, float value) override;
    void StartVehicle() override { AnnounceControlSet("VehicleDumper"); }
    void ResetJoints() override;
    void ChangeSteeringToDriveMode() override;
    void WeightChange() override;
    void StartUnloadingCargo() override;
    void StopUnloadingCargo() override;
    /// How far the body is tipped, in 0..1.
    float TipperProgress() const;
    /// The body is up, or on its way up or down.
    bool IsTipping() const;
    /// How far the body is tipped, so that a restored truck stands as it was left.
    Variables SaveVariables() override;
    void LoadVariables(const Variables& variables) override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    std::vector<SavedJoint> Joints();
    Routine Unload();
    bool UnloadOneFrame();
    /// Takes `amount` from the first site that the cargo came from, and answers how much of it that site held.
    float ChargeToOrigin(float amount);
    void SetDropQuantity(float amount) const;
    void FinishUnloading();
};

/// The large dumper, whose front part is articulated.
class DumpTruckBig : public DumpTruck {
public:
    float steeringLimitAngles = 0; ///< Degrees.
    float currentRotation = 0;     ///< The yaw of the front part, in degrees.
    Ref<Transform> front, chasis, chasisRoot;

    void ResetJoints() override;

private:
    void OnEnable() override;
};

} // namespace bw
