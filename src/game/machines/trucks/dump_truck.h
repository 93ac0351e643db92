#pragma once

#include "game/vehicles/cargo_vehicle.h"

namespace bw {

class DirtDropper;

/// Carries bulk cargo, and tips it out through a dropper under its body.
class DumpTruck : public CargoVehicle {
public:
    Ref<DirtDropper> dirtDropper;
    float dirtMulitplier = 6; ///< What the dropper drops for each unit that leaves the truck.
    float droppedValue = 0;   ///< The dropper's answer to the last drop.

    void ReceiveInput(const std::string& name, float value) override;
    void StartVehicle() override { AnnounceControlSet("VehicleDumper"); }
    void ResetJoints() override;
    void ChangeSteeringToDriveMode() override;
    void WeightChange() override;
    void StartUnloadingCargo() override;
    void StopUnloadingCargo() override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    /// How far the body is tipped, in 0..1.
    float TipperProgress() const;
    Routine Unload();
    bool UnloadOneFrame();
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
