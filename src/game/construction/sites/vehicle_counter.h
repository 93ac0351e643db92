#pragma once

#include "engine/scene/component.h"

namespace bw {

class BoxCollider;
class Vehicle;

/// Knows which vehicles stand in the trigger boxes on and below its object. Each is a unit box, sized by its scale.
class VehicleCounter : public Component {
public:
    bool overrideMask = false; ///< Keeps `vehiclesMask` instead of taking the game's.
    LayerMask vehiclesMask;

    RefList<BoxCollider> colliders;
    RefSet<Vehicle> vehicles;
    RefList<Collider> allColliders;

    /// Above 0 while the place is occupied, be it only by a loose product.
    int count();
    /// True when no box holds a body.
    bool CheckCollisions() const;
    /// Forgets what was reported, and looks at what the boxes overlap now.
    void RefreshCollisions();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace bw
