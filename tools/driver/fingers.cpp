/*
 * Plays keys with fingers: it finds the visible control whose cap shows a key and sends synthetic
 * touches there. ControlOfKey works out where to touch and which way to push, Reach repeats that
 * while something is in the way, and Hold turns the result into a finger going down, moving or
 * coming up. The list of held fingers is the shared state: each finger belongs to one control and
 * carries the pushes of the keys that work it. Waiting and landing on a draggable control run game
 * ticks, so Hold can take game time.
 */
#include "driver/fingers.h"

#include "driver/driver.h"
#include "engine/input/input_map.h"
#include "engine/input/synthetic_input.h"
#include "engine/platform/screen.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widgets.h"
#include "game/ui/widgets/key_hint.h"

#include <fmt/core.h>

namespace bw::driver {
namespace {

/// Leaves 9 to taps, which come and go while fingers are held.
constexpr int kMostFingers = 9;
constexpr float kSecondsCovered = 6; ///< That a control may lie under a fade or a popup before the hand gives up.

// Widgets measure from the bottom of the screen and fingers from the top: on a screen 720 high, a
// center at 100 becomes 620.
Vec2 Middle(const WidgetRect& rect) {
    const Vec2 fromBottom = rect.ScreenRect().center();
    return {fromBottom.x, Screen::size().y - fromBottom.y};
}

/// The nearest of the hint's ancestors that is a visible control, as a finger can reach it.
std::optional<VisibleWidget> ControlAbove(const Object& hint, const std::vector<VisibleWidget>& shown) {
    for (Ref<Object> above = hint.parent(); above; above = above->parent())
        for (const VisibleWidget& widget : shown)
            if (widget.object == above && widget.control) return widget;
    return std::nullopt;
}

} // namespace

// Goes through the key's caps twice over in effect: a control that is disabled or has no tap point
// only fills in the problem, while a reachable one becomes the result. The problem may therefore
// be set even though a control is found, and counts only when none is.
std::optional<KeyedControl> ControlOfKey(std::string_view key, std::string* problem) {
    const std::vector<VisibleWidget> shown = Widgets::ListVisible();
    std::optional<KeyedControl> found;
    for (const Ref<KeyHint> hint : FindAll<KeyHint>()) {
        if (InputMap::ShownKey(hint->actionName) != key) continue;
        const std::optional<VisibleWidget> control = ControlAbove(hint->object(), shown);
        if (control && problem && (!control->enabled || !control->tapPoint)) {
            const Ref<Object> over = Widgets::HitTest(
                {control->rect.center().x, Screen::size().y - control->rect.center().y});
            *problem = fmt::format("{} is {}", control->path,
                                   !control->enabled ? "disabled" : "covered by " + (over ? over->Path() : "nothing"));
        }
        if (!control || !control->enabled || !control->tapPoint) continue;
        KeyedControl keyed{control->object, *control->tapPoint, {}};
        // A stick or a lever is pushed from its knob towards the cap, which sits on its edge beyond the full travel.
        if (dynamic_cast<const DragHandler*>(control->object->Get<Selectable>().get())) {
            if (const Ref<Slider> lever = control->object->Get<Slider>(); lever && lever->handle)
                keyed.touch = Middle(*lever->handle);
            keyed.push = Middle(*hint->Get<WidgetRect>()) - keyed.touch;
        }
        found = keyed; // The last in the world's order, which is drawn on top.
    }
    return found;
}

std::string ActionOfKey(std::string_view key) {
    const std::vector<VisibleWidget> shown = Widgets::ListVisible();
    std::string action;
    for (const Ref<KeyHint> hint : FindAll<KeyHint>())
        if (InputMap::ShownKey(hint->actionName) == key && ControlAbove(hint->object(), shown)) action = hint->actionName;
    return action;
}

KeyedControl Fingers::Reach(std::string_view key) {
    // As a player waits for the screen to come back from black between two steps.
    std::optional<KeyedControl> keyed;
    driver_.WaitUntil(
        [&] {
            // The assignment keeps the control found in this try, so the wait ends with it in
            // hand.
            if ((keyed = ControlOfKey(key))) return true;
            if (onCovered) onCovered();
            return false;
        },
        kSecondsCovered);
    std::string problem;
    // Asks once more for the reason, which the tries above did not collect. Should the control
    // have come free by now, it is used after all.
    if (!keyed) keyed = ControlOfKey(key, &problem);
    if (!keyed)
        throw CommandError(fmt::format("no control on the screen shows the key \"{}\"{}", key,
                                       problem.empty() ? "" : ": " + problem));
    return *keyed;
}

void Fingers::Hold(std::string_view key, bool down) {
    Finger* finger = Holding(key);
    // Pressing a held key or releasing one that is not held does nothing.
    if (down == (finger != nullptr)) return;
    if (!down) {
        std::erase_if(finger->keys, [key](const auto& held) { return held.first == key; });
        // Another key still works this control, so the finger stays down and moves to what the
        // remaining pushes add up to.
        if (!finger->keys.empty()) return MoveTo(*finger);
        SyntheticInput::FingerUp(finger->id, finger->at);
        // The ID is copied because the finger lies in the very list that is being changed.
        std::erase_if(held_, [id = finger->id](const Finger& f) { return f.id == id; });
        return;
    }
    const KeyedControl keyed = Reach(key);
    // Looked up only after Reach, which may have run ticks and the onCovered callback.
    finger = On(*keyed.control);
    if (!finger) {
        if (held_.size() >= kMostFingers) throw CommandError("every finger is held down already");
        finger = &held_.emplace_back(Finger{FreeId(), keyed.control, keyed.touch, keyed.touch, {}});
        SyntheticInput::FingerDown(finger->id, finger->touch);
        mostHeld_ = std::max(mostHeld_, int(held_.size()));
        // Lets the game see the landing before the move. A button has no push and needs no such
        // tick.
        if (keyed.push != Vec2{}) driver_.Tick();
    }
    finger->keys.emplace_back(std::string(key), keyed.push);
    MoveTo(*finger);
}

void Fingers::LiftAll() {
    // The list is emptied as it is taken, so no key counts as held afterwards.
    for (const Finger& finger : std::exchange(held_, {})) SyntheticInput::FingerUp(finger.id, finger.at);
}

bool Fingers::Holds(std::string_view key) const {
    return std::ranges::any_of(held_, [key](const Finger& finger) {
        return std::ranges::any_of(finger.keys, [key](const auto& held) { return held.first == key; });
    });
}

Fingers::Finger* Fingers::On(const Object& control) {
    const auto found = std::ranges::find_if(held_, [&](const Finger& finger) { return finger.control == &control; });
    return found == held_.end() ? nullptr : &*found;
}

Fingers::Finger* Fingers::Holding(std::string_view key) {
    const auto found = std::ranges::find_if(held_, [key](const Finger& finger) {
        return std::ranges::any_of(finger.keys, [key](const auto& held) { return held.first == key; });
    });
    return found == held_.end() ? nullptr : &*found;
}

// The lowest ID not in use. With at most nine fingers down it stays within 0 to 8.
int Fingers::FreeId() const {
    int id = 0;
    while (std::ranges::any_of(held_, [id](const Finger& finger) { return finger.id == id; })) ++id;
    return id;
}

void Fingers::MoveTo(Finger& finger) {
    Vec2 to = finger.touch;
    // Pushes add up from the landing point, not from where the finger is now, so the order of keys
    // does not matter: from (200, 500), pushes of (0, -80) and (80, 0) lead to (280, 420).
    for (const auto& [key, push] : finger.keys) to += push;
    // A finger stays on the screen.
    to = {Clamp(to.x, 0.0f, Screen::size().x - 1), Clamp(to.y, 0.0f, Screen::size().y - 1)};
    // A button's push is zero, so its finger ends here without a move being sent.
    if (to == finger.at) return;
    finger.at = to;
    SyntheticInput::FingerMove(finger.id, to);
}

} // namespace bw::driver
