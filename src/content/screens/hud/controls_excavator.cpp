#include "content/screens/hud/driving_sets.h"

#include "game/hud/driving/hud_buttons.h"
#include "game/hud/driving/steering_layouts.h"
#include "game/hud/driving/ui_excavator_toggle.h"
#include "game/session/game_settings.h"

// The excavator drives on its tracks, and works its arm in the layout that the player chose. Its keys follow the pairs
// of the bindings file: A, D slew and W, S lift the boom; Left, Right work the bucket and Up, Down the arm.
namespace bw::screens {

using namespace theme;

namespace {

constexpr float kMargin = kL;

/// Every motion a button: the two pairs of the keys.
void ButtonLayout(Object& layout) {
    Cross(layout, "Main", anchor::kBottomLeft,
          {{"SlewLeft", "Rotation", "slew-left", "MainLeft", false, {0, 1}},
           {"SlewRight", "Rotation", "slew-right", "MainRight", true, {2, 1}},
           {"BoomUp", "BigArm", "boom-up", "MainUp", false, {1, 2}},
           {"BoomDown", "BigArm", "boom-down", "MainDown", true, {1, 0}}});
    Cross(layout, "Second", anchor::kBottomRight,
          {{"BucketCurl", "Bucket", "bucket-curl", "SecondLeft", false, {0, 1}},
           {"BucketDump", "Bucket", "bucket-dump", "SecondRight", true, {2, 1}},
           {"ArmOut", "SmallArm", "arm-out", "SecondUp", true, {1, 2}},
           {"ArmIn", "SmallArm", "arm-in", "SecondDown", false, {1, 0}}});
}

/// The boom rises on a negative value, so pushing up lifts it as the button does. The bucket curls on a negative
/// value, which is the stick pushed to the left.
Drive StickAxis(const std::string& action, std::string positive, std::string negative) {
    const bool inverted = action == "BigArm";
    return {std::move(positive), std::move(negative), inverted ? -1.0f : 1.0f};
}

/// Two sticks, each slewing or working the bucket from side to side; which of boom and arm goes on which stick's
/// up and down is what the standards differ in.
void StickLayout(Object& layout, const char* leftY, const char* rightY) {
    JoystickEvents& left =
        Stick({layout, "LeftStick"}, "Rotation", leftY, StickAxis("Rotation", "MainRight", "MainLeft"),
              StickAxis(leftY, "MainUp", "MainDown"));
    JoystickEvents& right =
        Stick({layout, "RightStick"}, "Bucket", rightY, StickAxis("Bucket", "SecondRight", "SecondLeft"),
              StickAxis(rightY, "SecondUp", "SecondDown"));
    for (auto [stick, corner, inward] :
         {std::tuple{&left, anchor::kBottomLeft, 1.0f}, std::tuple{&right, anchor::kBottomRight, -1.0f}}) {
        WidgetRect& rect = *stick->Get<WidgetRect>();
        rect.Pin(corner, {inward * kMargin, kMargin}, rect.sizeDelta());
    }
}

void ArmLayouts(Object& work) {
    Object& layouts = work.Child("Arm");
    Cover(layouts);
    auto& chooser = layouts.Add<ExcavatorSteeringType>();
    using Layout = GameSettings::ExcavatorSteering;
    const auto layout = [&](const char* name, Layout type) -> Object& {
        Object& made = layouts.Child(name);
        Cover(made);
        chooser.steeringTypes.push_back({made, int(type)});
        return made;
    };
    ButtonLayout(layout("Default", Layout::DEFAULT));
    StickLayout(layout("ISO", Layout::ISO), "SmallArm", "BigArm");
    StickLayout(layout("SAE", Layout::SAE), "BigArm", "SmallArm");
}

/// Changing the tool, and letting go of what hangs on the bucket. The machine finds both by their paths, and shows
/// one at a time.
void ToolButtons(Object& work) {
    WidgetRect& tool = Box({work, "ReleaseToolButton"}).SetSize({kDrivingButtonSide, kDrivingButtonSide});
    PlaceWorkAct(tool, 1);
    UIToggle& toggle = RoundToggle({tool, "Button"}, "tool-change");
    Shortcut(toggle, "SecondAct");
    toggle.object().Add<ExcavatorToggle>();
    auto& sends = toggle.object().Add<UIExcavatorToggle>();
    sends.toggle = toggle;
    sends.eventName = "DisconnectTool";
    // The player's presses only: the machine sets the toggle itself when a tool comes or goes.
    toggle.onClick.Add(&sends, &UIExcavatorToggle::ToggleChanged);

    WidgetRect& hook = Box({work, "ReleaseHookButton"}).SetSize({kDrivingButtonSide, kDrivingButtonSide});
    PlaceWorkAct(hook, 1);
    TapButton({hook, "Button"}, "DisconnectCargo", "hook-release", "Act");
    hook.object().SetActive(false);
}

} // namespace

void BuildExcavatorControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "VehicleExcavator", "Excavator");
    Object& drive = set.Child("Driving");
    Cover(drive);
    DrivingControls(drive, {.gear = false, .forward = "tracks-forward", .back = "tracks-back"});
    Object& work = set.Child("Working").Hidden();
    Cover(work);
    ArmLayouts(work);
    ToolButtons(work);
    ModeSwitch(set, "Excavator", drive, work);
}

} // namespace bw::screens
