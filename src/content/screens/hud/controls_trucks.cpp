#include "content/screens/hud/driving_sets.h"

// The road trucks: each drives with pedals, steering and gear, and works its load with a button or two above the pedals.
namespace bw::screens {

void BuildPickupControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "Pickup", "Pickup");
    DrivingControls(set, {});
    // Opens the bed, or straps down what lies on it and closes it.
    ActButton(TapButton({set, "Bed"}, "TrailerRampOpenCloses", "bed-tip", "Act"), 0);
}

void BuildBoxTruckControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "TransportTruck", "TransportTruck");
    DrivingControls(set, {});
    // The doors move while a button is held.
    ActButton(HoldButton({set, "DoorsOpen"}, "DoorsOpen", "doors-open", {.binding = "DoorsOpen"}), 1);
    ActButton(HoldButton({set, "DoorsClose"}, "DoorsClose", "doors-close", {.binding = "DoorsClose"}), 0);
}

} // namespace bw::screens
