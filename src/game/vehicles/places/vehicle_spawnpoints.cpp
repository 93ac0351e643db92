#include "game/vehicles/places/vehicle_spawnpoints.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/session/events/events_manager.h"
#include "game/layers.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kGroundReach = 10;     ///< Metres below a spot within which it is dropped onto the ground.
constexpr float kSpotLift = 0.3f;      ///< Metres between the ground and the bottom of a spot's box.
constexpr float kSweepStart = 1.5f;    ///< Metres below a spot from which parked vehicles are looked for.
constexpr float kSweepLength = 30;     ///< Metres upwards.
constexpr float kFadeSeconds = 1;      ///< The screen fade behind a delivery.
constexpr float kSettleSeconds = 0.1f; ///< A placed body is held still this long, so it does not bounce off.

LayerMask VehiclesMask() {
    const Ref<GameController> session = GameController::Instance();
    return session ? session->vehiclesMask : LayerMask{};
}

} // namespace

void VehicleSpawnpoints::OnCreate() {
    if (adjustPositions) AdjustPositions();
    area = GetInParents<OnMapArea>();
}

void VehicleSpawnpoints::AdjustPositions() {
    // Nor a machine's solid for the traffic, which stands over the ground around a parked machine.
    const LayerMask ground = LayerMask::All().Without(VehiclesMask().With({layers::kTrafficOutline}));
    for (const Ref<Transform> spot : vehiclesSpawnPoints) {
        if (!spot) continue;
        const auto hit = Physics::Raycast(spot->position(), -kUp, kGroundReach, ground, Triggers::Ignore);
        if (hit) spot->SetPosition(hit->point + kUp * (spot->worldScale().y * 0.5f + kSpotLift));
    }
}

Ref<Transform> VehicleSpawnpoints::GetPosition() const {
    const Ref<GameController> session = GameController::Instance();
    for (const Ref<Transform> spot : vehiclesSpawnPoints)
        if (spot && !lockedTransforms.Contains(spot) && !(session && (session->CheckBox(spot) || session->ReachesInto(spot)))) return spot;
    return nullptr;
}

Ref<Transform> VehicleSpawnpoints::DeliverVehicle(Ref<Vehicle> veh, bool instant) {
    const Ref<Transform> spot = GetPosition();
    if (!spot) return nullptr;
    if (instant) {
        TeleportVehicle(veh, spot);
    } else {
        // Reserved at once, so that a second delivery in the same frame picks another spot.
        lockedTransforms.Add(spot);
        StartRoutine(DeliverBehindFade(veh, spot));
    }
    return spot;
}

Routine VehicleSpawnpoints::DeliverBehindFade(Ref<Vehicle> veh, Ref<Transform> spot) {
    EventsManager::FadeOutInScreen(kFadeSeconds);
    auto fade = Seconds(EnvironmentConfiguration::Current().fadeInOutSpeed);
    co_await fade;
    TeleportVehicle(veh, spot);
}

void VehicleSpawnpoints::TeleportVehicle(Ref<Vehicle> veh, Ref<Transform> t) {
    if (veh && t) {
        veh->isTransported = false;
        veh->MoveToPosition(t);
        veh->StartRoutine(Settle(veh));
        if (area && area->building) area->building->UnchangeLayers(veh);
    }
    lockedTransforms.Remove(t);
}

Routine VehicleSpawnpoints::Settle(Ref<Vehicle> veh) {
    if (veh->isStationary || !veh->_rigidbody) co_return;
    veh->_rigidbody->SetKinematic(true);
    auto hold = Seconds(kSettleSeconds);
    co_await hold;
    // A vehicle whose bodies went to sleep meanwhile stays kinematic, as sleep has them; a dynamic body without its
    // wheels would fall through its spot.
    if (veh && veh->_rigidbody && !veh->pausedBodies) veh->_rigidbody->SetKinematic(false);
}

void VehicleSpawnpoints::ResetVehicles() {
    RefSet<Vehicle> moved;
    for (const Ref<Transform> spot : vehiclesSpawnPoints) {
        if (!spot || lockedTransforms.Contains(spot)) continue;
        const Pose box{spot->position() - kUp * kSweepStart, spot->rotation()};
        const auto hit =
            Physics::BoxCast(box, spot->worldScale() * 0.5f, kUp, kSweepLength, VehiclesMask(), Triggers::Ignore);
        if (!hit) continue;
        const Ref<Vehicle> vehicle = hit->collider->GetInParents<Vehicle>();
        if (vehicle && moved.Add(vehicle)) vehicle->MoveToPosition(spot);
    }
}

} // namespace bw
