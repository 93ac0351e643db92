#pragma once

#include "engine/scene/component.h"

namespace bw {

class Collider;
class VehicleController;
class WheelCollider;

/// Moves a wheel to another layer while it is inside a site's working zone, so that the wheel rolls over what the
/// machine works on there.
class WheelLayerManager : public Component {
public:
    std::string workWheelLayerStr = "WorkingWheels"; ///< The layer's name.

    Ref<VehicleController> controller;
    Layer defaultWheelLayer;
    Layer workWheelLayer;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ChangeLayer(Layer layer);
    int IndexOf(const Ref<Collider>& collider) const;

    Ref<WheelCollider> wheelCol;
    Ref<Collider> sc;             ///< A sphere or box beside the wheel, which moves with it.
    int index1 = -1, index2 = -1; ///< Their places in the controller's table of colliders.
};

} // namespace bw
