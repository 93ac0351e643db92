#include "content/screens/hud/driving_sets.h"

namespace bw::screens {

void BuildDumperControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "VehicleDumper", "Dumper");
    DrivingControls(set, {});
    // The body tips while a button is held, and stays where it is let go.
    ActButton(HoldButton({set, "TipUp"}, "Tipper", "bed-tip", {.binding = "SecondUp"}), 1);
    ActButton(HoldButton({set, "TipDown"}, "Tipper", "bed-lower", {.binding = "SecondDown", .positive = false}), 0);
}

} // namespace bw::screens
