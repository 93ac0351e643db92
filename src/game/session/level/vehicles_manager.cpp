/*
 * Collects the vehicles among its children at the start, and answers searches from that list.
 */
#include "game/session/level/vehicles_manager.h"

#include "engine/scene/find.h"
#include "game/vehicles/vehicle.h"

namespace bw {

Ref<VehiclesManager> VehiclesManager::Instance() { return FindCached<VehiclesManager>("VehiclesManager"); }

void VehiclesManager::OnStart() { vehicles = GetAllInChildren<Vehicle>(); }

Ref<Vehicle> VehiclesManager::GetNextVehicle(Ref<Vehicle> current) const {
    if (vehicles.empty()) return nullptr;
    // An unlisted vehicle gives a negative index and so the first entry. Of three vehicles, index
    // 2 leads to (2 + 1) % 3 = 0.
    const int index = current ? IndexOf(vehicles, current) : -1;
    return index < 0 ? vehicles.front() : vehicles[(index + 1) % vehicles.size()];
}

bool VehiclesManager::HasVehicle(Ref<VehicleObject> asset) const {
    // Null entries in the list are passed over.
    return std::ranges::any_of(vehicles, [asset](Ref<Vehicle> v) { return v && v->vehicleObject == asset; });
}

} // namespace bw
