#include "content/screens/hud/driving_sets.h"

#include "game/hud/driving/machine_indicators.h"
#include "game/hud/driving/machine_steering_switch.h"

// The mobile crane drives with its boom down; at work it stands on its outriggers, slews, luffs, telescopes and
// winds its hook.
namespace bw::screens {

using namespace theme;

namespace {

/// The outriggers, front and rear, out and in: above the right cross, beside the work acts.
void Outriggers(Object& work) {
    Object& legs = work.Child("Outriggers");
    Cover(legs);
    struct Leg {
        const char* name;
        const char* action;
        const char* pictogram;
        const char* binding;
        bool positive;
        Vec2 cell;
    };
    // The rear group takes its values the other way round.
    for (const Leg& leg : {Leg{"FrontOut", "LegsFrontX", "legs-front-out", "Extra1", true, {0, 1}},
                           Leg{"FrontIn", "LegsFrontX", "legs-front-in", "Extra2", false, {0, 0}},
                           Leg{"RearOut", "LegsFrontY", "legs-rear-out", "Extra3", false, {1, 1}},
                           Leg{"RearIn", "LegsFrontY", "legs-rear-in", "Extra4", true, {1, 0}}}) {
        ButtonEvents& button = HoldButton({legs, leg.name}, leg.action, leg.pictogram,
                                          {.binding = leg.binding, .positive = leg.positive, .side = kCrossButtonSide});
        constexpr float kCell = kCrossButtonSide + kS;
        constexpr float kRight = kL + kDrivingButtonSide + kM; ///< Left of the work acts.
        constexpr float kBottom = kL + 3 * kCrossButtonSide + 2 * kS + kM;
        WidgetRect& rect = *button.Get<WidgetRect>();
        rect.Pin(anchor::kBottomRight, {-(kRight + (1 - leg.cell.x) * kCell), kBottom + leg.cell.y * kCell},
                 rect.sizeDelta());
    }
}

void HookButton(Object& work) {
    ButtonEvents& release = TapButton({work, "ReleaseHook"}, "DetachTheHook", "hook-release", "Act");
    PlaceWorkAct(release, 1);
    // The pictogram shows whether something hangs on the hook.
    auto& icon = release.object().Add<JointConnectorButton>();
    Image& face = *release.Get<UIButton>()->targetGraphic.As<Image>();
    icon.imageOn = face.object().Find("Pictogram");
    Image& empty =
        Picture({face, "Empty"}, Sprite::Pictogram("hook-empty"), icon.imageOn->Get<WidgetRect>()->sizeDelta(), kInk);
    icon.imageOff = empty.object();
    // Empty until the crane's hook is known to hold something.
    icon.imageOn->SetActive(false);
}

} // namespace

void BuildCraneControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "Crane", "Crane");
    Object& drive = set.Child("Driving");
    Cover(drive);
    DrivingControls(drive, {});

    Object& work = set.Child("Working").Hidden();
    Cover(work);
    Cross(work, "Boom", anchor::kBottomLeft,
          {{"SlewLeft", "ChasisRotation", "slew-left", "MainLeft", false, {0, 1}},
           {"SlewRight", "ChasisRotation", "slew-right", "MainRight", true, {2, 1}},
           {"LuffUp", "ArmXRotation", "boom-up", "MainUp", true, {1, 2}},
           {"LuffDown", "ArmXRotation", "boom-down", "MainDown", false, {1, 0}}});
    Cross(work, "Hook", anchor::kBottomRight,
          {{"Retract", "ArmExtention", "telescope-in", "SecondLeft", false, {0, 1}},
           {"Extend", "ArmExtention", "telescope-out", "SecondRight", true, {2, 1}},
           {"HookUp", "CraneHookMovement", "hook-up", "SecondUp", true, {1, 2}},
           {"HookDown", "CraneHookMovement", "hook-down", "SecondDown", false, {1, 0}}});
    Outriggers(work);
    HookButton(work);
    MachineSteeringSwitch& modes = ModeSwitch(set, "Crane", drive, work);
    // Its button only asks to leave work: the legs must come in first, and the crane itself says when it can drive.
    modes.items.front().button = nullptr;
}

void BuildStaticCraneControls(UISteerings& steerings) {
    // The tower crane never drives: it slews, runs its trolley out and in, and winds its hook.
    Object& set = ControlSet(steerings, "StaticCrane", "StaticCrane");
    Cross(set, "Jib", anchor::kBottomLeft,
          {{"SlewLeft", "ChasisRotation", "slew-left", "MainLeft", false, {0, 1}},
           {"SlewRight", "ChasisRotation", "slew-right", "MainRight", true, {2, 1}},
           {"TrolleyOut", "ArmExtention", "telescope-out", "MainUp", true, {1, 2}},
           {"TrolleyIn", "ArmExtention", "telescope-in", "MainDown", false, {1, 0}}});
    Cross(set, "Hook", anchor::kBottomRight,
          {{"HookUp", "CraneHookMovement", "hook-up", "SecondUp", true, {1, 2}},
           {"HookDown", "CraneHookMovement", "hook-down", "SecondDown", false, {1, 0}}});
    HookButton(set);
}

} // namespace bw::screens
