#pragma once

#include "engine/scene/component.h"

namespace bw {

class VehicleSpawnpoints;

/// The company's yard: where vehicles park, and where products, tools and kits are put down.
class MainBase : public Component {
public:
    RefList<Object> productsSpawnPoints;
    RefList<Transform> toolsSpawnPoints;
    Ref<Transform> templatesSpawnPoint;
    Ref<VehicleSpawnpoints> vsp; ///< The one on this object, when none is given.

    // Each answers the first free place, or none.
    Ref<Transform> GetVehicleSpawnPoint() const;
    Ref<Transform> GetProductSpawnPoint() const;
    Ref<Transform> GetToolSpawnPoint() const;

    void ResetVehiclesOnParkingSpots();

private:
    void OnCreate() override;
};

} // namespace bw
