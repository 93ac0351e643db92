/*
 * Brings a stationary vehicle to a site and sends the recorded one away. Requests by model find a
 * vehicle in the session and may charge for it, then join requests by vehicle in
 * BringStaticVehicle, which fades unless told otherwise, clears the spot, converts the vehicle and
 * records it in currentStaticVehicle. RemoveStaticVehicle runs the same steps backwards and
 * delivers to the main base. Both are routines, so callers get control back before the work is
 * complete, and a flag or a routine name keeps a second run from overlapping the first.
 */
#include "game/construction/building/building.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/sites/on_map_area.h"
#include "game/machines/crane/convertable_vehicle.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace bw {

namespace {

float FadeSeconds() {
    const Ref<GameController> session = GameController::Instance();
    return session ? session->environmentConfiguration.fadeInOutSpeed : 1.0f;
}

} // namespace

Ref<Vehicle> OnMapArea::SpawnStaticVehicle(const VehicleObject& model, bool /*instant*/) {
    // Asking for the model that already stands here ends before any payment.
    if (currentStaticVehicle && currentStaticVehicle->vehicleObject == &model) return nullptr;
    const Ref<GameController> session = GameController::Instance();
    if (!session) return nullptr;
    // Models are compared by address, so an equal copy of a VehicleObject would find nothing.
    const auto owned = std::ranges::find_if(session->vehiclesList, [&](Ref<Vehicle> v) { return v && v->vehicleObject == &model; });
    if (owned == session->vehiclesList.end()) return nullptr;
    // Each building pays for the first crane that it gets.
    if (building && !building->hasCraneBeenDelivered) {
        // The price goes in negated: 500 is booked as -500 coins.
        QLPaymentSystem::AddCoins(-session->environmentConfiguration.craneDeliveryPrice);
        building->CraneDelivered(model);
    }
    // This form always arrives behind the fade.
    return SpawnStaticVehicle(**owned, false);
}

Ref<Vehicle> OnMapArea::SpawnStaticVehicle(Vehicle& vehicle, bool instant) {
    // While an arrival is under way this starts nothing, yet the caller still gets the vehicle
    // back.
    if (!spawningCrane_) StartRoutine(BringStaticVehicle(vehicle, instant));
    return vehicle;
}

Routine OnMapArea::BringStaticVehicle(Ref<Vehicle> vehicle, bool instant) {
    spawningCrane_ = true;
    if (!instant) {
        const float fade = FadeSeconds();
        EventsManager::FadeOutInScreen(fade);
        co_await Seconds(fade);
    }
    if (vehicle) {
        // The spot is cleared first, so the newcomer is not set down inside another vehicle.
        PrepareToSpawnStaticVehicle(*vehicle);
        if (auto* convertible = dynamic_cast<IConvertableVehicle*>(vehicle.get())) {
            convertible->ConnectWithArea(this);
            convertible->Convert(true);
        }
        // Without a position the vehicle stays where it is, but is still converted and recorded.
        if (staticVehiclePosition) vehicle->MoveToPosition(staticVehiclePosition);
        currentStaticVehicle = vehicle;
    }
    spawningCrane_ = false;
}

void OnMapArea::PrepareToSpawnStaticVehicle(Vehicle& toSpawn) {
    if (!staticVehiclePosition) return;
    const Bounds& bounds = toSpawn.collisionCheckBounds;
    const Pose box{staticVehiclePosition->position() + bounds.center, staticVehiclePosition->rotation()};
    RefList<Rigidbody> handled;
    // The cast runs upwards without limit, so it also meets vehicles above the spot.
    for (const RaycastHit& hit : Physics::BoxCastAll(box, bounds.extents, kUp, kInfinity, LayerMask::All())) {
        if (!hit.collider) continue;
        const Ref<Vehicle> standing = hit.collider->GetInParents<Vehicle>();
        if (!standing || standing == &toSpawn) continue;
        const Ref<Rigidbody> body = standing->_rigidbody;
        // One vehicle can be hit through several colliders; three hits on the same body lead to
        // one removal.
        if (body && !AddUnique(handled, body)) continue;
        // DeliveVehicleFree refuses stationary vehicles, so these take the other way out.
        if (standing->isStationary) DespawnStaticVehicle();
        else DeliveVehicleFree(*standing, true);
    }
}

void OnMapArea::DespawnStaticVehicle() {
    // A finish asks more than once; one removal is enough.
    if (currentStaticVehicle && !IsRoutineRunning("RemoveStaticVehicle"))
        StartRoutine("RemoveStaticVehicle", RemoveStaticVehicle());
}

Routine OnMapArea::RemoveStaticVehicle() {
    // Held from before the fade, so a replacement recorded meanwhile is not the one sent off.
    const Ref<Vehicle> vehicle = currentStaticVehicle;
    if (!vehicle) co_return;
    const float fade = FadeSeconds();
    EventsManager::FadeOutInScreen(fade);
    co_await Seconds(fade);
    if (!vehicle) co_return;
    auto* convertible = dynamic_cast<IConvertableVehicle*>(vehicle.get());
    if (convertible) convertible->Convert(false);
    const Ref<GameController> session = GameController::Instance();
    if (session && session->mainBase && session->mainBase->vsp) session->mainBase->vsp->DeliverVehicle(vehicle, true);
    // Through this the site forgets it; any other vehicle stays recorded.
    if (convertible) convertible->ConnectWithArea(nullptr);
}

Routine OnMapArea::WaitUntilVehiclesLoaded(std::string vehicleName) {
    // Looks again each frame until the list has an entry; a session that goes away ends the wait
    // too.
    const Ref<GameController> session = GameController::Instance();
    while (session && session->vehiclesList.empty()) co_await EndOfFrame();
    if (!session) co_return;
    for (const Ref<Vehicle> vehicle : session->vehiclesList) {
        if (vehicle && vehicle->vehicleObject && vehicle->vehicleObject->vehicleName == vehicleName) {
            // Passing the model picks the form that can charge for a first crane.
            SpawnStaticVehicle(*vehicle->vehicleObject, false);
            co_return;
        }
    }
}

} // namespace bw
