#include "content/screens/hud/driving_sets.h"

#include "game/hud/driving/ui_cement_distributor.h"

// The concrete mixer pours while it drives; in work mode it swings and unfolds its chute.
namespace bw::screens {

void BuildMixerControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "CementMixer", "CementMixer");
    Object& drive = set.Child("Driving");
    Cover(drive);
    DrivingControls(drive, {});
    PlaceAct(PourButton({drive, "Pour"}), 0);
    // The plant's pour switch, which shows only while the mixer stands in the plant's bay.
    Object& filling = drive.Child("CementDistributor");
    Cover(filling);
    UIToggle& fill = RoundToggle({filling, "Button"}, "plant-fill");
    PlaceAct(fill, 1);
    Shortcut(fill, "SecondAct");
    auto& distributor = filling.Add<UICementDistributor>();
    distributor.toggle = fill;
    distributor.button = fill.object();
    fill.object().SetActive(false);

    Object& work = set.Child("Working").Hidden();
    Cover(work);
    Cross(work, "Chute", anchor::kBottomRight,
          {{"SwingLeft", "ChuteRotation", "chute-left", "SecondLeft", false, {0, 1}},
           {"SwingRight", "ChuteRotation", "chute-right", "SecondRight", true, {2, 1}},
           // The chute unfolds as its control goes below 0.
           {"Unfold", "ChuteOpenClose", "chute-unfold", "SecondUp", false, {1, 2}},
           {"Fold", "ChuteOpenClose", "chute-fold", "SecondDown", true, {1, 0}}});
    PlaceWorkAct(PourButton({work, "Pour"}), 1);
    ModeSwitch(set, "CementMixer", drive, work);
}

} // namespace bw::screens
