#include "content/screens/hud/driving_sets.h"

namespace bw::screens {

void BuildBoxTruckControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "TransportTruck", "TransportTruck");
    DrivingControls(set, {});
    // The doors move while a button is held.
    ActButton(HoldButton({set, "DoorsOpen"}, "DoorsOpen", "doors-open", {.binding = "DoorsOpen"}), 1);
    ActButton(HoldButton({set, "DoorsClose"}, "DoorsClose", "doors-close", {.binding = "DoorsClose"}), 0);
}

} // namespace bw::screens
