#pragma once

#include "engine/scene/component.h"

namespace bw {

class VehicleController;

/// The steering wheel in the cab. It turns with the driver's steering, at once or eased like a driver's hands, and
/// tells the driver figure how far it stands from straight ahead.
class SteeringWheelTQ : public Component {
public:
    float maxSteeringAngle = 270; ///< Degrees at full lock.
    bool rotateAroundY = false;   ///< The wheel's own axis is y; otherwise z.
    bool invertRotation = false;
    bool steerWithAnim = false;        ///< Eased towards the steering rather than following it.
    float steeringAnimSpeed = 3.3f;    ///< Seconds from straight ahead to full lock.
    float steerAnimReleaseTime = 0.2f; ///< Seconds from full lock back to straight ahead.
    Ref<VehicleController> carController;

    float steeringAnim = 0; ///< The eased steering, -1..1.
    float currentAngle = 0; ///< Degrees from straight ahead, which the driver figure reads.

    /// One frame of the easing towards `steering`.
    void EaseTowards(float steering, float seconds);

private:
    void OnStart() override;
    void OnFrame() override;

    float z = 0; ///< The rest angle about the wheel's own axis, in degrees.
    int sign = 1;
};

} // namespace bw
