#pragma once

#include "game/vehicles/vehicle.h"

namespace bw {

class CargoContainer;
class ConfigurableJoint;
class TrailerConector;

/// A semi-trailer: a flatbed for loose cargo, or a lowbed for a machine.
class Trailer : public Vehicle {
public:
    LayerMask productMask;           ///< Touching these layers grounds it.
    Ref<ConfigurableJoint> joint;    ///< Holds its front.
    float groundValueForTrailer = 0; ///< The height of that joint's connected anchor once it is grounded.
    Ref<Rigidbody> rb;
    Ref<CargoContainer> cargoContainer; ///< A flatbed's.
    Ref<TrailerConector> connector;

    bool isGrounded = false;

    /// Whether the main body sleeps and wakes with the rest.
    void Raise(bool raised);
    /// An uncoupled trailer stands fixed.
    void ConnectionChange(bool coupled);

    void StartVehicle() override { AnnounceControlSet("null"); }
    void LoadVariables(const Variables& variables) override;
    Variables SaveVariables() override;
    using Vehicle::MoveToPosition;
    void MoveToPosition(Vec3 pos, Quat rotation) override;
    void OnPreventHyperspaceJump() override;

private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;

    Routine StandOnGround();
    void PreperToStart();
    Routine RestoreCarriedVehicle(Variables variables);
};

} // namespace bw
