/*
 * Rumbles the input device on a hard contact, provided that vibration is switched on and the
 * struck object's controller is active.
 */
#include "game/vehicles/driving/impact_rumble.h"

#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "game/session/game_settings.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {
namespace {

bool IsDriven(const Object& vehicle) {
    const Ref<VehicleController> controller = vehicle.Get<VehicleController>();
    return controller && controller->isActive;
}

} // namespace

void ImpactRumble::OnContactEnter(const Contact& contact) {
    const float speed = Length(contact.relativeVelocity);
    if (speed < leastSpeed || !GameSettings::Instance().GetVibrationValue() || !IsDriven(object())) return;
    // Strength counts from zero, not from `leastSpeed`, so the weakest rumble is already
    // noticeable.
    Input::Rumble(InverseLerp(0, fullSpeed, speed), seconds);
}

} // namespace bw
