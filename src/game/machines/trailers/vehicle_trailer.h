#pragma once

#include "engine/scene/component.h"

namespace bw {

class Rigidbody;
class Vehicle;
class VehicleCounter;

/// A plain transporter, which locks every vehicle that stands on it.
class VehicleTrailer : public Component {
public:
    float percentage = 0.75f; ///< More than this share of a vehicle's wheels must be on it.
    Ref<Rigidbody> _rigidbody;
    Ref<Object> ramp;
    Ref<Transform> vehicleContainer;
    Ref<VehicleCounter> vc;
    Ref<Vehicle> mainVehicle; ///< The one that pulls it.
    RefList<Collider> selfColliders;

    RefList<Vehicle> vehiclesInCargo;
    bool unlocked = true;

    void LockCargo();
    void UnlockCargo();

private:
    void OnStart() override;
    bool Carries(const Vehicle& vehicle) const;
};

} // namespace bw
