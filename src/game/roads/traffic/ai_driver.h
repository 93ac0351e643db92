#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace bw {

class Rigidbody;
class WheelCarController;
struct NavigationPoint;

/// What both kinds of traffic driver share: a car, the lane point that it heads for, and a place to start again from.
class AiDriver : public Component {
public:
    Ref<NavigationPoint> point;      ///< Where the car is heading.
    Ref<NavigationPoint> lastPoint;  ///< Where it came from; none until it has reached a point.
    Vec3 pos;                        ///< The waypoint.
    float checkpointMaxDistance = 1; ///< Metres within which a waypoint is reached.
    LayerMask collisionDetectionMask;
    Vec3 frontRaycastPoint{0, 0.3f, 1.6f};
    Vec3 leftRaycastPoint{-1.2f, 0.3f, 0.8f};
    Vec3 rightRaycastPoint{1.2f, 0.3f, 0.8f};

    Vec3 startingPosition;
    Quat startingRotation;
    Ref<NavigationPoint> firstPoint;

    virtual void SetActive(bool activate) = 0;
    /// Starts again from the starting pose, unless something stands there.
    void ResetPosition();

    /// Whether something with one of the tags lies within `reach` of a place, or of the way from there `reach` ahead.
    static bool IsAnyAhead(Vec3 position, Vec3 forward, float reach, std::initializer_list<std::string_view> tags);
    /// Whether the player or another car is within 2 m of a place or of the 2 m before it.
    static bool IsPlaceTaken(Vec3 position, Vec3 forward);

protected:
    /// False when the object has no car to drive.
    bool FindCar();
    /// Puts the car on its wheels in the simulation, or takes it out.
    void SetSimulated(bool simulated);
    void StartFromRest();
    Ref<NavigationPoint> PointAhead() const;
    /// How far to the right of the car a place lies: the sine of its bearing, or 0 where the car stands.
    float SteerTowards(Vec3 place) const;
    /// Metres to what a level ray meets; `angle` is in degrees to the left.
    std::optional<float> CastRay(Vec3 localOrigin, float angle, float length) const;
    /// Full throttle below that many metres a second, and locked wheels from there on.
    void DriveAt(float steering, float wantedSpeed);
    void SwitchOffAndPool();

    Ref<WheelCarController> m_Car;
    Ref<Rigidbody> _rigidbody;
};

} // namespace bw
