#pragma once

#include "engine/scene/component.h"

namespace bw {

class OnMapArea;
class Vehicle;

/// The parking spots of the base or of a site.
class VehicleSpawnpoints : public Component {
public:
    RefList<Transform> vehiclesSpawnPoints; ///< In order of preference. A spot's scale is the size of its box.
    bool adjustPositions = true;            ///< Drop the spots onto the ground at creation.
    Ref<OnMapArea> area;

    /// The first spot that is neither taken, nor reached into by what stands beside it, nor reserved.
    Ref<Transform> GetPosition() const;
    /// At once, or behind a fade. Answers the spot, or none when all are taken.
    Ref<Transform> DeliverVehicle(Ref<Vehicle> veh, bool instant);
    void TeleportVehicle(Ref<Vehicle> veh, Ref<Transform> t);
    /// Straightens the vehicles that stand on the spots.
    void ResetVehicles();
    void AdjustPositions();

private:
    void OnCreate() override;
    Routine DeliverBehindFade(Ref<Vehicle> veh, Ref<Transform> spot);
    static Routine Settle(Ref<Vehicle> veh);

    RefSet<Transform> lockedTransforms; ///< Reserved for a delivery under way.
};

} // namespace bw
