#pragma once

#include "engine/scene/component.h"
#include "game/vehicles/input/steering_bus.h"

namespace bw {

class Slider;

/// Sends the value of the slider on its object as a steering action.
class SliderEvents : public Component {
public:
    std::string eventName;
    std::string keyPositive, keyNegative; ///< Entries of the bindings file. They do not move the slider.
    float negativeMultiplier = 1;
    Ref<Transform> joy; ///< A knob that leans with the value.
    bool clamp01OnEnable = false;

    void ValueChanged(float value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    Ref<Slider> slider;
    KeyAxis keys_;
};

/// Springs the slider on its object back to 0 when it is let go.
class SliderBackToZero : public Component {
public:
    bool backActive = false;
    float spring = 25; ///< Per second.

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    Ref<Slider> slider;
};

} // namespace bw
