#pragma once

#include "engine/core/event.h"
#include "engine/core/vector.h"

#include <span>
#include <string>
#include <string_view>

union SDL_Event;

namespace bw {

/// A finger on the screen, or the mouse while its left button is held. Pixels from the bottom left.
struct Finger {
    int id = 0;
    Vec2 position;
    Vec2 delta; ///< Its movement in this tick.
};

/// One thing that a finger or the mouse did.
struct PointerChange {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Move;
    int id = 0;
    Vec2 position;
};

enum class InputDevice { Touch, Mouse, Keys, Controller };

/// The state of the player's devices in this tick. It is made from SDL events alone, so it needs no window.
namespace Input {

/// The mouse's pointer id. Fingers count from 0.
inline constexpr int kMouse = 1000;
/// Stands in `TypedText` for a press of the backspace key.
inline constexpr char kBackspace = '\b';

/// Takes an event for the next tick. Events that are not input are ignored.
void Feed(const SDL_Event& event);
/// Starts listening to real controllers and the accelerometer. For an application that has a window.
void OpenDevices();
/// Applies the events that were fed. A press and its release never fall into one tick.
void Update();

std::span<const Finger> Fingers();
/// In the order in which they happened. The mouse also moves while no button is held.
std::span<const PointerChange> PointerChanges();
Vec2 MousePosition();
/// Notches in this tick; positive away from the player.
float Wheel();

// Keys and controller elements go by their SDL names: "W", "Left", "Space"; "a", "dpup", "leftx", "righttrigger".
// The game's own actions go through `InputMap` instead.

/// -1 for a name that is no key.
int KeyCode(std::string_view name);
bool KeyHeld(int code);
bool KeyHeld(std::string_view name);
/// -1 for a name that is no button or axis.
int PadElement(std::string_view name);
/// 0 or 1 for a button, -1..1 for an axis, where down and right are positive. Of several controllers, the strongest.
float PadValue(int element);

/// In g; x is positive when the device leans to the right.
Vec3 Acceleration();
/// UTF-8 that was typed in this tick.
const std::string& TypedText();
/// Shows or hides the system's on-screen keyboard, where there is one.
void SetTextEntry(bool on);
/// What the player last pressed.
InputDevice LastDevice();

/// With the controller's name.
Event<const std::string&>& ControllerConnected();
Event<>& ControllerDisconnected();

} // namespace Input

} // namespace bw
