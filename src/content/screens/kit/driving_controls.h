#pragma once

#include "content/screens/kit/controls.h"
#include "engine/widgets/controls/joystick.h"
#include "game/vehicles/input/button_events.h"
#include "game/vehicles/input/joystick_events.h"
#include "game/vehicles/input/mouse_orbit_touch_detector.h"
#include "game/vehicles/input/slider_events.h"
#include "game/vehicles/input/virtual_input_button.h"

// The screen kit's controls for driving and working a machine. They lie on the game as round glass surfaces, each
// with a pictogram or icon of its motion and the cap of its key or controller button, and send on the steering bus.
//
//     Lever({hud, "Throttle"}, "SteerY", {.positive = "Throttle", .negative = "Brake"});
//     HoldButton({hud, "SlewLeft"}, "SlewX", "slew-left", {.binding = "MainLeft", .positive = false});
//
// Keys name entries of the bindings file, and only a control that is shown reacts to them.
namespace bw::screens {

/// Which entries of the bindings file work a control, the way its value goes, and how it looks.
struct Drive {
    std::string positive, negative; ///< Entries for +1 and -1; either may be empty.
    float multiplier = 1;           ///< Of a stick's axes, or a lever's negative side.
};

/// The side of a round on-screen button; twice the least touch target, so that a thumb finds it without looking.
inline constexpr float kDrivingButtonSide = 2 * theme::kTouchSize;

struct HoldOptions {
    std::string binding; ///< The entry that holds it like a finger does.
    bool positive = true;
    float side = kDrivingButtonSide;
};

/// A round glass button with a pictogram of what it does, to be wired by its user.
UIButton& RoundButton(Slot slot, std::string_view pictogram, float side = kDrivingButtonSide);
/// The same as a toggle, for what stays on, such as a tool being changed. It sends nothing by itself.
UIToggle& RoundToggle(Slot slot, std::string_view pictogram, float side = kDrivingButtonSide);
/// Sends `action` at +1, or -1, while a finger or the binding holds it, and 0 when let go.
ButtonEvents& HoldButton(Slot slot, std::string action, std::string_view pictogram, HoldOptions options = {});
/// Sends `action` once a tap, and its binding clicks it: for what opens and closes by turns, such as a bed.
ButtonEvents& TapButton(Slot slot, std::string action, std::string_view pictogram, std::string binding);
/// An upright lever from -1 (or 0, when nothing drives it down) to 1, that springs back to 0 when let go.
SliderEvents& Lever(Slot slot, std::string action, Drive keys, float height = 3 * theme::kTouchSize);
/// A stick: x turns and y drives, or slew and boom.
JoystickEvents& Stick(Slot slot, std::string xAction, std::string yAction, Drive xKeys = {}, Drive yKeys = {});
/// Holds an action of the mapping layer through its virtual controller, as a button or as an axis that ramps.
VirtualInputButton& VirtualButton(Slot slot, std::string action, std::string_view pictogram, bool ramps = false);
/// The surface behind every other control of the HUD, from which the camera reads its orbit and zoom.
MouseOrbitTouchDetector& OrbitSurface(Slot slot);

} // namespace bw::screens
