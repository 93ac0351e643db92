#pragma once

#include "game/vehicles/connecting_vehicle.h"

namespace bw {

class Animator;
class CargoContainer;

/// A truck with an open bed, whose side panels fold down for loading.
class Flatbed : public ConnectingVehicle {
public:
    Ref<Animator> panelsAnimator; ///< Has the bool "IsOpen".
    float maxOpenSpeed = 1;       ///< The panels are worked only below this, in m/s.
    Ref<CargoContainer> cargoContainer;

    void StartVehicle() override { AnnounceControlSet("Flatbed"); }
    void ReceiveInput(const std::string& name, float value) override;
    float GetCargoPercentage() override;
    void LoadVariables(const Variables& variables) override;
    Variables SaveVariables() override;
    using Vehicle::MoveToPosition;
    void MoveToPosition(Vec3 pos, Quat rotation) override;
    void OnPreventHyperspaceJump() override;

private:
    void OnCreate() override;
    void OnContactEnter(const Contact& contact) override;

    void ToggleBed();
    void PanelsFollowBed() const;
};

} // namespace bw
