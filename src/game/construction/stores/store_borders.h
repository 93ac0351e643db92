#pragma once

#include "engine/scene/component.h"
#include "game/construction/trigger_occupants.h"

namespace bw {

class DragableObject;
class Vehicle;

/// The trigger over a yard. It marks the products that lie inside, lends the yard's vehicle only while there is
/// something to load, and shuts the gates while the player drives it.
class StoreBorders : public Component {
public:
    Ref<Vehicle> rentalVehicle;
    RefList<Collider> enteranceColliders;
    bool closed = false;

    void VehicleChanged(Ref<Vehicle> newVehicle);

private:
    void OnCreate() override { SetClosed(false); }
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override;

    void SetClosed(bool value);

    RefSet<Collider> ignoreColliders_; ///< The rental vehicle's own.
    TriggerOccupants<DragableObject> inside_;
};

} // namespace bw
