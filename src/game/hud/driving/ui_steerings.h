#pragma once

#include "engine/scene/component.h"

namespace bw {

class QlEventString;
class Vehicle;

/// One control set of the HUD, and the category under which vehicles ask for it.
struct UIVehicleSteeringsDict {
    std::string id;
    Ref<Object> container;
};

/// Shows the control set that the driven vehicle names on "VehicleUiCategory", and hides the others.
class UISteerings : public Component {
public:
    std::vector<UIVehicleSteeringsDict> steerings;
    Ref<QlEventString> vehicleUiCategoryInstance; ///< The event listened to while enabled.

    /// A category that no entry has, such as a trailer's "null", leaves every set hidden.
    void ChangeSteering(const std::string& category);

private:
    void OnEnable() override;
    void OnStart() override;
    /// A newly driven vehicle names its set as it starts, a moment later; one that names none shows none.
    void VehicleChanged(Vehicle& /*vehicle*/) { ChangeSteering({}); }
};

} // namespace bw
