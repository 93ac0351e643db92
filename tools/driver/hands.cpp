/*
 * Turns requests to tap, drag or hold a key into synthetic input events, then ticks the game so
 * that it can take them in. Taps by name go through Find, Locate and TapAt, while taps on an
 * object look it up by identity. Press and Key branch on way_: to keyboard events, to Fingers, or
 * to HoldOnPad, which ends in Pad. The members heldKeys_, padOfKey_ and padValues_ record what is
 * held, so that ReleaseAll knows what to let go.
 */
#include "driver/hands.h"

#include "driver/driver.h"
#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/input/synthetic_input.h"
#include "engine/scene/object.h"

#include <fmt/core.h>

namespace bw::driver {
namespace {

constexpr int kTappingFinger = 9; ///< Leaves the low ids to fingers that are held down meanwhile.
constexpr int kTicksHeld = 3;

bool IsUsable(const VisibleWidget& widget) { return widget.enabled && widget.tapPoint; }

/// A button, or an axis and the way it is pushed, from an element as the bindings name it: "y", "lefty-".
std::pair<std::string, float> PadPush(std::string_view element) {
    // With no sign or colon, find_first_of gives npos and the minimum keeps the whole name: "y"
    // gives "y" and 1, "lefty-" gives "lefty" and -1.
    const std::size_t end = std::min(element.find_first_of("+-:"), element.size());
    return {std::string(element.substr(0, end)), element.substr(end) == "-" ? -1.0f : 1.0f};
}

bool Matches(const VisibleWidget& widget, std::string_view target) {
    return widget.path == target || widget.text == target || widget.path.ends_with(fmt::format("/{}", target));
}

} // namespace

std::optional<VisibleWidget> Hands::Find(std::string_view target) {
    std::optional<VisibleWidget> best;
    // A later match replaces the best so far unless that would swap a usable one for one that is
    // not. With none usable the last match is kept, from which Locate can tell why it fails.
    for (VisibleWidget& widget : Widgets::ListVisible())
        if (widget.control && Matches(widget, target) && (!best || IsUsable(widget) || !IsUsable(*best)))
            best = std::move(widget);
    return best;
}

bool Hands::CanTap(std::string_view target) {
    const auto widget = Find(target);
    return widget && IsUsable(*widget);
}

Vec2 Hands::Locate(std::string_view target) {
    const auto widget = Find(target);
    if (widget && IsUsable(*widget)) return *widget->tapPoint;
    const char* problem = !widget ? "not on the screen" : !widget->enabled ? "disabled" : "covered";
    throw CommandError(fmt::format("the control \"{}\" is {}", target, problem));
}

void Hands::Tap(std::string_view target) { TapAt(Locate(target)); }

namespace {

// Rows made from one template share a path, so these go by the object itself.
std::optional<Vec2> TapPointOf(const Object& control) {
    for (const VisibleWidget& widget : Widgets::ListVisible())
        if (widget.object == &control && widget.control && IsUsable(widget)) return widget.tapPoint;
    return std::nullopt;
}

} // namespace

bool Hands::CanTap(const Object& control) { return TapPointOf(control).has_value(); }

void Hands::Tap(const Object& control) {
    if (const std::optional<Vec2> point = TapPointOf(control)) return TapAt(*point);
    throw CommandError(fmt::format("the control \"{}\" cannot be reached", control.Path()));
}

void Hands::TapWhenReady(std::string_view target, float seconds) {
    driver_.WaitUntil([target] { return CanTap(target); }, seconds);
    Tap(target);
}

void Hands::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 4;
    SyntheticInput::FingerDown(kTappingFinger, from);
    driver_.Tick(kTicksHeld);
    for (int move = 1; move <= kMoves; ++move) {
        // In quarters of the way: from y 400 to y 200 the finger passes 350, 300 and 250 before it
        // reaches 200. The cast keeps the division from rounding down to 0.
        SyntheticInput::FingerMove(kTappingFinger, from + (to - from) * (float(move) / kMoves));
        driver_.Tick(kTicksHeld);
    }
    SyntheticInput::FingerUp(kTappingFinger, to);
    driver_.Tick(kTicksHeld);
}

void Hands::TapAt(Vec2 pixel) {
    SyntheticInput::FingerDown(kTappingFinger, pixel);
    driver_.Tick(kTicksHeld);
    SyntheticInput::FingerUp(kTappingFinger, pixel);
    driver_.Tick(kTicksHeld);
}

void Hands::Use(Way way) {
    // Key works only through the current way, so without this whatever the old way held would stay
    // down.
    ReleaseAll();
    way_ = way;
}

void Hands::Press(std::string_view key) {
    if (way_ == Way::Controller) {
        for (const bool down : {true, false}) {
            HoldOnPad(key, down);
            driver_.Tick(kTicksHeld);
        }
        return;
    }
    if (way_ == Way::Fingers) {
        return TapAt(fingers_.Reach(key).touch);
    }
    for (const bool down : {true, false}) {
        Key(key, down);
        driver_.Tick(kTicksHeld);
    }
}

void Hands::PressPad(std::string_view button) {
    for (const float value : {1.0f, 0.0f}) {
        Pad(button, value);
        driver_.Tick(kTicksHeld);
    }
}

void Hands::Key(std::string_view name, bool down) {
    if (way_ == Way::Fingers) return fingers_.Hold(name, down);
    if (way_ == Way::Controller) return HoldOnPad(name, down);
    if (down && Contains(heldKeys_, name)) return;
    // Letting go of a known key that is not held does nothing. An unknown name goes on to
    // SyntheticInput::Key, so that its failure can be reported on release too.
    if (!down && !RemoveFirst(heldKeys_, std::string(name)) && Input::KeyCode(name) >= 0) return;
    if (!SyntheticInput::Key(name, down)) throw CommandError(fmt::format("there is no key \"{}\"", name));
    if (down) heldKeys_.emplace_back(name);
}

void Hands::Keys(std::string_view negative, std::string_view positive, float value, float deadZone) {
    // When the value swings from 1 to -1, the negative key goes down before the positive one comes
    // up. HoldOnPad allows for this by leaving a stick alone that is pushed the other way by then.
    Key(negative, value < -deadZone);
    Key(positive, value > deadZone);
}

void Hands::HoldOnPad(std::string_view key, bool down) {
    const auto held = std::ranges::find(padOfKey_, key, &std::pair<std::string, std::string>::first);
    if (down == (held != padOfKey_.end())) return;
    if (!down) {
        // PadPush copies the name out before the erase invalidates held. The stored element is
        // used, not a new lookup, so the key can be let go after its control has left the screen.
        const auto [element, push] = PadPush(held->second);
        padOfKey_.erase(held);
        // The other key of a pair may have pushed the stick the other way meanwhile.
        const float* value = padValues_.Find(element);
        if (value && *value * push > 0) Pad(element, 0);
        return;
    }
    const std::string action = ActionOfKey(key);
    if (action.empty()) throw CommandError(fmt::format("no control on the screen shows the key \"{}\"", key));
    const std::string shown = InputMap::ShownPad(action);
    if (shown.empty()) throw CommandError(fmt::format("a controller alone cannot work {}", action));
    const auto [element, push] = PadPush(shown);
    padOfKey_.emplace_back(std::string(key), shown);
    Pad(element, push);
}

void Hands::Pad(std::string_view name, float value) {
    // A name not set before is sent even at 0, so an unknown one still fails.
    if (const float* held = padValues_.Find(name); held && *held == value) return;
    if (!SyntheticInput::Pad(name, value)) throw CommandError(fmt::format("a controller has no \"{}\"", name));
    padValues_[std::string(name)] = value;
}

void Hands::ReleaseAll() {
    fingers_.LiftAll();
    padOfKey_.clear();
    // Each record is emptied before its entries are released, so the next Key or Pad call sends
    // its event anew.
    for (const std::string& key : std::exchange(heldKeys_, {})) SyntheticInput::Key(key, false);
    for (const auto& [name, value] : std::exchange(padValues_, {}))
        if (value != 0) SyntheticInput::Pad(name, 0);
}

} // namespace bw::driver
