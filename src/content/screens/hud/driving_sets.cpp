#include "content/screens/hud/driving_sets.h"

#include "engine/scene/resources.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/hud/driving/gear_shift.h"
#include "game/hud/driving/hud_buttons.h"
#include "game/hud/driving/machine_indicators.h"
#include "game/hud/driving/machine_steering_switch.h"
#include "game/hud/driving/steering_layouts.h"
#include "game/hud/driving/ui_steerings.h"
#include "game/ui/store/ui_delivery_crane.h"
#include "game/vehicles/input/steering_bus.h"
#include "game/vehicles/input/tilt_steering.h"

namespace bw::screens {

using namespace theme;

namespace {

constexpr float kMargin = kL;
constexpr float kSide = kDrivingButtonSide;
constexpr float kStep = kSide + kM; ///< From one driving button to the next.
constexpr float kActStep = kSide + kS;
/// The height of the largest control in a work mode's bottom corner: a cross of buttons.
constexpr float kWorkCorner = 3 * kCrossButtonSide + 2 * kS;
constexpr Vec2 kLeverSize{72, 168};
constexpr float kLeverKnob = 56;
constexpr float kGeneralSide = kTouchSize;

/// Where a control's corner goes, measured from that corner of the screen.
void PinAt(const Component& control, Vec2 corner, Vec2 offset) {
    WidgetRect& rect = *control.Get<WidgetRect>();
    rect.Pin(corner, offset, rect.sizeDelta());
}

/// The steering layouts of the settings, in their order there: two buttons, a stick, and the device's tilt.
void SteeringLayouts(Object& set) {
    Object& layouts = set.Child("Steering");
    Cover(layouts);
    auto& chooser = layouts.Add<SteeringUI>();

    Object& buttons = layouts.Child("Buttons");
    Cover(buttons);
    PinAt(HoldButton({buttons, "Left"}, "SteerX", "steer-left", {.binding = "SteerLeft", .positive = false}),
          anchor::kBottomLeft, {kMargin, kMargin});
    PinAt(HoldButton({buttons, "Right"}, "SteerX", "steer-right", {.binding = "SteerRight"}), anchor::kBottomLeft,
          {kMargin + kStep, kMargin});

    Object& stick = layouts.Child("Stick");
    Cover(stick);
    JoystickEvents& wheel = Stick({stick, "Wheel"}, "SteerX", "", {"SteerRight", "SteerLeft"});
    PinAt(wheel, anchor::kBottomLeft, {kMargin, kMargin});

    // Steered by the device's lean, which it sends every frame; there is nothing to touch, only a sign of it.
    Object& tilt = layouts.Child("Tilt");
    Cover(tilt);
    tilt.Add<TiltSteering>();
    Image& sign = Picture({tilt, "Sign"}, Sprite::Pictogram("tilt"), {kSide, kSide}, kInk.WithAlpha(0.6f));
    PinAt(sign, anchor::kBottomLeft, {kMargin, kMargin});

    chooser.steeringTypes = {buttons, stick, tilt};
}

} // namespace

UISteerings& BuildSteerings(Slot slot) {
    // The machines find some of their controls by these names.
    slot.rect().Fill();
    slot.object().Add<SafeArea>();
    Object& container = slot.object().Child("SteeringCotainer");
    Cover(container);
    Object& inner = container.Child("SafeArea");
    Cover(inner);
    return inner.Add<UISteerings>();
}

Object& ControlSet(UISteerings& steerings, std::string category, std::string name) {
    Object& set = steerings.object().Child(std::move(name)).Hidden();
    Cover(set);
    steerings.steerings.push_back({std::move(category), set});
    return set;
}

GearShift& GearLever(Slot slot) {
    slot.rect().SetSize(kLeverSize);
    UIButton& button = BlankButton(slot, Look::Glass, kLeverSize.x / 2);
    Image& face = *button.targetGraphic.As<Image>();
    Icon({face, "Forward"}, "chevron-up", kIconSize, kMutedInk)
        .rect()
        .Pin(anchor::kTop, {0, -kXs}, {kIconSize, kIconSize});
    Icon({face, "Reverse"}, "chevron-down", kIconSize, kMutedInk)
        .rect()
        .Pin(anchor::kBottom, {0, kXs}, {kIconSize, kIconSize});
    // Authored in reverse, a throw below the middle: the lever flips to forward as it wakes.
    Image& knob = Picture({face, "Knob"}, Sprite::Pictogram("gear"), {kLeverKnob, kLeverKnob}, kAccent);
    knob.rect().Pin(anchor::kCenter, {0, -GearShift::kThrow / 2}, {kLeverKnob, kLeverKnob});
    Shortcut(button, "Gear", anchor::kLeft);
    auto& gear = slot.object().Add<GearShift>();
    gear.state = GearShift::GearStates::REVERS;
    gear.handle = knob.transform();
    return gear;
}

void DrivingControls(Object& set, DrivingOptions options) {
    SteeringLayouts(set);
    Object& pedals = set.Child("Pedals");
    Cover(pedals);
    PinAt(HoldButton({pedals, "Throttle"}, "SteerY", options.forward, {.binding = "Throttle"}), anchor::kBottomRight,
          {-kMargin, kMargin});
    PinAt(HoldButton({pedals, "Brake"}, "SteerY", options.back, {.binding = "Brake", .positive = false}),
          anchor::kBottomRight, {-kMargin - kStep, kMargin});
    if (options.gear) PinAt(GearLever({pedals, "Gear"}), anchor::kBottomRight, {-kMargin - 2 * kStep, kMargin});
}

void Cross(Object& parent, std::string name, Vec2 corner, std::initializer_list<Motion> motions) {
    Object& cross = parent.Child(std::move(name));
    Cover(cross);
    constexpr float kCell = kCrossButtonSide + kS;
    const bool right = corner.x > 0.5f;
    for (const Motion& m : motions) {
        ButtonEvents& button = HoldButton({cross, m.name}, m.action, m.pictogram,
                                          {.binding = m.binding, .positive = m.positive, .side = kCrossButtonSide});
        // From the right edge, the columns count leftwards.
        const float column = right ? 2 - m.cell.x : m.cell.x;
        PinAt(button, corner, {(right ? -1.0f : 1.0f) * (kMargin + column * kCell), kMargin + m.cell.y * kCell});
    }
}

void PlaceAct(const Component& control, int place) {
    PinAt(control, anchor::kBottomRight, {-kMargin, kMargin + kStep + float(place) * kActStep});
}

void PlaceSecondAct(const Component& control, int place) {
    PinAt(control, anchor::kBottomRight, {-kMargin - kStep, kMargin + kStep + float(place) * kActStep});
}

void PlaceWorkAct(const Component& control, int place) {
    PinAt(control, anchor::kBottomRight, {-kMargin, kMargin + kWorkCorner + kM + float(place) * kActStep});
}

MachineSteeringSwitch& ModeSwitch(Object& set, std::string machine, Object& drive, Object& work) {
    auto& modes = set.Add<MachineSteeringSwitch>();
    modes.vehicle = std::move(machine);
    const auto button = [](Object& in, std::string_view pictogram, float direction) -> UIButton& {
        UIButton& made = RoundButton({in, "ModeButton"}, pictogram);
        if (direction > 0) PlaceSecondAct(made, 0);
        else PlaceWorkAct(made, 0);
        Shortcut(made, "Mode", anchor::kLeft);
        // Authored, so that it stays when the switch puts its own listener on the button.
        made.onClick.authored.Add([direction] { SendSteering("ChangeMode", direction); });
        return made;
    };
    UIButton& toWork = button(drive, "mode-work", 1);
    UIButton& toDrive = button(work, "mode-drive", -1);
    modes.items = {{.button = toDrive, .container = drive, .name = "Drive"},
                   {.button = toWork, .container = work, .name = "Work"}};
    return modes;
}

UIToggle& PourButton(Slot slot) {
    UIToggle& toggle = RoundToggle(slot, "pour");
    Shortcut(toggle, "Act");
    // Each press starts or stops the pour; what the toggle shows is the mixer's.
    auto& sends = slot.object().Add<ButtonEvents>();
    sends.eventName = "Cargo";
    toggle.onClick.Add(&sends, &ButtonEvents::KeyDown);
    slot.object().Add<CementMixerDropButton>().button = toggle;
    return toggle;
}

void BuildGeneralButtons(Slot slot) {
    // To the left of the messages' button, below nothing but the sky. The next vehicle is the switcher's.
    slot.rect().Fill();
    UIButton& camera = RoundButton({slot.object(), "ChangeCamera"}, "camera", kGeneralSide);
    camera.onClick.authored.Add(&camera.object().Add<ChangeCamera>(), &ChangeCamera::Change);
    // The camera reads its key itself, so the button only shows it.
    KeyCap({camera, "KeyHint"}, "Camera").SetAnchors(anchor::kBottom, anchor::kBottom);
    PinAt(camera, anchor::kTopRight, {-kM - kGeneralSide - kS, -kM});
}

void BuildCraneDeliveryButton(Slot slot, UIDeliveryCrane& delivery) {
    // Below the camera's button; it shows only while the tower crane is driven, packed or erected.
    slot.rect().Fill();
    auto& send = slot.object().Add<SpawnStaticVehicle>();
    send.vehObj = Resources::Load<VehicleObject>(std::string(Folders::kVehicles).append("TowerCrane"));
    send.delCrane = delivery;
    UIButton& button = RoundButton({slot.object(), "SendCrane"}, "crane-send", kGeneralSide);
    PinAt(button, anchor::kTopRight, {-kM - kGeneralSide - kS, -kM - kGeneralSide - kL});
    send.isOn = Icon({button, "Packed"}, "package-variant-closed", 18, kAccent).object();
    send.isOff = Icon({button, "Erected"}, "map-marker-radius", 18, kAccent).object();
    for (const Ref<Object>& mark : {send.isOn, send.isOff}) mark->Get<WidgetRect>()->SetAnchors(anchor::kTopRight, anchor::kTopRight);
}

} // namespace bw::screens
