/*
 * Turns a bought model into a vehicle of the company. The place is chosen first: a parking spot at
 * the base, else the nearest road node, else a fixed point. The vehicle is then made there, told
 * its model, moved into position and handed to the session, which must exist before the call.
 */
#include "game/ui/dealer/bought_vehicle.h"

#include "game/construction/catalogue/vehicle_object.h"
#include "game/roads/ql_road_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr Vec3 kClearGroundAtBase{4357.4f, 57, 2517.5f};

/// Near the base; without one, near the first vehicle.
Ref<Transform> RoadNodeNearCompany(const GameController& session) {
    const Ref<QLRoadManager> roads = QLRoadManager::GetInstance();
    Ref<Component> landmark = session.mainBase;
    // Without a base or any vehicle there is nothing to measure from, and the result is null.
    if (!landmark && !session.vehiclesList.empty()) landmark = session.vehiclesList.front();
    const Ref<QLNode> node = roads && landmark ? roads->GetClosestNode(landmark->transform().position()) : nullptr;
    return node ? &node->transform() : nullptr;
}

} // namespace

Ref<Vehicle> DeliverBoughtVehicle(VehicleObject& model) {
    const Template recipe = model.GetTemplate();
    if (!recipe) return {};
    GameController& session = *GameController::Instance();
    const Ref<Transform> parkingSpot = session.mainBase ? session.mainBase->GetVehicleSpawnPoint() : nullptr;
    // The road is searched just when the base gives no spot.
    const Ref<Transform> place = parkingSpot ? parkingSpot : RoadNodeNearCompany(session);

    const Ref<Vehicle> vehicle =
        recipe.Instantiate(place ? place->pose() : Pose{kClearGroundAtBase}).GetInChildren<Vehicle>();
    if (!vehicle) return {};
    // A template makes any vehicle of its kind; which model this one is, only the purchase knows.
    vehicle->vehicleObject = model;
    if (place) vehicle->MoveToPosition(place);
    else vehicle->MoveToPosition(kClearGroundAtBase, {});
    // A road node gives a place on the network, so the vehicle is then reset to the road; a
    // parking spot is kept as it is.
    if (place && !parkingSpot) vehicle->ResetVehicleToNearestRoadPoint();
    // Comes last, so the session receives a vehicle that already has its model and position.
    session.AddNewVehicle(*vehicle);
    return vehicle;
}

} // namespace bw
