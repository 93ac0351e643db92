/*
 * Turns the position of the holding pointer into a knob position and a value with a dead zone.
 * Press and drag share one path, and a release deflects to zero.
 */
#include "engine/widgets/controls/joystick.h"

namespace bw {

Joystick::Joystick() {
    focusable = false;
    onRelease.Add(this, [this] { Deflect({}); });
}

void Joystick::ShowDeflection(Vec2 deflection) {
    if (knob) knob->SetAnchoredPosition(ClampLength(deflection, 1) * travel);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press away from the centre counts at once, before any movement.
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (IsHeldBy(event)) Deflect((rect().ScreenToLocal(event.position) - rect().rect().center()) / travel);
}

void Joystick::Deflect(Vec2 deflection) {
    ShowDeflection(deflection);
    const auto live = [this](float push) {
        // Rescales what lies beyond the dead zone, so that the value grows from 0 without a jump:
        // with 0.15, a push of 0.575 gives 0.425 / 0.85 = 0.5.
        return std::abs(push) <= deadZone ? 0 : Sign(push) * InverseLerp(deadZone, 1, std::abs(push));
    };
    const Vec2 value{live(deflection.x), live(deflection.y)};
    if (std::exchange(value_, value) != value) onValueChanged.Raise(value);
}

} // namespace bw
