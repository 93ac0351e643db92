#pragma once

#include "engine/scene/component.h"
#include "game/vehicles/vehicle_state.h"

namespace bw {

/// A place on a vehicle or a tool from which, or around which, the driving camera looks.
class CameraPoint : public Component {
public:
    std::vector<VehicleState> modes; ///< The vehicle's modes in which it is offered.
    bool isLocked = false;           ///< Not offered for now.
    bool isDriverView = false;       ///< A cab view: the driver figure changes with it.

    bool orbit = false;    ///< Circled like the follow view.
    bool isStatic = false; ///< In the driver's view, orbiting only turns the head, within these limits:
    Vec2 minFixedRotationAngles, maxFixedRotationAngles; ///< Yaw and pitch, in degrees.

    bool isMovable = false; ///< The camera moves to the point plus `cameraOffset`.
    Vec3 cameraOffset;
    bool cameraInLocalSpace = false; ///< The offset and the rotation are in the point's frame.
    bool lerpPosition = false;
    float maxLerpDistance = 1; ///< Metres within which the camera closes in five times as fast; negative for always.
    float lerpStrengts = 1;    ///< The share of the way covered a frame; the frame time when not positive.

    bool cameraLookAtPoint = false;
    bool followRotation = false;
    Vec3 fixedRotation; ///< The camera's angles when it does neither.

    Ref<Transform> followTransform; ///< The point leaves its parent for this,
    Vec3 followAxis;                ///< by this share on each axis.

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

} // namespace bw
