#include "content/screens/hud/driving_sets.h"

// The concrete pump drives to the site, then turns its tower and unfolds its booms, and pours from the mixer that
// feeds it.
namespace bw::screens {

void BuildPumpControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "CementPomp", "CementPomp");
    Object& drive = set.Child("Driving");
    Cover(drive);
    DrivingControls(drive, {});

    Object& work = set.Child("Working").Hidden();
    Cover(work);
    Cross(work, "Tower", anchor::kBottomLeft,
          {{"TurnLeft", "TowerRotation", "slew-left", "MainLeft", false, {0, 1}},
           {"TurnRight", "TowerRotation", "slew-right", "MainRight", true, {2, 1}},
           {"FirstBoomUp", "Boom2Move", "boom-up", "MainUp", true, {1, 2}},
           {"FirstBoomDown", "Boom2Move", "boom-down", "MainDown", false, {1, 0}}});
    Cross(work, "Booms", anchor::kBottomRight,
          {{"TipIn", "Boom5Move", "pump-tip-in", "SecondLeft", false, {0, 1}},
           {"TipOut", "Boom5Move", "pump-tip-out", "SecondRight", true, {2, 1}},
           {"MiddleUp", "Boom3and4Move", "pump-boom-up", "SecondUp", true, {1, 2}},
           {"MiddleDown", "Boom3and4Move", "pump-boom-down", "SecondDown", false, {1, 0}}});
    PlaceWorkAct(PourButton({work, "Pour"}), 1);
    ModeSwitch(set, "CementPomp", drive, work);
}

} // namespace bw::screens
