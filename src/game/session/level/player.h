#pragma once

#include "engine/scene/component.h"

namespace bw {

class CameraPoint;
class Vehicle;

/// The object "Player": where the road network takes the player to be, and the control panel's way to the vehicles.
class Player : public Component {
public:
    static Ref<Player> Instance();
    using CameraParamDelegate = StaticEvent<CameraPoint&>;
    /// The camera point of the vehicle just taken over.
    static inline CameraParamDelegate OnVehicleCameraChange;

    Ref<Vehicle> currentVehicle;

    Ref<Vehicle> GetCurrentVehicle() const { return currentVehicle; }
    void SetCurrentVehicle(Ref<Vehicle> vehicle);
    /// To the next one of the `VehiclesManager`.
    void SwitchVehicle();
    void SwitchCamera();
    void SwitchVehicleState(int mode);
};

} // namespace bw
