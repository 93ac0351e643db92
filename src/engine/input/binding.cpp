/*
 * Turns one entry of the bindings file into keys and controller elements, and sums them up into
 * one value in -1..1 per tick. The constructor resolves the names to codes once, so that reading
 * needs no lookup by name. `Read` adds the wheel, the held keys and the controller sources, each
 * with its sign. The sources count their own ticks to tell a tap from a hold, which is why `Read`
 * changes the binding.
 */
#include "engine/input/binding.h"

#include "engine/core/containers.h"
#include "engine/core/data_table.h"
#include "engine/core/text.h"

namespace bw {
namespace {

// The rest of the way is stretched to 0..1: a stick at 0.59 reads (0.59 - 0.18) / 0.82 = 0.5.
constexpr float kDeadZone = 0.18f;
// Two thirds of a second at 60 ticks per second.
constexpr int kHoldTicks = 40;

using Legend = std::pair<std::string_view, std::string_view>;
constexpr Legend kCaptions[] = {
    {"Left", "←"},
    {"Right", "→"},
    {"Up", "↑"},
    {"Down", "↓"},
    {"Escape", "Esc"},
    {"Backspace", "⌫"},
    {"Return", "Enter"},
    {"a", "A"},
    {"b", "B"},
    {"x", "X"},
    {"y", "Y"},
    {"back", "Back"},
    {"start", "Start"},
    {"leftshoulder", "LB"},
    {"rightshoulder", "RB"},
    {"lefttrigger", "LT"},
    {"righttrigger", "RT"},
    {"leftstick:tap", "L3"},
    {"leftstick:hold", "L3…"},
    {"dpup", "+↑"},
    {"dpdown", "+↓"},
    {"dpleft", "+←"},
    {"dpright", "+→"},
    {"leftx-", "L←"},
    {"leftx+", "L→"},
    {"lefty-", "L↑"},
    {"lefty+", "L↓"},
    {"rightx-", "R←"},
    {"rightx+", "R→"},
    {"righty-", "R↑"},
    {"righty+", "R↓"},
};

// The whole name is looked up, ending included, so "leftx-" and "leftstick:hold" have entries of
// their own. A name without an entry is its own caption.
std::string CaptionOf(const std::string& name) {
    const auto* found = std::ranges::find(kCaptions, name, &Legend::first);
    return found == std::end(kCaptions) ? name : std::string(found->second);
}

int ElementNamed(const DataValue& where, std::string_view name) {
    const int element = Input::PadElement(name);
    if (element < 0) where.Fail(fmt::format("\"{}\" is no controller button or axis", name));
    return element;
}

std::optional<int> Modifier(const DataTable& entry, std::string_view key) {
    if (!entry.Has(key)) return std::nullopt;
    return ElementNamed(entry[key], entry.Get<std::string>(key));
}

} // namespace

Binding::Binding(const DataTable& entry)
    : padWhile_(Modifier(entry, "pad_while")), padUnless_(Modifier(entry, "pad_unless")) {
    ReadKeys(entry, "keys", 1);
    ReadKeys(entry, "negative_keys", -1);
    ReadPad(entry, "pad", 1);
    ReadPad(entry, "negative_pad", -1);
    entry.Read("wheel", wheel_);
    entry.Read("category", category);
    if (entry.Has("context"))
        context = entry["context"].OneOf<std::optional<InputContext>>(
            {{"game", InputContext::Game}, {"menu", InputContext::Menu}, {"any", std::nullopt}});
}

// Keys under "negative_keys" get the sign -1, so holding one of each side cancels out to 0.
void Binding::ReadKeys(const DataTable& entry, std::string_view key, float sign) {
    for (const std::string& name : entry.Get(key, std::vector<std::string>{})) {
        keys_.push_back({name, Input::KeyCode(name), sign});
        if (keys_.back().code < 0) entry[key].Fail(fmt::format("\"{}\" is no key", name));
    }
}

void Binding::ReadPad(const DataTable& entry, std::string_view key, float sign) {
    for (const std::string& name : entry.Get(key, std::vector<std::string>{})) {
        // Splits the element from its ending: "leftx-" becomes "leftx" and "-", "leftstick:hold"
        // becomes "leftstick" and ":hold". Without an ending the whole name is the element and the
        // suffix is empty.
        const std::size_t end = std::min(name.find_first_of("+-:"), name.size());
        const std::string suffix = name.substr(end);
        // `direction` picks the half of the axis that counts; `sign` says which way that push
        // moves the action.
        PadSource source{name, ElementNamed(entry[key], name.substr(0, end)), suffix == "-" ? -1.0f : 1.0f, sign};
        if (suffix == ":tap") source.timing = PadSource::Timing::Tap;
        else if (suffix == ":hold") source.timing = PadSource::Timing::Hold;
        else if (suffix.size() > 1) entry[key].Fail(fmt::format("\"{}\" has an unknown ending", name));
        pad_.push_back(source);
    }
}

float Binding::PadSource::Read() {
    const float push = InverseLerp(kDeadZone, 1, Input::PadValue(element) * direction);
    // The count before this tick is kept, because the release that completes a tap also sets the
    // counter back to 0.
    const int ticksBefore = std::exchange(ticksHeld, push > 0 ? ticksHeld + 1 : 0);
    switch (timing) {
    // Known only at the release: a press of 1 to 39 ticks reads 1 for that single tick.
    case Timing::Tap: return push == 0 && ticksBefore > 0 && ticksBefore < kHoldTicks ? 1 : 0;
    // Reads 1 from the 40th tick until the release.
    case Timing::Hold: return ticksHeld >= kHoldTicks ? 1 : 0;
    case Timing::Plain: break;
    }
    return push;
}

float Binding::Read() {
    float value = wheel_ ? Input::Wheel() : 0;
    for (const Key& key : keys_)
        if (Input::KeyHeld(key.code)) value += key.sign;

    const bool padCounts =
        (!padWhile_ || Input::PadValue(*padWhile_) > 0) && (!padUnless_ || Input::PadValue(*padUnless_) == 0);
    for (PadSource& source : pad_) {
        // Read even while the modifiers rule the controller out; otherwise the tick counts would
        // stand still and a later tap or hold would be timed wrongly.
        const float push = source.Read();
        if (padCounts) value += push * source.sign;
    }
    return Clamp(value, -1, 1);
}

std::string Binding::Caption(InputDevice device) const {
    if (device == InputDevice::Touch) return {};
    if (device != InputDevice::Controller) return keys_.empty() ? "" : CaptionOf(keys_.front().name);
    return pad_.empty() ? "" : (padWhile_ ? "R3 " : "") + CaptionOf(pad_.front().name);
}

} // namespace bw
