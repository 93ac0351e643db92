#pragma once

#include "engine/scene/component.h"

namespace bw {

class VehicleObject;

/// Gives the company a forklift and a transport truck, if it lacks them. In the level it acts as the level wakes,
/// before the world is restored, so that they appear at the base in the same start.
class AddForkliftToProfile : public Component {
public:
    Ref<VehicleObject> forklift;
    Ref<VehicleObject> transportTruck;

private:
    void OnCreate() override;
};

} // namespace bw
