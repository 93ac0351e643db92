#include "game/vehicles/driving/impact_feedback.h"

#include "engine/audio/audio_source.h"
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

void ImpactFeedback::OnContactEnter(const Contact& contact) {
    const float speed = Length(contact.relativeVelocity);
    if (speed < leastSpeed) return;
    const float strength = InverseLerp(0, fullSpeed, speed);
    if (knock) knock->PlayOneShot(knock->clip, strength);
    if (GameSettings::Instance().GetVibrationValue() && IsDriven(object())) Input::Rumble(strength, rumbleSeconds);
}

} // namespace bw
