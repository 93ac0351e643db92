#include "driver/soak/random_hands.h"

#include "engine/core/time.h"
#include "engine/input/synthetic_input.h"
#include "engine/platform/screen.h"

namespace bw::driver {
namespace {

// Every key that the bindings name, and a few that they leave alone.
constexpr std::string_view kKeys[] = {
    "1",  "2",    "3",      "4",      "5",          "6",         "7",        "8",        "A",         "B",
    "C",  "D",    "E",      "G",      "I",          "J",         "K",        "L",        "M",         "N",
    "O",  "Q",    "R",      "S",      "U",          "W",         "X",        "Z",        "Backspace", "Down",
    "Up", "Left", "Right",  "Escape", "Tab",        "Space",     "Return",   "PageDown", "PageUp",    "Keypad Enter",
    "F1", "F5",   "Delete", "Home",   "Left Shift", "Left Ctrl", "Left Alt", "P",        "0",         "9",
};
constexpr std::string_view kButtons[] = {"a",
                                         "b",
                                         "x",
                                         "y",
                                         "back",
                                         "guide",
                                         "start",
                                         "leftstick",
                                         "rightstick",
                                         "leftshoulder",
                                         "rightshoulder",
                                         "dpup",
                                         "dpdown",
                                         "dpleft",
                                         "dpright"};
constexpr std::string_view kAxes[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
constexpr std::string_view kTexts[] = {"a",  "Kranwerk", "0", "  ", "Ünïcødé 名前", "very long name of a company here",
                                       "-1", "%s{}\\n"};

/// Controls that leave the town, which a player seldom taps: tapped as often as the rest, they would keep the soak on
/// the menus.
constexpr std::string_view kLeaving[] = {"/Menu", "/SaveAndExit"};
constexpr float kLeavingChance = 0.05f;

bool Leaves(const VisibleWidget& widget) {
    return std::ranges::any_of(kLeaving, [&](std::string_view end) { return widget.path.ends_with(end); });
}

constexpr int kFirstFinger = 20, kFingers = 5; ///< Above the ids of the fingers that `Hands` puts down.
constexpr int kLeastTicks = 2;

} // namespace

RandomHands::RandomHands(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

RandomHands::~RandomHands() { LetGo(); }

void RandomHands::Act() {
    // Weights: mostly what a curious player does, tapping what is shown and holding keys.
    using Deed = void (RandomHands::*)();
    static constexpr std::pair<float, Deed> kDeeds[] = {
        {30, &RandomHands::TapControl}, {8, &RandomHands::TapAnywhere}, {10, &RandomHands::PutFingerDown},
        {20, &RandomHands::HoldKey},    {12, &RandomHands::PressKey},   {14, &RandomHands::WorkPad},
        {2, &RandomHands::TypeText},    {1, &RandomHands::SwitchHands}, {1, &RandomHands::Tilt},
    };
    float total = 0;
    for (const auto& [weight, deed] : kDeeds) total += weight;
    float roll = Uniform(0, total);
    for (const auto& [weight, deed] : kDeeds) {
        if ((roll -= weight) > 0) continue;
        try {
            (this->*deed)();
        } catch (const CommandError&) {
            // A deed that cannot be done where the game stands, such as a control that has just been covered.
        }
        break;
    }
    const int pause = kLeastTicks + (Chance(0.2f) ? Below(180) : Below(20));
    for (int tick = 0; tick < pause; ++tick) {
        MoveAndLift();
        driver_.Tick();
    }
}

void RandomHands::LetGo() {
    for (const HeldFinger& finger : std::exchange(fingers_, {})) SyntheticInput::FingerUp(finger.id, finger.at);
    keys_.clear();
    driver_.hands.ReleaseAll();
}

Vec2 RandomHands::AnyPixel() {
    const Vec2 size = Screen::size();
    return {Uniform(0, size.x), Uniform(0, size.y)};
}

void RandomHands::TapControl() {
    std::vector<VisibleWidget> usable;
    for (VisibleWidget& widget : Widgets::ListVisible())
        if (widget.control && widget.enabled && widget.tapPoint) usable.push_back(std::move(widget));
    if (!Chance(kLeavingChance)) std::erase_if(usable, Leaves);
    if (usable.empty()) return TapAnywhere();
    const Ref<Object> control = Pick(usable).object;
    driver_.hands.Tap(*control);
    // As an impatient player does: a button that starts something slow is tapped again before it has answered.
    if (control && Chance(0.15f)) driver_.hands.Tap(*control);
}

void RandomHands::TapAnywhere() {
    const Vec2 at = AnyPixel();
    SyntheticInput::FingerDown(kFirstFinger + kFingers, at);
    driver_.Tick(1 + Below(6));
    SyntheticInput::FingerUp(kFirstFinger + kFingers, at);
}

void RandomHands::PutFingerDown() {
    if (Count(fingers_) >= kFingers) return;
    int id = kFirstFinger;
    while (std::ranges::any_of(fingers_, [id](const HeldFinger& finger) { return finger.id == id; })) ++id;
    const Vec2 at = AnyPixel();
    SyntheticInput::FingerDown(id, at);
    fingers_.push_back({id, at, Time::PreciseReal() + Uniform(0.05f, 4)});
}

void RandomHands::HoldKey() {
    const std::string_view name = Pick(kKeys);
    driver_.hands.Key(name, true);
    // Now and then long enough to drive or slew as far as a machine goes.
    const float seconds = Chance(0.2f) ? Uniform(3, 40) : Uniform(0.05f, 3);
    keys_.push_back({std::string(name), Time::PreciseReal() + seconds});
}

void RandomHands::PressKey() { driver_.hands.Press(Pick(kKeys)); }

void RandomHands::WorkPad() {
    if (Chance(0.01f)) return SyntheticInput::UnplugPad();
    if (Chance(0.5f)) return driver_.hands.PressPad(Pick(kButtons));
    // An axis stays where it is pushed, as a resting thumb leaves it, until it is pushed again.
    const float value = Chance(0.3f) ? 0 : Uniform(-1, 1);
    driver_.hands.Pad(Pick(kAxes), value);
}

void RandomHands::TypeText() { SyntheticInput::Type(Pick(kTexts)); }

void RandomHands::SwitchHands() {
    keys_.clear();
    driver_.hands.Use(driver_.hands.way() == Hands::Way::Keys ? Hands::Way::Fingers : Hands::Way::Keys);
}

void RandomHands::Tilt() {
    if (Chance(0.1f)) return SyntheticInput::LoseFocus();
    SyntheticInput::Tilt({Uniform(-1.5f, 1.5f), Uniform(-1.5f, 1.5f), Uniform(-1.5f, 1.5f)});
}

void RandomHands::MoveAndLift() {
    const double now = Time::PreciseReal();
    const Vec2 size = Screen::size();
    std::erase_if(fingers_, [&](HeldFinger& finger) {
        if (now >= finger.until) {
            SyntheticInput::FingerUp(finger.id, finger.at);
            return true;
        }
        if (Chance(0.5f)) {
            finger.at = {Clamp(finger.at.x + Uniform(-12, 12), 0, size.x),
                         Clamp(finger.at.y + Uniform(-12, 12), 0, size.y)};
            SyntheticInput::FingerMove(finger.id, finger.at);
        }
        return false;
    });
    std::erase_if(keys_, [&](const HeldKey& key) {
        if (now < key.until) return false;
        try {
            driver_.hands.Key(key.name, false);
        } catch (const CommandError&) {
            // Its finger was lifted already.
        }
        return true;
    });
}

} // namespace bw::driver
