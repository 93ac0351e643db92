#pragma once

#include "engine/scene/component.h"
#include "game/vehicles/input/steering_bus.h"

namespace bw {

/// Sends a stick's two axes as two steering actions.
class JoystickEvents : public Component {
public:
    std::string xAxisEvent, yAxisEvent;
    // Entries of the bindings file.
    std::string xAxisKeyPositive, xAxisKeyNegative, yAxisKeyPositive, yAxisKeyNegative;
    Ref<Transform> joy; ///< The knob, which leans with the value.
    Vec2 axisMultiplier{1, 1};

    void ValueChanged(Vec2 value);

private:
    void OnFrame() override;
    void OnDisable() override;

    KeyAxis xKeys_, yKeys_;
};

/// Drives a tracked vehicle from one stick, or from the driving keys, by mixing them into its two tracks.
class TrackMixer : public Component {
public:
    std::string leftEvent = "TrackLeft", rightEvent = "TrackRight";
    std::string keyForward = "Throttle", keyBack = "Brake", keyRight = "SteerRight", keyLeft = "SteerLeft";

    /// y drives and x turns.
    void ValueChanged(Vec2 value);

private:
    void OnFrame() override;
    void OnDisable() override;

    KeyAxis drive_, turn_;
};

} // namespace bw
