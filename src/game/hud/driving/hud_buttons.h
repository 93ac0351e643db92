#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

// The HUD's general buttons, beside the control sets: they call the session or the camera directly.
namespace bw {

/// Cycles the main camera's views, for its button's click. The camera reads its own key, so the button takes none.
class ChangeCamera : public Component {
public:
    void Change();
};

/// Drives the next available vehicle, wrapping round, for its button's click.
class ChangeTruck : public Component {
public:
    void Change();
};

/// Leaves the menu for the town's HUD, once.
class DriveButton : public Component {
public:
    bool isActive = true;

    void Drive();
};

/// Tells whoever listens that the surface under every control was touched.
class CanvasClick : public Component, public PressHandler {
public:
    Event<> onCanvasClicked;

    void OnPointerDown(const PointerEvent& event) override;
};

/// Marks the excavator's toggles; it has no behaviour of its own.
class ExcavatorToggle : public Component {};

} // namespace bw
