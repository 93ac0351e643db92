#pragma once

#include "engine/scene/component.h"

namespace bw {

class MeshRenderer;
class Vehicle;
class VehicleController;

/// The coarse model of a wheel, which takes the pose of the detailed one while it is seen.
class LOD1Wheel : public Component {
public:
    Ref<Transform> LOD0_Wheel;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<MeshRenderer> rend;
};

/// The model of a steered wheel, which turns towards the angle of the vehicle's steered wheels.
class VehicleWheel : public Component {
public:
    float ratio = 1; ///< Of the wheels' steering angle.
    float speed = 5; ///< The share of the way covered a second.
    Ref<VehicleController> ctrl;
    Ref<Vehicle> vehicle;

private:
    void OnFrame() override;
    float SteerAngle() const;
};

} // namespace bw
