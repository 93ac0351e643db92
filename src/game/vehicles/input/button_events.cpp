/*
 * Turns presses and key strengths into signed steering values; the set of held buttons, shared
 * between instances, lets a release fall back to the opposite button.
 */
#include "game/vehicles/input/button_events.h"

#include "engine/input/input_map.h"
#include "game/vehicles/input/steering_bus.h"

namespace bw {

void ButtonEvents::Hold(float strength) {
    value_ = isPositive ? strength : -strength;
    held->Add(this);
    SendSteering(eventName, value_);
}

// With both directions held at full strength, releasing the positive button sends -1, not 0.
void ButtonEvents::KeyUp() {
    held->Remove(this);
    float remaining = 0;
    for (const Ref<ButtonEvents> other : held->Alive())
        if (other->eventName == eventName && other->isPositive != isPositive) remaining = other->value_;
    SendSteering(eventName, remaining);
}

void ButtonEvents::OnFrame() {
    if (keyName.empty()) return;
    const float strength = InputMap::Axis(keyName);
    if (std::exchange(keyStrength_, strength) == strength) return;
    if (strength > 0) Hold(strength);
    else KeyUp();
}

void ButtonEvents::OnDisable() {
    // A finger's release comes from the button, which lets go when it is hidden.
    held->Remove(this);
    // Zeroing the strength makes a key that is still held on re-enabling count as a new press.
    if (std::exchange(keyStrength_, 0) > 0) KeyUp();
}

} // namespace bw
