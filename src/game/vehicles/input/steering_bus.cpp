/*
 * Turns two opposite bindings into one signed value, and passes steering values on as a named
 * event unless the action has no name.
 */
#include "game/vehicles/input/steering_bus.h"

#include "engine/input/input_map.h"
#include "game/session/events/named_events.h"

namespace bw {

void SendSteering(const std::string& action, float value) {
    if (!action.empty()) Named::SteeringEvent.Run(action, value);
}

bool KeyAxis::Read(const std::string& positiveBinding, const std::string& negativeBinding) {
    const float positive = InputMap::Axis(positiveBinding), negative = InputMap::Axis(negativeBinding);
    // Only a fresh press changes the order, and two in the same read favour the negative key. With
    // both at 1, pressing negative last gives -1; letting it go gives 1 again.
    if (positive > 0 && !positiveWasHeld_) positiveIsLater_ = true;
    if (negative > 0 && !negativeWasHeld_) positiveIsLater_ = false;
    positiveWasHeld_ = positive > 0;
    negativeWasHeld_ = negative > 0;

    const bool negativeWins = negative > 0 && (positive == 0 || !positiveIsLater_);
    const float value = negativeWins ? -negative : positive;
    return std::exchange(value_, value) != value;
}

bool KeyAxis::Release() { return std::exchange(*this, {}).value_ != 0; }

} // namespace bw
