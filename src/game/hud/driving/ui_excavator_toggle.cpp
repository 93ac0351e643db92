#include "game/hud/driving/ui_excavator_toggle.h"

#include "engine/widgets/controls/toggle.h"
#include "game/vehicles/input/steering_bus.h"

namespace bw {

void UIExcavatorToggle::ToggleChanged() {
    // Letting go of a load is done once, and the toggle goes with it.
    if (eventName == "DisconnectCargo" && toggle) toggle->object().SetActive(false);
    SendSteering(eventName, isPositive ? 1 : -1);
}

} // namespace bw
