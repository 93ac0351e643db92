#pragma once

#include "driver/fingers.h"
#include "engine/core/containers.h"
#include "engine/widgets/widgets.h"

namespace bw::driver {

class Driver;

/// A player's hands. Whatever they do enters the game as an SDL event.
///
/// They play by keys, or by fingers on the HUD: then holding a key puts a finger on the shown control whose cap
/// shows that key, letting go lifts it, and a press taps that control. Or by a controller: then a key works the
/// button or pushes the stick that the bindings give to that same control.
class Hands {
public:
    enum class Way { Keys, Fingers, Controller };

    explicit Hands(Driver& driver) : driver_(driver), fingers_(driver) {}

    /// Lets go of everything first.
    void Use(Way way);
    Way way() const { return way_; }
    const Fingers& fingers() const { return fingers_; }
    /// What clears the way while a finger waits for a covered control; none for a plain wait.
    void OnCovered(std::function<void()> clear) { fingers_.onCovered = std::move(clear); }

    /// The visible control with that path, end of a path ("Dealer/Buy") or text. Of several, the topmost that a finger
    /// can use.
    static std::optional<VisibleWidget> Find(std::string_view target);
    static bool CanTap(std::string_view target);
    static bool CanTap(const Object& control);
    /// Where a finger reaches it. Fails if it is absent, disabled or covered.
    static Vec2 Locate(std::string_view target);

    // These take a few ticks.

    void Tap(std::string_view target);
    void Tap(const Object& control);
    /// Waits for a panel that is still opening.
    void TapWhenReady(std::string_view target, float seconds = 10);
    void Press(std::string_view key);
    /// A finger put down at one point, drawn to the other a little at a time, and lifted, as a list is scrolled.
    void Drag(Vec2 from, Vec2 to);
    void PressPad(std::string_view button);

    // These take no time, but a finger on a stick or a lever a tick, and hold until they are changed. Setting what is
    // set already sends nothing.

    void Key(std::string_view name, bool down);
    /// Holds one of two opposite keys by the sign of `value`, and neither within the dead zone.
    void Keys(std::string_view negative, std::string_view positive, float value, float deadZone = 0);
    void Pad(std::string_view name, float value);
    /// Lets go of every key and centres the controller.
    void ReleaseAll();

private:
    void TapAt(Vec2 pixel);
    /// The controller's part of `Key`.
    void HoldOnPad(std::string_view key, bool down);

    Driver& driver_;
    Way way_ = Way::Keys;
    Fingers fingers_;
    std::vector<std::string> heldKeys_;
    std::vector<std::pair<std::string, std::string>> padOfKey_; ///< Each key held by the controller, and its element.
    OrderedMap<std::string, float> padValues_;
};

} // namespace bw::driver
