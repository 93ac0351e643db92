#pragma once

#include "engine/scene/component.h"

namespace bw {

class Vehicle;

/// The gear lever, on a button. It flips once as it wakes, so author it in the gear opposite to the first.
class GearShift : public Component {
public:
    enum class GearStates { FORWARD, REVERS };

    static constexpr float kThrow = 50; ///< Canvas units between the handle's two places.

    GearStates state = GearStates::REVERS;
    Ref<Transform> handle;

    void SwitchGear();

private:
    void OnCreate() override;
    void OnEnable() override;
    /// Brings the lever in line with the driven vehicle's gear, without touching the vehicle.
    void MatchVehicle();
    void DrivenChanged(Vehicle& /*vehicle*/) { MatchVehicle(); }
    void MoveHandle();
};

} // namespace bw
