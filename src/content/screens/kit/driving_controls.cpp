/*
 * Builds the round buttons, levers and sticks that drive a machine. Most pair a widget that
 * follows the finger with an events component on the same object, which holds the action's name
 * and listens to the widget. Binding names go to that component, or to Shortcut for a tap, and a
 * cap is hung on the control's edge for each one given. RoundFace draws the glass look that the
 * buttons and toggles share, while Lever and Stick draw their own.
 */
#include "content/screens/kit/driving_controls.h"

#include "engine/widgets/controls/slider.h"
#include "game/ui/widgets/button_extensions.h"
#include "game/ui/widgets/touchable.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kLeverWidth = 72;
constexpr float kLeverKnob = 64;
constexpr float kStickSide = 200;
constexpr float kStickKnob = 88;
// (200 - 88) / 2 = 56, so at full value the knob's edge just touches the rim of the well.
constexpr float kStickTravel = (kStickSide - kStickKnob) / 2; ///< Canvas units from the centre to a full value.
constexpr Color kRim = kWhite.WithAlpha(0.18f);

/// Gives a control a round glass face with a pictogram of its motion.
void RoundFace(Selectable& control, std::string_view pictogram, float side) {
    control.rect().SetSize({side, side});
    Image& face = Picture({control, "Background"}, Sprite::Disc(), {}, kGlass);
    face.rect().Fill();
    // Picture turns pointers off, but this disc is the surface that the finger has to hit.
    face.takesPointers = true;
    Picture({face, "Rim"}, Sprite::Disc(0.94f), {}, kRim).rect().Fill();
    Picture({face, "Pictogram"}, Sprite::Pictogram(pictogram), Vec2{side, side} * 0.55f, kInk);
    // RoundToggle hangs its ring on this graphic, so it must be set before RoundFace returns.
    control.targetGraphic = face;
    control.pressedTint = control.hoverTint = {2.4f, 2.4f, 2.4f, 1};
}

/// A cap at a point of the control's edge, for an entry that may be empty.
void CapAt(const Component& control, const std::string& binding, Vec2 point, std::string name = "KeyHint") {
    // Equal anchors fix the cap to a single point, so it does not stretch with the control. A
    // control with several caps gives each its own name, as Lever and Stick do.
    if (!binding.empty()) KeyCap({control, std::move(name)}, binding).SetAnchors(point, point);
}

// Listens to the press and not to the click, since a click comes only when the finger lifts and
// could not hold an action.
void Wire(ButtonEvents& events, Button& button, bool sendsRelease) {
    button.onPress.Add(&events, &ButtonEvents::KeyDown);
    if (sendsRelease) button.onRelease.Add(&events, &ButtonEvents::KeyUp);
}

} // namespace

UIButton& RoundButton(Slot slot, std::string_view pictogram, float side) {
    auto& button = slot.object().Add<UIButton>();
    RoundFace(button, pictogram, side);
    return button;
}

UIToggle& RoundToggle(Slot slot, std::string_view pictogram, float side) {
    auto& toggle = slot.object().Add<UIToggle>();
    RoundFace(toggle, pictogram, side);
    // A yellow ring while it is on.
    Image& ring = Picture({*toggle.targetGraphic, "OnRing"}, Sprite::Disc(0.88f), {}, kAccent);
    ring.rect().Fill();
    toggle.onMark = ring.object();
    return toggle;
}

// The binding is used twice and therefore not moved: as the key that the events component watches,
// and as the name on the cap.
ButtonEvents& HoldButton(Slot slot, std::string action, std::string_view pictogram, HoldOptions options) {
    UIButton& button = RoundButton(slot, pictogram, options.side);
    auto& events = slot.object().Add<ButtonEvents>();
    events.eventName = std::move(action);
    events.isPositive = options.positive;
    events.keyName = options.binding;
    Wire(events, button, true);
    CapAt(button, options.binding, anchor::kBottom);
    return events;
}

// The key arrives as a click on the button through Shortcut, so finger and key take the same path
// and keyName stays unset. Shortcut hangs the cap too, which is why CapAt is not called.
ButtonEvents& TapButton(Slot slot, std::string action, std::string_view pictogram, std::string binding) {
    UIButton& button = RoundButton(slot, pictogram, kDrivingButtonSide);
    auto& events = slot.object().Add<ButtonEvents>();
    events.eventName = std::move(action);
    // A release would fire such an action a second time, and undo what the tap did.
    button.onClick.authored.Add(&events, &ButtonEvents::KeyDown);
    if (!binding.empty()) Shortcut(button, std::move(binding));
    return events;
}

SliderEvents& Lever(Slot slot, std::string action, Drive keys, float height) {
    slot.rect().SetSize({kLeverWidth, height});
    slot.object().Add<Touchable>();
    auto& slider = slot.object().Add<Slider>();
    slider.vertical = true;
    slider.focusable = false;
    // With a negative entry, such as a brake beside a throttle, the lever runs from -1 to 1 and
    // rests in the middle. Without one it runs from 0 to 1 and rests at the bottom, and the down
    // arrow is left out too.
    slider.SetRange(keys.negative.empty() ? 0 : -1, 1);

    Image& track = Panel(Cover({slider, "Track"}), kGlass, kLeverWidth / 2);
    // The track and what lies on it are only drawn; the Touchable on the lever's own object takes
    // the finger over its whole rect.
    track.takesPointers = false;
    Picture({track, "Rim"}, Sprite::Rounded(kLeverWidth / 2, 2), {}, kRim).rect().Fill();
    Icon({track, "Up"}, "chevron-up", kIconSize, kMutedInk).rect().Pin(anchor::kTop, {0, -kXs}, {kIconSize, kIconSize});
    if (!keys.negative.empty())
        Icon({track, "Down"}, "chevron-down", kIconSize, kMutedInk)
            .rect()
            .Pin(anchor::kBottom, {0, kXs}, {kIconSize, kIconSize});
    // The knob's centre moves along the groove, which ends half a knob short of the track at both
    // ends. On a lever 200 high the groove runs from 32 to 168, so the knob of 64 reaches 0 and
    // 200 but never sticks out.
    WidgetRect& groove = Box({track, "Groove"}).Fill(Insets::Symmetric(0, kLeverKnob / 2));
    Image& knob = Picture({groove, "Knob"}, Sprite::Disc(), {kLeverKnob, kLeverKnob}, kAccent);
    slider.handle = knob.rect();
    slider.targetGraphic = knob;

    auto& events = slot.object().Add<SliderEvents>();
    events.eventName = std::move(action);
    events.keyPositive = keys.positive;
    events.keyNegative = keys.negative;
    events.negativeMultiplier = keys.multiplier;
    slider.onValueChanged.authored.Add(&events, &SliderEvents::ValueChanged);
    // Zero lies within both ranges set above, so the lever can always spring back to it.
    slot.object().Add<SliderBackToZero>().backActive = true;
    CapAt(slider, keys.positive, anchor::kTopRight, "PositiveKey");
    CapAt(slider, keys.negative, anchor::kBottomRight, "NegativeKey");
    return events;
}

// Either Drive may be left out: its names are then empty, and CapAt adds no caps for that axis.
JoystickEvents& Stick(Slot slot, std::string xAction, std::string yAction, Drive xKeys, Drive yKeys) {
    slot.rect().SetSize({kStickSide, kStickSide});
    auto& stick = slot.object().Add<Joystick>();
    stick.travel = kStickTravel;
    Image& well = Picture({stick, "Well"}, Sprite::Disc(), {}, kGlass);
    well.rect().Fill();
    // The whole well takes the finger, not just the knob.
    well.takesPointers = true;
    Picture({well, "Rim"}, Sprite::Disc(0.97f), {}, kRim).rect().Fill();
    // A stick that only steers shows only its sideways travel.
    Picture({well, "Cross"}, yAction.empty() ? Sprite::Pictogram("arrows-sideways") : Sprite::Icon("arrow-all"),
            {kStickSide * 0.8f, kStickSide * 0.8f}, kWhite.WithAlpha(0.14f));
    Image& knob = Picture({stick, "Knob"}, Sprite::Disc(), {kStickKnob, kStickKnob}, kAccent);
    stick.knob = knob.rect();
    stick.targetGraphic = knob;

    auto& events = slot.object().Add<JoystickEvents>();
    events.xAxisEvent = std::move(xAction);
    // Move yAction no earlier than this, because the choice of the cross picture above still reads
    // it.
    events.yAxisEvent = std::move(yAction);
    events.xAxisKeyPositive = xKeys.positive;
    events.xAxisKeyNegative = xKeys.negative;
    events.yAxisKeyPositive = yKeys.positive;
    events.yAxisKeyNegative = yKeys.negative;
    events.axisMultiplier = {xKeys.multiplier, yKeys.multiplier};
    stick.onValueChanged.authored.Add(&events, &JoystickEvents::ValueChanged);
    CapAt(stick, yKeys.positive, anchor::kTop, "UpKey");
    CapAt(stick, yKeys.negative, anchor::kBottom, "DownKey");
    CapAt(stick, xKeys.negative, anchor::kLeft, "LeftKey");
    CapAt(stick, xKeys.positive, anchor::kRight, "RightKey");
    return events;
}

// One name serves as the simulated input, as its destination and as the binding on the cap, so the
// action needs an entry of the same name in the bindings file for its cap. It is copied each time
// because all three uses need it.
VirtualInputButton& VirtualButton(Slot slot, std::string action, std::string_view pictogram, bool ramps) {
    auto& button = slot.object().Add<VirtualInputButton>();
    RoundFace(button, pictogram, kDrivingButtonSide);
    button.useAxis = ramps;
    button.simulatedButtonOrAxisName = action;
    button.destinationButtonOrAxisName = action;
    CapAt(button, action, anchor::kBottom);
    return button;
}

// Can be called before or after the other controls are built, since it moves itself behind those
// already there.
MouseOrbitTouchDetector& OrbitSurface(Slot slot) {
    slot.rect().Fill();
    // First among its siblings, so that every other control lies above it.
    slot.object().SetSiblingIndex(0);
    return slot.object().Add<MouseOrbitTouchDetector>();
}

} // namespace bw::screens
