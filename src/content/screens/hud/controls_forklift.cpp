#include "content/screens/hud/driving_sets.h"

// The forks work while the forklift drives, so their buttons lie above the pedals.
namespace bw::screens {

void BuildForkliftControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "Forklift", "Forklift");
    DrivingControls(set, {});
    ActButton(HoldButton({set, "ForksUp"}, "armMovement", "forks-up", {.binding = "SecondUp"}), 1);
    ActButton(HoldButton({set, "ForksDown"}, "armMovement", "forks-down", {.binding = "SecondDown", .positive = false}),
              0);
    // The mast's angle grows as it tilts forward, towards letting go of the load.
    PlaceSecondAct(HoldButton({set, "TiltBack"}, "armRotation", "mast-back", {.binding = "SecondLeft", .positive = false}),
                   1);
    PlaceSecondAct(HoldButton({set, "TiltForward"}, "armRotation", "mast-forward", {.binding = "SecondRight"}), 0);
}

} // namespace bw::screens
