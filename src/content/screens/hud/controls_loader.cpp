#include "content/screens/hud/driving_sets.h"

// The loader lifts and tips its bucket while it drives, so those buttons lie above the pedals.
namespace bw::screens {

void BuildLoaderControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "Loader", "Loader");
    DrivingControls(set, {});
    // The loader takes these the other way round: a positive value lifts the arms, and a negative one curls the bucket.
    ActButton(HoldButton({set, "Lift"}, "RollerShovelMovement", "loader-up", {.binding = "SecondUp"}), 1);
    ActButton(
        HoldButton({set, "Lower"}, "RollerShovelMovement", "loader-down", {.binding = "SecondDown", .positive = false}),
        0);
    PlaceSecondAct(
        HoldButton({set, "Curl"}, "RollerShovelRotation", "bucket-curl", {.binding = "SecondLeft", .positive = false}),
        1);
    PlaceSecondAct(HoldButton({set, "Dump"}, "RollerShovelRotation", "bucket-dump", {.binding = "SecondRight"}), 0);
}

} // namespace bw::screens
