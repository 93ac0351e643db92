#pragma once

#include "engine/scene/component.h"
#include "game/vehicles/cameras/camera_orbit_settings.h"

namespace bw {

class Camera;
class CameraPoint;
class MouseOrbitTouchDetector;
class Vehicle;

/// The main camera's rig while the player drives. The camera button cycles the driver's view, the follow view and the
/// vehicle's camera points, and every moving view keeps out of walls and never sinks below the town's floor.
class VehicleCameraController : public Component {
public:
    enum class Mode { Fixed, SmoothFollow, MouseOrbit, CameraPoint };

    static constexpr float kFloorHeight = 56; ///< Metres: a little above the town's roads.

    CameraOrbitSettings orbitSettings; ///< Its distance lasts across views and vehicles.
    CameraSmoothFollowSettings smoothFollowSettings;
    LayerMask collisionMask;
    float minCollisinDistance = 3; ///< Metres within which the view rises over an obstacle.
    float rotationSpeed = 3;       ///< How fast the orbit closes in on its angles, per second.
    float rotateSpeed = 100;       ///< Degrees for each pixel-second of a drag on a `CameraMove`.
    int invertPitch = 1;
    std::string changeCameraKey = "Camera"; ///< The mapped action that cycles the views.

    Mode mode = Mode::SmoothFollow;
    Ref<Transform> target;              ///< What the follow and orbit views look at.
    Ref<Transform> targetFixedPosition; ///< The driver's eyes.
    Ref<CameraPoint> currentCameraPoint;
    Ref<Vehicle> currentVehicle;
    Ref<Camera> thisCam;
    bool lockCameraChange = false; ///< A thing is on show.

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
    /// The view is from the driver's seat, so the outside is heard through the cab.
    bool InCab() const;
    /// The player's yaw and pitch, in degrees.
    Vec2 OrbitAngles() const { return {m_orbitX, m_orbitY}; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    // The cycle of views.
    Ref<Transform> DriverAnchor() const;
    Ref<Transform> FollowAnchor() const;
    static bool Offered(const CameraPoint& point);
    Ref<CameraPoint> PointAt(int index) const;
    void NextPoint();
    void BackToDriversView();
    void LeaveDriversView();
    void PlaceBehindTarget();

    // The views.
    void ViewFromCab();
    void ViewFromPoint(CameraPoint& point);
    Vec3 PointPosition(const CameraPoint& point) const;
    void TurnLikePoint(const CameraPoint& point);
    /// Without `headOnly`, round the pivot; with it, the head turns within the point's limits.
    void Orbit(Ref<Transform> pivot, const CameraPoint* headOnly = nullptr);
    void ReadGestures(const MouseOrbitTouchDetector& surface);
    void FollowTravelDirection();
    void ResetFollow();

    // The drag surface.
    void OnTouchMoved(Vec2 pixels);
    void OnTouchEnded();
    Routine Glide();

    // Obstacles.
    Vec3 AvoidObstacles(Vec3 wanted);
    void TurnFromSideObstacles(Vec3 position, Vec3 pivot);
    std::optional<float> NearestObstacle(Vec3 from, Vec3 direction, float length) const;
    bool Obstructs(const Collider& collider) const;
    float NearClip() const;

    Ref<Transform> currentCameraTarget; ///< The pivot of the view, from which obstacles are looked for.
    RefList<Collider> targetColliders;  ///< The target's own, which never obstruct.
    int currentPointIndex = 0;
    bool switchingCam = true; ///< The next frame presets the pitch of the new view.
    bool mIsOrbitInitialized = false;
    Mode m_prevMode = Mode::SmoothFollow;
    float m_orbitX = 0, m_orbitY = 0;
    float m_orbitDistance = 0;
    float m_smoothTargetAngle = 0; ///< 0 behind the vehicle, ±180 in front of it.
    Vec3 m_smoothLastPos;
    float startFollowTimer = 0; ///< Seconds of steady travel in one direction.
    bool goingForward = false, goingBack = false;
    Quat orbitRotation;
    float temp_m_orbitX = 0, temp_m_orbitY = 0; ///< The last step of a drag, which glides on.
    Ref<Transform> previousTarget;
    Mode prevMode = Mode::SmoothFollow;
    bool heardInCab_ = false; ///< As the mixer was last told.
};

} // namespace bw
