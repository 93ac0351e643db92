#pragma once

#include "game/vehicles/vehicle.h"

namespace bw {

/// Marks a loose body that a box truck counts as cargo.
class Cargo : public Component {
public:
    std::string cargoName = "cargo";
};

/// The trigger of a box truck's cargo space.
class TruckCargo : public Component {
public:
    RefList<Cargo> cargoList;
    bool canClose = true; ///< No vehicle stands in the doors' way.

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// A vehicle was in the way in the last step. One destroyed in the doors' way sends no exit, so each step
    /// starts clear and the stays mark it again.
    bool blockedInStep = false;
};

/// A box truck whose two sides and back swing open. Z opens the doors and X closes them, and so do the buttons of
/// its control set; nothing shuts them on a vehicle that stands in the way.
class TransportTruck : public Vehicle {
public:
    Ref<Transform> left, right, back;
    Ref<TruckCargo> truckCargo;
    float animationSpeed = 10; ///< Degrees a second.

    bool isOpen = false;
    bool isOpening = false; ///< The doors are moving, either way.

    void StartVehicle() override;
    /// The door buttons send "DoorsOpen" and "DoorsClose".
    void ReceiveInput(const std::string& name, float value) override;

private:
    void OnPhysicsStep() override;
    void OnDisable() override;

    void OpenDoors();
    void CloseDoors();
    void ConsumeButtons();
    Routine Opening();
    Routine Closing();
    float DoorAngle() const;
    void TurnDoors(float degrees) const;
    void SetDoors(float degrees) const;

    bool openButtonHeld = false, closeButtonHeld = false; ///< The HUD's door buttons, which act as the keys.
    bool movingOpen = false;                              ///< Which way the running movement goes.
};

} // namespace bw
