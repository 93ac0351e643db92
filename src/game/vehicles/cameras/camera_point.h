#pragma once

#include "engine/scene/component.h"
#include "game/vehicles/vehicle_state.h"

namespace bw {

/// A place on a vehicle or a tool from which, or around which, the driving camera looks.
class CameraPoint : public Component {
public:
    std::vector<VehicleState> modes;
    bool isLocked = false; ///< Not offered for now.
    bool isDriverView = false;

    bool orbit = false;    ///< Circled like the follow view.
    bool isStatic = false; ///< In the driver's view, orbiting only turns the head, within these limits:
    Vec2 minFixedRotationAngles, maxFixedRotationAngles; ///< Yaw and pitch, in degrees.

    bool isMovable = false; ///< The camera moves to the point plus `cameraOffset`.
    Vec3 cameraOffset;
    bool cameraInLocalSpace = false;
    bool lerpPosition = false;
    float maxLerpDistance = 1; ///< Metres within which the camera closes in five times as fast.
    float lerpStrengts = 1;

    bool cameraLookAtPoint = false;
    bool followRotation = false;
    Vec3 fixedRotation; ///< The camera's angles when it does neither.

    Ref<Transform> followTransform; ///< The point leaves its parent for this,
    Vec3 followAxis;                ///< by this share on each axis.

private:
    void OnLateFrame() override;
};

} // namespace bw
