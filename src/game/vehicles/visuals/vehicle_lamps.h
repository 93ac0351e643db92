#pragma once

#include "engine/scene/component.h"

namespace bw {

class Vehicle;
class VehicleController;

/// Lights a driven vehicle's brake lamps while it brakes and its reversing lamps while it backs or is put in reverse. A
/// parked vehicle's lamps are the vehicle's own business: it puts them out when it is paused.
class VehicleLamps : public Component {
public:
    Ref<Vehicle> vehicle; ///< The vehicle above, when the template leaves it empty.

private:
    void OnCreate() override;
    void OnFrame() override;
    static bool IsBraking(const VehicleController& controller);
    static bool IsReversing(const Vehicle& vehicle, const VehicleController& controller);
};

} // namespace bw
