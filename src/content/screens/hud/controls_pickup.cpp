#include "content/screens/hud/driving_sets.h"

namespace bw::screens {

void BuildPickupControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "Pickup", "Pickup");
    DrivingControls(set, {});
    // Opens the bed, or straps down what lies on it and closes it.
    ActButton(TapButton({set, "Bed"}, "TrailerRampOpenCloses", "bed-tip", "Act"), 0);
}

} // namespace bw::screens
