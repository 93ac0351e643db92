/*
 * Keeps a two-place lever and the driven vehicle's reverse flag in step. A press goes from lever
 * to vehicle through SwitchGear; a change of vehicle goes the other way through MatchVehicle,
 * which sends no steering.
 */
#include "game/hud/driving/gear_shift.h"

#include "engine/widgets/controls/button.h"
#include "game/hud/tracked_site.h"
#include "game/session/events/events_manager.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/input/steering_bus.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

Ref<VehicleStandardInput> DrivenInput() {
    const Ref<Vehicle> driven = DrivenVehicle();
    return driven ? driven->input : nullptr;
}

} // namespace

void GearShift::OnCreate() {
    if (const auto button = Get<Button>()) button->onClick.Add(this, &GearShift::SwitchGear);
    // With the default state of REVERS this first flip gives FORWARD, moves the handle up and
    // clears the driven vehicle's reverse flag.
    SwitchGear();
}

void GearShift::OnEnable() {
    ListenWhileEnabled(EventsManager::OnChangeVehicle, this, &GearShift::DrivenChanged);
    const Ref<VehicleStandardInput> input = DrivenInput();
    if (!input) return;
    // The lever has two states, so one flip is enough to agree with the vehicle; the flag is then
    // written with the value it already had.
    if ((state == GearStates::REVERS) != input->reverse) SwitchGear();
}

void GearShift::SwitchGear() {
    state = state == GearStates::REVERS ? GearStates::FORWARD : GearStates::REVERS;
    if (const Ref<VehicleStandardInput> input = DrivenInput()) input->reverse = state == GearStates::REVERS;
    // The machine stops before it takes the other gear.
    SendSteering("SteerY", -1);
    MoveHandle();
}

void GearShift::MatchVehicle() {
    const Ref<VehicleStandardInput> input = DrivenInput();
    if (!input || (state == GearStates::REVERS) == input->reverse) return;
    state = input->reverse ? GearStates::REVERS : GearStates::FORWARD;
    MoveHandle();
}

void GearShift::MoveHandle() {
    if (!handle) return;
    Vec3 at = handle->localPosition();
    // The move is relative, so this must run exactly once per change of state. A second call in
    // the same gear would push the handle another 50 units.
    at.y += state == GearStates::FORWARD ? kThrow : -kThrow;
    handle->SetLocalPosition(at);
}

} // namespace bw
