#pragma once

#include "engine/input/input_map.h"

#include <optional>
#include <vector>

namespace bw {

/// One entry of the bindings file: the keys and controller elements that work an action.
class Binding {
public:
    std::optional<InputContext> context = InputContext::Game; ///< None for any.
    std::string category;

    /// Bound to nothing.
    Binding() = default;
    explicit Binding(const DataTable& entry);

    /// Reads the devices. Once a tick, because it times how long a button is held.
    float Read();
    std::string Caption(InputDevice device) const;
    /// The name of the key that the caption shows: the first. Empty when no key works it.
    std::string ShownKey() const { return keys_.empty() ? "" : keys_.front().name; }
    /// The controller element that the caption shows, as the bindings file names it ("lefty-", "y"). Empty when none
    /// works it, or when it counts only while another button is held.
    std::string ShownPad() const { return pad_.empty() || padWhile_ ? "" : pad_.front().name; }

private:
    struct Key {
        std::string name;
        int code = 0;
        float sign = 1;
    };
    struct PadSource {
        enum class Timing { Plain, Tap, Hold };

        std::string name;
        int element = 0;
        float direction = 1; ///< The way in which an axis has to be pushed.
        float sign = 1;
        Timing timing = Timing::Plain;
        int ticksHeld = 0;

        float Read();
    };

    void ReadKeys(const DataTable& entry, std::string_view key, float sign);
    void ReadPad(const DataTable& entry, std::string_view key, float sign);

    std::vector<Key> keys_;
    std::vector<PadSource> pad_;
    std::optional<int> padWhile_, padUnless_;
    bool wheel_ = false;
};

} // namespace bw
