#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"

#include <string>
#include <string_view>

namespace bw {

class DataTable;

/// An action's state, as its listeners get it.
struct InputActionEvent {
    std::string actionName;
    float axis = 0; ///< -1..1.
    bool button = false;
};

enum class InputEventType {
    Update,             ///< Every tick.
    ButtonJustPressed,  ///< Once, when it goes down.
    ButtonJustReleased, ///< Once, when it comes up.
    AxisActive,         ///< Every tick in which the axis is not 0, and once more when it has returned to 0.
};

/// Whether keys and controllers work the game or move a focus through a menu.
enum class InputContext { Game, Menu };

/// The input-mapping layer: named actions, bound to keys and controller elements by a data file.
///
/// An action reads as released while its category is disabled, outside its context, and when it is unknown.
namespace InputMap {

/// Replaces the bindings. data/input/bindings.toml describes the format, and is loaded on first use.
void Load(const DataTable& file);
/// Reads the devices and raises the actions' events.
void Update(InputContext context);

bool Has(std::string_view action);
/// -1..1. Keys give whole values, sticks and triggers anything between.
float Axis(std::string_view action);
bool Held(std::string_view action);
bool Pressed(std::string_view action);
bool Released(std::string_view action);
Event<const InputActionEvent&>& Listeners(std::string_view action, InputEventType type);

void EnableCategory(std::string_view category);
/// Leaves only the actions that belong to no category.
void DisableCategories();

/// The virtual controller, through which an on-screen control holds an action at a value.
void SetVirtual(std::string_view action, float value);
float VirtualValue(std::string_view action);

/// What to print on a control: "W", "RT". Empty when the device has no binding for the action.
std::string Caption(std::string_view action, InputDevice device);
/// The SDL name of the key that a control's caption shows for the action ("W", "Left"). Empty when no key works it.
std::string ShownKey(std::string_view action);
/// The controller element that works the action on its own, as the bindings file names it ("lefty-", "y"). Empty when
/// there is none.
std::string ShownPad(std::string_view action);

} // namespace InputMap

} // namespace bw
