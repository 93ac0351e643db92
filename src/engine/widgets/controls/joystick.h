#pragma once

#include "engine/widgets/controls/selectable.h"

namespace bw {

/// An on-screen stick. Each axis runs from -1 to 1, and both return to 0 when it is let go.
class Joystick : public Selectable, public DragHandler {
public:
    Ref<WidgetRect> knob;
    float travel = 60;      ///< Canvas units from the centre to a full value.
    float deadZone = 0.15f; ///< Of each axis, so that one can be worked without the other.
    WidgetEvent<Vec2> onValueChanged;

    Joystick();

    Vec2 value() const { return value_; }
    /// Moves the knob alone, to show what keys are doing.
    void ShowDeflection(Vec2 deflection);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    void Deflect(Vec2 deflection);

    Vec2 value_;
};

} // namespace bw
