/*
 * Sends a slider's value, or that of a pair of keys, as one steering action, and lets a released
 * slider glide back to zero.
 */
#include "game/vehicles/input/slider_events.h"

#include "engine/widgets/controls/slider.h"
#include "game/vehicles/input/knob_lean.h"

namespace bw {
namespace {

constexpr float kAtRest = 0.0001f;

} // namespace

void SliderEvents::OnCreate() { slider = Get<Slider>(); }

void SliderEvents::OnEnable() {
    if (!slider) return;
    if (clamp01OnEnable) slider->SetValue(Clamp01(slider->value()));
    ValueChanged(slider->value());
}

void SliderEvents::ValueChanged(float value) {
    // The slider's own value wins over the argument, which counts just when there is no slider.
    if (slider) value = slider->value();
    if (value < 0) value *= negativeMultiplier;
    SendSteering(eventName, value);
    if (joy) joy->SetLocalEuler({KnobLean(value), 0, 0});
}

void SliderEvents::OnFrame() {
    if (keys_.Read(keyPositive, keyNegative)) SendSteering(eventName, keys_.value());
}

void SliderEvents::OnDisable() {
    if (keys_.Release()) SendSteering(eventName, 0);
}

void SliderBackToZero::OnCreate() {
    slider = Get<Slider>();
    slider->onPress.Add(this, [this] { backActive = false; });
    slider->onRelease.Add(this, [this] { backActive = true; });
}

void SliderBackToZero::OnLateFrame() {
    if (!backActive) return;
    const float value = slider->value() * (1 - Time::kTick * spring);
    // Shrinking by a fixed share would approach zero without settling: at a tenth a frame, 1 goes
    // to 0.9, then 0.81. The threshold ends this, and also sends negative values straight to 0.
    slider->SetValue(value > kAtRest ? value : 0);
}

void SliderBackToZero::OnDisable() { slider->SetValue(0); }

} // namespace bw
