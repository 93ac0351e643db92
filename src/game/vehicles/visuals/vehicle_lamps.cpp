#include "game/vehicles/visuals/vehicle_lamps.h"

#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>

namespace bw {
namespace {

constexpr float kBackingSpeed = 0.2f; ///< m/s: slower than this, a vehicle counts as standing.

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
    Light(vehicle->brakeLight, IsBraking(controller));
    Light(vehicle->revLight, IsReversing(*vehicle, controller));
}

bool VehicleLamps::IsBraking(const VehicleController& controller) {
    if (controller.brakeInput > 0) return true;
    // One pedal that both drives and brakes brakes whenever it works against the travel.
    const std::vector<WheelData>& wheels = controller.wheelData();
    return std::any_of(wheels.begin(), wheels.end(), [](const WheelData& wheel) { return wheel.isBraking; });
}

bool VehicleLamps::IsReversing(const Vehicle& vehicle, const VehicleController& controller) {
    if (controller.speed() < -kBackingSpeed) return true;
    const Ref<VehicleStandardInput>& input = vehicle.input;
    // With a gear lever the gear says it; with one pedal, pressing back while not rolling forward does.
    if (input && !input->continuousForwardAndReverse) return input->reverse;
    return controller.throttleInput < 0 && controller.speed() < kBackingSpeed;
}

} // namespace bw
