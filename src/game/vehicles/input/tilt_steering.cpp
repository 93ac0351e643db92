/*
 * Scales the device's sideways acceleration, takes out the dead zone and sends the rest.
 */
#include "game/vehicles/input/tilt_steering.h"

#include "engine/input/input.h"
#include "game/vehicles/input/steering_bus.h"

namespace bw {

void TiltSteering::OnFrame() {
    const float tilt = Clamp(Input::Acceleration().x * androidSensitivity, -1, 1);
    // Subtracting the threshold avoids a jump: with 0.1, a tilt of 0.5 sends 0.4.
    steerInput = std::abs(tilt) < othersMinimumSteerValue ? 0 : tilt - othersMinimumSteerValue * Sign(tilt);
    SendSteering(eventName, steerInput);
}

} // namespace bw
