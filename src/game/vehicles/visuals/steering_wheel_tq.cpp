/*
 * Reads the controller's steering each frame, eases it if asked, scales it to degrees and adds it
 * to the rest angle taken at the start. `currentAngle` leaves the rest angle out, so it stays 0
 * when the steering is centred.
 */
#include "game/vehicles/visuals/steering_wheel_tq.h"

#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {

void SteeringWheelTQ::OnStart() {
    z = rotateAroundY ? transform().localEuler().y : transform().localEuler().z;
    sign = invertRotation ? -1 : 1;
}

void SteeringWheelTQ::OnFrame() {
    if (!carController) return;
    sign = invertRotation ? -1 : 1;
    float steering = carController->steerInput;
    if (steerWithAnim) {
        EaseTowards(steering, Time::Delta());
        steering = steeringAnim;
    }
    currentAngle = steering * float(sign) * maxSteeringAngle;
    const Vec3 euler = transform().localEuler();
    if (rotateAroundY) transform().SetLocalEuler({euler.x, z + currentAngle, euler.z});
    else transform().SetLocalEuler({euler.x, euler.y, z + currentAngle});
}

void SteeringWheelTQ::EaseTowards(float steering, float seconds) {
    if (steering == steeringAnim) return;
    const float direction = steering < steeringAnim ? -1.0f : 1.0f;
    // Hands let a wheel spin back to the centre quickly, and wind it away from the centre slowly.
    const bool returning = steeringAnim * direction < 0;
    float rate = 1 / (returning ? steerAnimReleaseTime : steeringAnimSpeed);
    if (returning && steering * direction > 0) rate *= std::abs(std::abs(steeringAnimSpeed) - std::abs(steering)) + 1;
    const float next = steeringAnim + direction * rate * seconds;
    // Clamping to the target keeps a long frame from overshooting: winding from 0 at 3.3 s, a
    // frame of 0.1 s adds about 0.03, and the last step lands exactly on `steering`.
    steeringAnim = direction < 0 ? std::max(next, steering) : std::min(next, steering);
}

} // namespace bw
