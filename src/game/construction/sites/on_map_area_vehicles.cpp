/*
 * Moves vehicles to a site, free or paid, and clears them off it. Clearing works either on what
 * the vehicle counter holds, at once or behind a fade, or on the session's vehicles within a
 * radius. Each clearing tries the site's own spawn points first, then the nearest road point, then
 * a plain reset, and leaves stationary vehicles alone.
 */
#include "game/construction/building/building.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/sites/vehicle_counter.h"
#include "game/construction/tasks/finish_construction.h"
#include "game/construction/tasks/mono_task.h"
#include "game/machines/forklift/forklift.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"

namespace bw {

namespace {

constexpr float kClearingFade = 1; ///< Seconds of the fade behind which a site in view is cleared.

} // namespace

Ref<Transform> OnMapArea::DeliveVehicleFree(Vehicle& vehicle, bool instant) {
    if (!vsp || vehicle.isStationary) return nullptr;
    return vsp->DeliverVehicle(vehicle, instant);
}

Ref<Transform> OnMapArea::DeliverVehiclePaid(Vehicle& vehicle, int cost) {
    // A forklift belongs to its yard and only ever goes home: there is no trip to a site to pay for.
    if (!vsp || dynamic_cast<const Forklift*>(&vehicle)) return nullptr;
    // Always by the slower form, and before the charge, since the result decides whether to pay.
    const Ref<Transform> spot = vsp->DeliverVehicle(vehicle, false);
    if (!spot) return nullptr;  // No spot, no charge.
    // The sign of the cost does not matter here: 200 and -200 both take 200 coins.
    QLPaymentSystem::AddCoins(-std::abs(cost));
    if (cost != 0 && building && vehicle.vehicleObject) building->AddMoneySpentToStats(vehicle.vehicleObject->vehicleName, cost);
    return spot;
}

void OnMapArea::AttachVehicleCounter() {
    if (!vCounter) vCounter = GetInChildren<VehicleCounter>();
}

bool OnMapArea::MoveVehiclesFromSite(float waitTime) {
    // Read before anything moves. A contract's Init passes 0.3 and waits 1.1 seconds on true, so
    // the routine's own wait is over before the building is placed.
    const bool visible = IsGroupVisible();
    if (waitTime > 0) StartRoutine(MoveVehiclesFromSiteRoutine(waitTime));
    else ResetVehiclesFromSite();
    return visible;
}

bool OnMapArea::MayClearVehicles() const {
    // In the clean-up the player drives the vehicles off.
    return vCounter && building && building->currentTask && !building->CurrentWork().As<FinishConstruction>();
}

void OnMapArea::MoveVehicleOff(Vehicle& vehicle) {
    // A missing set of spawn points and a failed delivery fall through to the same road reset.
    if (!vsp || !vsp->DeliverVehicle(vehicle, true))
        if (!vehicle.ResetVehicleToNearestRoadPoint()) vehicle.ResetVehicle();
    if (building) building->UnchangeLayers(vehicle);
}

void OnMapArea::ResetVehiclesFromSite() {
    if (!MayClearVehicles()) return;
    // Brings the counter up to date before its list is walked.
    vCounter->RefreshCollisions();
    for (const Ref<Vehicle> vehicle : vCounter->vehicles.Alive())
        if (!vehicle->isStationary) MoveVehicleOff(*vehicle);
}

Routine OnMapArea::MoveVehiclesFromSiteRoutine(float waitTime) {
    if (IsGroupVisible()) {
        EventsManager::FadeOutInScreen(kClearingFade);
        // The wait is the caller's, not the fade's length: with 0.3, vehicles start to move 0.3
        // seconds into a one-second fade.
        co_await Seconds(waitTime);
    }
    // Checked after the wait, because the work may have reached the clean-up meanwhile.
    if (!MayClearVehicles() || vCounter->count() <= 0) co_return;
    // The set changes as vehicles leave the boxes, so the walk keeps the one that it began with.
    for (const Ref<Vehicle> vehicle : vCounter->vehicles.Alive()) {
        if (!vehicle || vehicle->isStationary) continue;
        if (!vsp || !vsp->DeliverVehicle(vehicle, true)) {
            // A road reset gives up the rest of the frame, so the vehicle is tested again before
            // its layers are restored.
            if (vehicle->ResetVehicleToNearestRoadPoint()) co_await EndOfFrame();
            else if (vehicle) vehicle->ResetVehicle();
        }
        if (building && vehicle) building->UnchangeLayers(vehicle);
    }
}

Routine OnMapArea::ResetVehiclesInRadious(float radious) {
    co_await EndOfFrame();
    const Ref<GameController> session = GameController::Instance();
    if (!session) co_return;
    // Walks a copy, since the session's list may change while the routine is suspended.
    for (const Ref<Vehicle> vehicle : RefList<Vehicle>(session->vehiclesList)) {
        if (!vehicle || vehicle->isStationary || Contains(session->rentalVehicles, vehicle)) continue;
        // The edge counts as outside: at a radius of 30, a vehicle 30 away stays and one 29 away
        // moves.
        if (Distance(vehicle->transform().position(), transform().position()) >= radious) continue;
        // Asked anew for each vehicle; one that gets a spot is moved without waiting a frame.
        if (const Ref<Transform> spot = vsp ? vsp->GetPosition() : nullptr) {
            vehicle->MoveToPosition(spot);
            continue;
        }
        if (!vehicle->ResetVehicleToNearestRoadPoint()) vehicle->ResetVehicle();
        co_await EndOfFrame();
    }
}

} // namespace bw
