#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {
class Object;
} // namespace bw

namespace bw::driver {

class Driver;

/// Where a finger works what a key would: the visible control whose key cap shows the key.
struct KeyedControl {
    Ref<Object> control;
    Vec2 touch;        ///< Where a finger goes down on it, in pixels from the top left.
    Vec2 push;         ///< How far a finger moves from there to work it, towards the key's cap. Zero on a button.
};

/// None when no shown control has a cap of that key, or when it cannot be reached; then says why, if asked.
std::optional<KeyedControl> ControlOfKey(std::string_view key, std::string* problem = nullptr);

/// The action of the visible control whose cap shows the key, whether a finger could reach it or not: a key or a
/// controller works it under a popup too. Empty when no shown control has a cap of that key.
std::string ActionOfKey(std::string_view key);

/// Fingers held on the HUD's controls in place of keys: one on each control that a held key works, and one key more on
/// a stick moves that finger, as a thumb does.
class Fingers {
public:
    explicit Fingers(Driver& driver) : driver_(driver) {}

    /// Called each tick while the control that a finger reaches for is covered, to clear the way as a player would.
    std::function<void()> onCovered;

    /// Puts a finger on the control of the key, or lifts it. A control that takes a drag needs a tick between the
    /// finger's landing and its move, and one that something covers for a moment is waited for.
    void Hold(std::string_view key, bool down);
    void LiftAll();
    /// The control of the key, waiting while something covers it for a moment; fails when none comes.
    KeyedControl Reach(std::string_view key);
    bool Holds(std::string_view key) const;
    /// The most fingers that have been down at once.
    int mostHeld() const { return mostHeld_; }

private:
    struct Finger {
        int id;
        Ref<Object> control;
        Vec2 touch, at;
        std::vector<std::pair<std::string, Vec2>> keys; ///< Each with its push.
    };

    Finger* On(const Object& control);
    Finger* Holding(std::string_view key);
    int FreeId() const;
    void MoveTo(Finger& finger);

    Driver& driver_;
    std::vector<Finger> held_;
    int mostHeld_ = 0;
};

} // namespace bw::driver
