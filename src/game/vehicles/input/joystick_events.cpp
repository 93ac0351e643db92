/*
 * Passes a stick's position, or the state of mapped keys, on as steering actions, either axis by
 * axis or blended into two tracks. The frame step sends just when a key axis has changed, so idle
 * keys do not overwrite what the stick sent.
 */
#include "game/vehicles/input/joystick_events.h"

#include "engine/widgets/controls/joystick.h"
#include "game/vehicles/input/knob_lean.h"

namespace bw {
namespace {

void ShowKeys(const Component& sender, Vec2 deflection) {
    // A pressed stick keeps its own knob position; keys move the knob while it is free.
    if (const Ref<Joystick> stick = sender.Get<Joystick>(); stick && !stick->pressed())
        stick->ShowDeflection(deflection);
}

} // namespace

void JoystickEvents::ValueChanged(Vec2 value) {
    SendSteering(xAxisEvent, value.x * axisMultiplier.x);
    SendSteering(yAxisEvent, value.y * axisMultiplier.y);
    if (joy) joy->SetLocalEuler({KnobLean(value.y), KnobLean(value.x), 0});
}

void JoystickEvents::OnFrame() {
    const bool xChanged = xKeys_.Read(xAxisKeyPositive, xAxisKeyNegative);
    const bool yChanged = yKeys_.Read(yAxisKeyPositive, yAxisKeyNegative);
    if (xChanged) SendSteering(xAxisEvent, xKeys_.value() * axisMultiplier.x);
    if (yChanged) SendSteering(yAxisEvent, yKeys_.value() * axisMultiplier.y);
    if (xChanged || yChanged) ShowKeys(*this, {xKeys_.value(), yKeys_.value()});
}

void JoystickEvents::OnDisable() {
    if (xKeys_.Release()) SendSteering(xAxisEvent, 0);
    if (yKeys_.Release()) SendSteering(yAxisEvent, 0);
    ShowKeys(*this, {});
}

// At half right, full forward gives left 1 (clamped from 1.5) and right 0.5; full reverse gives
// left -1 and right -0.5.
void TrackMixer::ValueChanged(Vec2 value) {
    // Backing up, the stick steers like a wheel: to the right takes the rear to the right.
    const float turn = value.y < 0 ? -value.x : value.x;
    SendSteering(leftEvent, Clamp(value.y + turn, -1, 1));
    SendSteering(rightEvent, Clamp(value.y - turn, -1, 1));
}

void TrackMixer::OnFrame() {
    const bool driveChanged = drive_.Read(keyForward, keyBack);
    const bool turnChanged = turn_.Read(keyRight, keyLeft);
    if (!driveChanged && !turnChanged) return;
    ValueChanged({turn_.value(), drive_.value()});
    ShowKeys(*this, {turn_.value(), drive_.value()});
}

void TrackMixer::OnDisable() {
    // Released on its own line, since behind the || it would be skipped whenever the turn axis had
    // been held.
    const bool wasDriving = drive_.Release();
    if (turn_.Release() || wasDriving) ValueChanged({});
    ShowKeys(*this, {});
}

} // namespace bw
