#include "content/screens/hud/driving_sets.h"

// The concrete mixer pours while it drives; in work mode it swings and unfolds its chute.
namespace bw::screens {

void BuildMixerControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "CementMixer", "CementMixer");
    Object& drive = set.Child("Driving");
    Cover(drive);
    DrivingControls(drive, {});
    PlaceAct(PourButton({drive, "Pour"}), 0);

    Object& work = set.Child("Working").Hidden();
    Cover(work);
    Cross(work, "Chute", anchor::kBottomRight,
          {{"SwingLeft", "ChuteRotation", "chute-left", "SecondLeft", false, {0, 1}},
           {"SwingRight", "ChuteRotation", "chute-right", "SecondRight", true, {2, 1}},
           {"Unfold", "ChuteOpenClose", "chute-unfold", "SecondUp", true, {1, 2}},
           {"Fold", "ChuteOpenClose", "chute-fold", "SecondDown", false, {1, 0}}});
    PlaceWorkAct(PourButton({work, "Pour"}), 1);
    ModeSwitch(set, "CementMixer", drive, work);
}

} // namespace bw::screens
