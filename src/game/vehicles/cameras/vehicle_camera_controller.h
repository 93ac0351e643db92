#pragma once

#include "engine/scene/component.h"
#include "game/vehicles/cameras/camera_orbit_settings.h"

namespace bw {

class Camera;
class CameraPoint;
class Vehicle;

/// The main camera's rig. It cycles through the driver's view, the follow view and the vehicle's camera points, and
/// keeps out of walls and the ground.
class VehicleCameraController : public Component {
public:
    enum class Mode { Fixed, SmoothFollow, MouseOrbit, CameraPoint };

    CameraOrbitSettings orbitSettings; ///< Its distance lasts across views and vehicles.
    CameraSmoothFollowSettings smoothFollowSettings;
    LayerMask collisionMask;
    float minCollisinDistance = 3; ///< Metres within which the view rises over an obstacle.
    float rotationSpeed = 3;       ///< How fast the orbit closes in on its angles, per second.
    float rotateSpeed = 100;       ///< Degrees for each pixel-second of a drag on a `CameraMove`.
    int invertPitch = 1;
    std::string changeCameraKey = "ChangeCamera"; ///< The mapped action that cycles the views.

    Mode mode = Mode::SmoothFollow;
    Ref<Transform> target;
    Ref<Transform> targetFixedPosition; ///< The driver's eyes.
    Ref<CameraPoint> currentCameraPoint;
    Ref<Vehicle> currentVehicle;
    Ref<Camera> thisCam;
    bool lockCameraChange = false;

    void ChangeVehicle(Vehicle& v);
    /// To the next view of the cycle.
    void ChangeCamera();
    /// To the driver's view.
    void SetDefaultCamera();
    /// Leaves the view for the driver's if it is a locked point, and says whether it was.
    bool IsCameraPointLocked();
    /// Shows a thing without the HUD, or goes back to the view before.
    void OrbitOnObject(bool on, Ref<Transform> t);
    void ChangeTarget(Ref<Transform> t);
    /// Forgets how the player has turned the view.
    void OnChange();
    void ResetCamera();
    int CurrentPointIndex() const { return currentPointIndex; }

private:
    struct Obstacle {
        Ref<Collider> collider;
        float distance = 0;
    };

    void OnEnable() override;
    void OnLateFrame() override;

    Ref<Transform> DriverAnchor() const;
    Ref<Transform> FollowAnchor() const;
    bool EnterPointFrom(int index);
    void EnterDriversView();
    void ShowDriver(bool fromInside);

    void ViewFromCab();
    void ViewFromPoint(CameraPoint& point);
    void Orbit(Ref<Transform> pivot);
    void TurnHead(const CameraPoint& point);
    bool ReadGestures();
    void FollowTravelDirection();
    void OnTouchMoved(Vec2 pixels);
    Routine Glide();

    Vec3 AvoidObstacles(Vec3 wanted);
    void TurnFromSideObstacles(Vec3 position, Vec3 pivot);
    bool Obstructs(Collider& collider) const;

    Ref<Transform> currentCameraTarget; ///< The pivot of the view.
    RefList<Collider> targetColliders;
    int currentPointIndex = 0;
    bool switchingCam = true;
    Mode m_prevMode = Mode::SmoothFollow;
    float m_orbitX = 0, m_orbitY = 0; ///< The player's yaw and pitch, in degrees.
    float m_smoothTargetAngle = 0;    ///< 0 behind the vehicle, ±180 in front of it.
    Vec3 m_smoothLastPos;
    float startFollowTimer = 0; ///< Seconds of steady travel.
    bool goingForward = false, goingBack = false;
    float temp_m_orbitX = 0; ///< The last step of a drag, which glides on.
    Ref<Transform> previousTarget;
    Mode prevMode = Mode::SmoothFollow;
};

} // namespace bw
