#pragma once

#include "game/vehicles/connecting_vehicle.h"

namespace bw {

class CargoContainer;

/// A light truck with a small bed, whose load is strapped down or let go.
class Pickup : public ConnectingVehicle {
public:
    Ref<CargoContainer> cargoContainer; ///< The one below it, when none is given.

    void StartVehicle() override { AnnounceControlSet("Pickup"); }
    void ReceiveInput(const std::string& name, float value) override;
    void LoadVariables(const Variables& variables) override;
    using Vehicle::MoveToPosition;
    void MoveToPosition(Vec3 pos, Quat rotation) override;

private:
    void OnCreate() override;
};

} // namespace bw
