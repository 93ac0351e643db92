/*
 * Ties a construction step to its building and to the slot that drives it, decides whether a
 * vehicle suits the step, and chooses where navigation points. Both owners come from the parents
 * and are looked up on demand, so the questions about vehicles and targets can be asked before the
 * step has begun.
 */
#include "game/construction/tasks/building_task.h"

#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {

namespace {

// Asked for level 2, a level 3 model of the same type passes and a level 1 model does not. An
// empty list serves nobody.
bool Serves(const std::vector<ConstructionTask::RequiredVehicleType>& types, const VehicleObject& model) {
    // A type is the same asset, never the same name; a higher level than asked will do.
    return std::ranges::any_of(types, [&](const ConstructionTask::RequiredVehicleType& wanted) {
        return wanted.vehicleType == model.vehicleType && wanted.vehicleLevel <= model.vehicleLevel;
    });
}

} // namespace

// Takes the building afresh from the parents, but keeps a slot that was already set.
void BuildingTask::Init() {
    build = GetInParents<Building>(Inactive::Include);
    inited = true;
    if (!monotask) monotask = GetInParents<MonoTask>(Inactive::Include);
}

void BuildingTask::FindOwners() {
    if (!monotask) monotask = GetInParents<MonoTask>(Inactive::Include);
    if (!build) build = GetInParents<Building>(Inactive::Include);
}

void BuildingTask::JobProgress(float percent) {
    if (build) build->JobProgress(percent, this);
}

bool BuildingTask::IsRequiredVehicle(const Vehicle& vehicle) {
    FindOwners();
    if (!monotask || !monotask->taskAsset || !vehicle.vehicleObject) return false;
    const ConstructionTask& asset = *monotask->taskAsset;
    return Serves(asset.requiredVehicleTypes, *vehicle.vehicleObject) ||
           Serves(asset.optionalVehicleTypes, *vehicle.vehicleObject);
}

Ref<Transform> BuildingTask::GetQuestTarget() {
    FindOwners();
    const Ref<GameController> session = GameController::Instance();
    const bool needsVehicle = monotask && monotask->taskAsset && !monotask->taskAsset->requiredVehicleTypes.empty();
    // Point at a vehicle that can do the step when the driven one cannot.
    if (needsVehicle && session && session->currentVehicle && !IsRequiredVehicle(*session->currentVehicle)) {
        // The first match in list order wins, not the nearest. When none fits, the building is the
        // target.
        for (const Ref<Vehicle> vehicle : session->vehiclesList)
            if (vehicle && IsRequiredVehicle(*vehicle)) return vehicle->transform();
    }
    if (build) return build->transform();
    return transform();
}

} // namespace bw
