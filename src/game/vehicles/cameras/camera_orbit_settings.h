#pragma once

namespace bw {

/// How a camera circles a thing: the driven vehicle, or a model on show.
struct CameraOrbitSettings {
    float distance = 10;        ///< Metres.
    float horizontalSpeed = 5;  ///< Degrees for each pixel-second of a swipe.
    float verticalSpeed = 2.5f; ///< The same.
    float distanceSpeed = 10;   ///< Metres for each pixel-second of a pinch.
    float minVerticalAngle = -20;
    float maxVerticalAngle = 80;
    float minDistance = 5;
    float maxDistance = 50;
    float orbitDamping = 4; ///< Only the model viewers smooth with these two.
    float distanceDamping = 4;

    CameraOrbitSettings Clone() const { return *this; }
};

/// Where the follow view begins after a change of vehicle.
struct CameraSmoothFollowSettings {
    float distance = 10;          ///< Metres behind the target.
    float height = 5;             ///< Metres above it.
    float viewHeightRatio = 0.5f; ///< The share of `height` above the target at which it looks.
    bool followVelocity = true;   ///< The view turns round with the direction of travel.
};

} // namespace bw
