/*
 * Registers the yard with the game session and answers places to put things. Products and tools
 * share one search in list order, while vehicle places and the parking reset are left to the
 * spawnpoints component.
 */
#include "game/vehicles/places/main_base.h"

#include "engine/physics/physics.h"
#include "game/session/game_controller.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"

namespace bw {
namespace {

constexpr float kClearance = 1; ///< Metres around a place within which no vehicle, tool or product may be.

/// The first place with nothing of a vehicle's layers near it.
template <class Places, class PlaceOf>
Ref<Transform> FirstFree(const Places& places, PlaceOf placeOf) {
    const Ref<GameController> session = GameController::Instance();
    const LayerMask blocking = session ? session->vehiclesMask : LayerMask{};
    for (const auto& entry : places) {
        const Ref<Transform> place = placeOf(entry);
        // Triggers do not count, so a place inside a trigger volume can still be free.
        if (place && Physics::OverlapSphere(place->position(), kClearance, blocking, Triggers::Ignore).empty())
            return place;
    }
    // Nothing is reserved here: two calls before something is put down can answer the same place.
    return nullptr;
}

} // namespace

void MainBase::OnCreate() {
    if (const Ref<GameController> session = GameController::Instance()) session->mainBase = this;
    if (!vsp) vsp = Get<VehicleSpawnpoints>();
}

Ref<Transform> MainBase::GetVehicleSpawnPoint() const { return vsp ? vsp->GetPosition() : nullptr; }

Ref<Transform> MainBase::GetProductSpawnPoint() const {
    // An empty entry must become none before its transform is read.
    return FirstFree(productsSpawnPoints, [](Ref<Object> place) { return place ? Ref(place->transform()) : nullptr; });
}

Ref<Transform> MainBase::GetToolSpawnPoint() const {
    return FirstFree(toolsSpawnPoints, [](Ref<Transform> place) { return place; });
}

void MainBase::ResetVehiclesOnParkingSpots() {
    if (vsp) vsp->ResetVehicles();
}

} // namespace bw
