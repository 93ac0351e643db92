/*
 * Turns bindings into named actions that can be polled or listened to. Each tick
 * `ActionTable::Update` first reads the raw value of every action, then decides which of them
 * count in the current context and category, and only then tells the listeners. Raw and effective
 * values are kept apart with their predecessors, because presses and releases are judged by
 * comparing the two ticks. Queries for an unknown name get a neutral action, while listeners and
 * virtual values create the entry they need.
 */
#include "engine/input/input_map.h"

#include "engine/core/containers.h"
#include "engine/core/data_table.h"
#include "engine/core/failures.h"
#include "engine/core/per_app.h"
#include "engine/input/binding.h"

#include <map>

namespace bw {
namespace {

// From this deflection on an axis also counts as a button.
constexpr float kButtonThreshold = 0.5f;

struct Action {
    Binding binding;
    bool bound = false;
    // Added to what the devices give, and kept until it is set again.
    float virtualValue = 0;
    float raw = 0, previousRaw = 0; ///< Whatever the context and the category.
    float axis = 0, previousAxis = 0;
    /// Its button has just worked a menu. It must come up before it means anything in the game.
    bool spent = false;
    // Indexed by `InputEventType`.
    std::array<Event<const InputActionEvent&>, 4> listeners;

    bool held() const { return std::abs(axis) >= kButtonThreshold; }
    // Compares with the raw value, so a button that was already down when its context or category
    // came into force is no new press.
    bool pressed() const { return held() && std::abs(previousRaw) < kButtonThreshold; }
    // Compares with the effective value, so losing the context while the button is down does count
    // as a release.
    bool released() const { return !held() && std::abs(previousAxis) >= kButtonThreshold; }
};

class ActionTable {
public:
    ActionTable() { Load(DataTable::Load("input/bindings.toml")); }

    void Load(const DataTable& file);
    void Update(InputContext context);

    // Does not add anything: an unknown name gives the shared unbound action, whose values are all
    // 0.
    const Action& Find(std::string_view name) const {
        const auto found = actions_.find(name);
        return found == actions_.end() ? unknown_ : found->second;
    }
    Action& FindOrAdd(std::string_view name) { return actions_[std::string(name)]; }

    std::vector<std::string> enabledCategories;

private:
    bool ReadDevices();
    static void Announce(const std::string& name, const Action& action);

    // A `std::map` keeps its entries in place as others are added, which matters because
    // `InputMap::Listeners` hands out references into them.
    std::map<std::string, Action, std::less<>> actions_;
    Action unknown_;
};

// Clears the bindings but not the entries, so listeners and virtual values survive a reload. An
// action that the new file leaves out stays behind unbound.
void ActionTable::Load(const DataTable& file) {
    for (auto& [name, action] : actions_) {
        action.binding = {};
        action.bound = false;
    }
    for (const std::string& name : file.Keys()) {
        actions_[name].binding = Binding(file.Table(name));
        actions_[name].bound = true;
    }
    file.RejectUnknownKeys();
}

/// True when any action of the menus is held.
bool ActionTable::ReadDevices() {
    bool menuActionHeld = false;
    for (auto& [name, action] : actions_) {
        // The only call of `Binding::Read`, once per action and tick, as its timing of holds
        // requires.
        action.previousRaw = std::exchange(action.raw, Clamp(action.binding.Read() + action.virtualValue, -1, 1));
        menuActionHeld |= action.binding.context == InputContext::Menu && action.raw != 0;
    }
    return menuActionHeld;
}

void ActionTable::Update(InputContext context) {
    // `ReadDevices` has to stand on the left: behind the `&&` it would be skipped outside menus,
    // and the raw values would freeze.
    const bool menuIsWorked = ReadDevices() && context == InputContext::Menu;
    for (auto& [name, action] : actions_) {
        const Binding& binding = action.binding;
        // A binding without a context takes on the current one and so always matches.
        const bool inContext = binding.context.value_or(context) == context;
        const bool justBegun = action.previousRaw == 0;
        // Say one button confirms in a menu and jumps in the game. Pressed in the menu, it takes
        // the jump's raw value from 0 to 1 out of context, and the jump is spent. When the menu
        // closes with the button still down, the jump stays at 0 until its raw value has returned
        // to 0.
        action.spent = action.raw != 0 && (action.spent || (justBegun && !inContext && menuIsWorked));
        const bool enabled = binding.category.empty() || Contains(enabledCategories, binding.category);
        action.previousAxis = std::exchange(action.axis, inContext && enabled && !action.spent ? action.raw : 0);
    }
    // A loop of its own, so that a listener that polls other actions finds their values of this
    // tick settled.
    for (const auto& [name, action] : actions_) {
        try {
            Announce(name, action);
        } catch (...) {
            // A listener that throws ends only the announcements of its own action; the others
            // still get theirs.
            Failures::ReportCurrentException("input action " + name);
        }
    }
}

void ActionTable::Announce(const std::string& name, const Action& action) {
    const auto raise = [&](InputEventType type) {
        const auto& event = action.listeners[int(type)];
        if (event.ListenerCount() > 0) event.Raise({name, action.axis, action.held()});
    };
    raise(InputEventType::Update);
    if (action.pressed()) raise(InputEventType::ButtonJustPressed);
    if (action.released()) raise(InputEventType::ButtonJustReleased);
    // Raised once more in the tick in which the axis returns to 0, so that listeners get to see
    // the 0.
    if (action.axis != 0 || action.previousAxis != 0) raise(InputEventType::AxisActive);
}

ActionTable& Actions() { return PerApp<ActionTable>(); }

} // namespace

void InputMap::Load(const DataTable& file) { Actions().Load(file); }
void InputMap::Update(InputContext context) { Actions().Update(context); }

bool InputMap::Has(std::string_view action) { return Actions().Find(action).bound; }
float InputMap::Axis(std::string_view action) { return Actions().Find(action).axis; }
bool InputMap::Held(std::string_view action) { return Actions().Find(action).held(); }
bool InputMap::Pressed(std::string_view action) { return Actions().Find(action).pressed(); }
bool InputMap::Released(std::string_view action) { return Actions().Find(action).released(); }

Event<const InputActionEvent&>& InputMap::Listeners(std::string_view action, InputEventType type) {
    return Actions().FindOrAdd(action).listeners[int(type)];
}

void InputMap::EnableCategory(std::string_view category) {
    AddUnique(Actions().enabledCategories, std::string(category));
}
void InputMap::DisableCategories() { Actions().enabledCategories.clear(); }
void InputMap::SetVirtual(std::string_view action, float value) { Actions().FindOrAdd(action).virtualValue = value; }
float InputMap::VirtualValue(std::string_view action) { return Actions().Find(action).virtualValue; }

std::string InputMap::Caption(std::string_view action, InputDevice device) {
    return Actions().Find(action).binding.Caption(device);
}

std::string InputMap::ShownKey(std::string_view action) { return Actions().Find(action).binding.ShownKey(); }

std::string InputMap::ShownPad(std::string_view action) { return Actions().Find(action).binding.ShownPad(); }

} // namespace bw
