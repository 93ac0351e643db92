#include "game/vehicles/visuals/vehicle_lamps.h"

#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kBackingSpeed = 0.2f; ///< m/s backwards at which a vehicle counts as reversing, whatever its gear.

void Light(const RefList<Object>& lamps, bool lit) {
    for (const Ref<Object>& lamp : lamps)
        if (lamp && lamp->activeSelf() != lit) lamp->SetActive(lit);
}

} // namespace

void VehicleLamps::OnCreate() {
    if (!vehicle) vehicle = GetInParents<Vehicle>(Inactive::Include);
}

void VehicleLamps::OnFrame() {
    if (!vehicle || vehicle->isPaused || !vehicle->controller) return;
    const VehicleController& controller = *vehicle->controller;
    const bool inReverse = vehicle->input && vehicle->input->reverse;
    Light(vehicle->brakeLight, controller.brakeInput > 0);
    Light(vehicle->revLight, inReverse || controller.speed() < -kBackingSpeed);
}

} // namespace bw
