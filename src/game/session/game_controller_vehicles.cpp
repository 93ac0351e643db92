// The driven vehicle, and the vehicles that join and leave the session.
#include "engine/render/camera.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/hud/map/map_navigation.h"
#include "game/machines/crane/convertable_vehicle.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

// Moves control from one vehicle to another, and keeps the session's lists and the profile's
// records in step as vehicles join or leave. `ChangeVehicle(Vehicle&)` does the switch itself: it
// pauses the old vehicle, turns the camera rig to the new one, announces it and resumes it. The
// overload without a parameter chooses the next available vehicle and hands it over, which is also
// how `RemoveVehicle` replaces the one being driven. Rented vehicles share `vehiclesList` but get
// no record here.
Ref<VehicleCameraController> MainCameraRig() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Get<VehicleCameraController>() : nullptr;
}

} // namespace

// The vehicle may already be the current one, as at the end of loading. So the old driver is
// hidden before the new one is shown, and the pause comes before the resume; the other way round,
// that vehicle would end up paused with its driver hidden.
void GameController::ChangeVehicle(Vehicle& vehicle) {
    const Ref<Vehicle> previous = currentVehicle;
    if (previous) HideDriverOf(*previous);
    ShowDriverIn(vehicle);
    if (!cameraController) cameraController = MainCameraRig();
    if (previous) previous->PauseVehicle(false);
    // Set before the camera and the events, so that a listener asking for the current vehicle
    // finds the new one.
    currentVehicle = vehicle;
    if (cameraController) {
        cameraController->target = vehicle.transform();
        cameraController->ChangeVehicle(vehicle);
    }
    EventsManager::VehicleChanged(vehicle);
    Named::ChangedVehicle.Run(vehicle);
    if (const Ref<MapNavigation> navigation = MapNavigation::GetInstance()) navigation->StopNavigation();
    vehicle.ResumeVehicle();
}

void GameController::HideDriverOf(Vehicle& vehicle) {
    if (vehicle.zorvikLast) vehicle.zorvikLast->SetActive(false);
    else if (vehicle.zorvik) vehicle.SetZorvikState(Vehicle::ZorvikState::Disabled);
}

void GameController::ShowDriverIn(Vehicle& vehicle) {
    if (vehicle.zorvikLast) vehicle.zorvikLast->SetActive(true);
    else if (vehicle.zorvik) vehicle.SetZorvikState(Vehicle::ZorvikState::Outside);
}

void GameController::ChangeVehicle() {
    if (!currentVehicle) {
        if (!vehiclesList.empty() && vehiclesList.front()) ChangeVehicle(*vehiclesList.front());
        return;
    }
    // Fetched anew while there is a main camera; if that camera carries no rig, no switch takes
    // place.
    if (Camera::Main()) cameraController = MainCameraRig();
    if (!cameraController) return;
    const Ref<Vehicle> next = NextAvailableVehicle();
    if (!next) return;
    currentVehicle->PauseVehicle(false);
    ChangeVehicle(*next);
}

// Searches from behind the current vehicle to the end of the list, then from the front up to it.
// With four vehicles and the current one at index 2, the order is 3, 0, 1. Null means that no
// other is available.
Ref<Vehicle> GameController::NextAvailableVehicle() const {
    const int current = IndexOf(vehiclesList, currentVehicle);
    const auto isCandidate = [this](Ref<Vehicle> v) { return v && v->isAvailable && v != currentVehicle; };
    const auto after = std::find_if(vehiclesList.begin() + (current + 1), vehiclesList.end(), isCandidate);
    if (after != vehiclesList.end()) return *after;
    // At the front of the list there is nothing before it to wrap round to.
    if (current <= 0) return nullptr;
    const auto before = std::find_if(vehiclesList.begin(), vehiclesList.begin() + current, isCandidate);
    return before == vehiclesList.begin() + current ? nullptr : *before;
}

void GameController::StopAllVehicles() {
    // Walks a copy, so a pause that changes the list cannot upset the loop.
    for (const Ref<Vehicle> vehicle : RefList<Vehicle>(vehiclesList))
        if (vehicle) vehicle->PauseVehicle(false);
}

void GameController::AddNewVehicle(Vehicle& vehicle) {
    // Records are told apart by model, so a second machine of a model already recorded is not
    // added.
    if (!currentProfile || HasVehicle(vehicle.vehicleObject)) return;
    Enlist(vehicle);
    if (IsRented(vehicle)) return;

    VehicleData record(vehicle.vehicleObject);
    record.position = vehicle.transform().position();
    record.rotation = vehicle.transform().rotation();
    currentProfile->vehicles.push_back(std::move(record));
    currentProfile->ApplyVehicleChanges(vehicle);

    if (!currentVehicle) {
        currentVehicle = vehicle;
        vehicle.ResumeVehicle();
        if (const Ref<VehicleCameraController> rig = MainCameraRig()) rig->ChangeVehicle(vehicle);
    }
    // Relies on `Enlist` having run, because tools are made only for carriers found in
    // `vehiclesList`.
    SpawnTools();
    if (vehicle.isAvailable) ChangeVehicle(vehicle);
    else vehicle.PauseVehicle(false);
}

void GameController::RemoveVehicle(Vehicle& vehicle) {
    if (!currentProfile) return;
    RemoveFirst(vehiclesList, Ref(vehicle));
    RemoveFirst(ownedVehicles, Ref(vehicle));
    // Removes every record of this model, after which `AddNewVehicle` accepts the model again.
    std::erase_if(currentProfile->vehicles,
                  [&](const VehicleData& r) { return r.vehicleObject == vehicle.vehicleObject; });
    if (currentVehicle == &vehicle) ChangeVehicle();
}

void GameController::Enlist(Vehicle& vehicle) {
    const bool added = AddUnique(vehiclesList, Ref<Vehicle>(vehicle));
    const bool convertable = dynamic_cast<IConvertableVehicle*>(&vehicle) != nullptr;
    // A vehicle that was already listed is not considered again for ownership. A convertible one
    // counts as owned even while it is unavailable.
    if (added && !IsRented(vehicle) && (vehicle.isAvailable || convertable)) AddUnique(ownedVehicles, Ref(vehicle));
}

bool GameController::HasVehicle(Ref<VehicleObject> asset) const {
    if (!currentProfile) return false;
    return std::ranges::any_of(currentProfile->vehicles,
                               [&](const VehicleData& r) { return r.vehicleObject == asset; });
}

// Compares the machine itself, not its model, so an owned vehicle of a rented model is not taken
// for rented.
bool GameController::IsRented(const Vehicle& vehicle) const { return Contains(rentalVehicles, &vehicle); }

void GameController::MoveToMainBase(Vehicle& vehicle) {
    if (mainBase && mainBase->vsp) mainBase->vsp->DeliverVehicle(vehicle, false);
}

} // namespace bw
