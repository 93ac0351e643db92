#pragma once

#include "engine/scene/component.h"

namespace bw {

class CameraPoint;
class Vehicle;

/// A machine in a canned animation. The clip's events hand the camera over to the show and back.
class StaticVehicleAniamationModel : public Component {
public:
    Ref<Vehicle> vehicle;
    Ref<CameraPoint> cameraPoint;

    /// Sets the machine aside and lets the camera circle the show.
    void StartAnimation();
    void EndAnimation();
};

} // namespace bw
