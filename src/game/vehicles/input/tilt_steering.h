#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Steers by the lean of the device. It sends every frame, and so overrides keys and sticks.
class TiltSteering : public Component {
public:
    float othersMinimumSteerValue = 0; ///< The dead zone.
    float androidSensitivity = 3;
    float steerInput = 0; ///< The last value sent.
    std::string eventName = "SteerX";

private:
    void OnFrame() override;
};

} // namespace bw
