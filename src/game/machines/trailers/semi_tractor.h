#pragma once

#include "game/vehicles/connecting_vehicle.h"

namespace bw {

class ChuteControl;
class TrailerConector;

/// Pulls a trailer, which it couples by backing under it. The trailer's connector carries out what it asks.
class SemiTractor : public ConnectingVehicle {
public:
    Ref<ChuteControl> chuteControl;
    Ref<Transform> coMWhenConnected;
    Ref<Transform> defaultCoM; ///< The controller's, when none is given.

    Ref<TrailerConector> conector; ///< Of the trailer last coupled.
    bool conected = false;
    bool disconectingTriger = false; ///< Asks to uncouple.
    bool rampTriger = false;         ///< Asks a lowbed to work its ramp.

    void SetCoM(bool connected);

    void StartVehicle() override { AnnounceControlSet("SemiTractor"); }
    void ReceiveInput(const std::string& name, float value) override;
    void ModeChanged(VehicleState mod) override;
    void PrepareToWork() override;
    bool PrepareToDrive() override;

private:
    void OnCreate() override;
};

} // namespace bw
