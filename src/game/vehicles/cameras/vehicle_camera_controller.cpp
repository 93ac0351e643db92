/*
 * Decides which view the driving camera takes and keeps it up to date late in each frame.
 * `ChangeVehicle` has to come first, as it supplies the vehicle, the target and the colliders that
 * the rest relies on. From then on `mode` and `currentPointIndex` hold the place in the cycle,
 * which `ChangeCamera` moves on. `OnLateFrame` reads the button, reacts to a changed mode, tells
 * the mixer about the cab and only then places the camera, so a new view shows in the same frame.
 */
#include "game/vehicles/cameras/vehicle_camera_controller.h"

#include "engine/input/input_map.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/services/audio/audio_manager.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/cameras/camera_move.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/input/mouse_orbit_touch_detector.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

using Figure = Vehicle::ZorvikState;

constexpr float kFollowStartPitch = 30; ///< Degrees from above at which the follow view begins.

bool HasFigure(const Vehicle& v) { return v.zorvik || v.zorvikInside; }

void SetFigure(Vehicle& v, Figure state) {
    if (HasFigure(v)) v.SetZorvikState(state);
}

} // namespace

void VehicleCameraController::OnEnable() {
    thisCam = Get<Camera>();
    m_smoothTargetAngle = 0;
    ResetFollow();
    ListenWhileEnabled(CameraMove::OnTouchMoved, this, &VehicleCameraController::OnTouchMoved);
    ListenWhileEnabled(CameraMove::OnTouchEnded, this, &VehicleCameraController::OnTouchEnded);
}

void VehicleCameraController::OnDisable() {
    // The menus and the next scene are heard as they are, not through a cab.
    if (heardInCab_) AudioManager::ExitVehicle();
    // Cleared so that the first frame after enabling tells the mixer again if the view is still
    // from the cab.
    heardInCab_ = false;
}

// Switching vehicles and targets.

void VehicleCameraController::ChangeVehicle(Vehicle& v) {
    ChangeTarget(v.transform());
    m_orbitX = m_orbitY = m_smoothTargetAngle = 0;
    ResetFollow();

    // Set before `DriverAnchor` and `PointAt` are called below, because both read it.
    currentVehicle = v;
    // Each machine is framed by its own orbit: a crane from farther off than a pickup.
    if (v.vehicleObject) orbitSettings = v.vehicleObject->orbitSettings;
    switchingCam = true; // The follow view begins from above, as after the camera button.
    targetFixedPosition = DriverAnchor();
    transform().SetPosition(targetFixedPosition->position());

    mode = Mode::SmoothFollow;
    // The follow view comes just before the points, so the next press shows point 0 without
    // raising the index.
    currentPointIndex = 0;
    currentCameraPoint = PointAt(0);
    PlaceBehindTarget();
}

void VehicleCameraController::PlaceBehindTarget() {
    if (!target) return;
    const CameraSmoothFollowSettings& follow = smoothFollowSettings;
    const Vec3 at = target->position();
    // With a distance of 10, a height of 5 and a ratio of 0.5, the camera stands 10 m behind and 5
    // m above the target and looks at a spot 2.5 m above it.
    transform().SetPosition(at - target->forward() * follow.distance + kUp * follow.height);
    transform().LookAt(at + kUp * follow.height * follow.viewHeightRatio);
    mIsOrbitInitialized = false;
    FollowTravelDirection();
    // `AvoidObstacles` looks outwards from this pivot, so it must be the new target before the
    // call; the old one would test the wrong line.
    currentCameraTarget = target;
    transform().SetPosition(AvoidObstacles(transform().position()));
}

// Null leaves the old target and its colliders in place. For a part of a vehicle the search climbs
// to the vehicle, so that its whole body counts as the target's own and not as an obstacle.
void VehicleCameraController::ChangeTarget(Ref<Transform> t) {
    if (!t) return;
    Object* owner = &t->object();
    const Ref<Vehicle> vehicle = owner->GetInParents<Vehicle>(Inactive::Include);
    if (vehicle) owner = &vehicle->object();
    const Ref<Transform> anchor = vehicle ? vehicle->cameraPositionOverride : nullptr;
    // An active override on the vehicle wins over the transform asked for.
    target = anchor && anchor->object().activeInHierarchy() ? anchor : t;
    targetColliders = owner->GetAllInChildren<Collider>(Inactive::Include);
    ResetFollow();
}

Ref<Transform> VehicleCameraController::DriverAnchor() const {
    if (!currentVehicle) return nullptr;
    return currentVehicle->driverCam ? currentVehicle->driverCam->transform() : currentVehicle->transform();
}

// Needs a current vehicle; `ChangeCamera` has checked for one before it gets here.
Ref<Transform> VehicleCameraController::FollowAnchor() const {
    const Ref<Transform> anchor = currentVehicle->cameraPositionOverride;
    return anchor && anchor->object().activeInHierarchy() ? anchor : currentVehicle->transform();
}

// The cycle of views.

bool VehicleCameraController::Offered(const CameraPoint& point) {
    return !point.isLocked && point.object().activeInHierarchy();
}

Ref<CameraPoint> VehicleCameraController::PointAt(int index) const {
    if (!currentVehicle || !HasIndex(currentVehicle->cameraPoints, index)) return nullptr;
    return currentVehicle->cameraPoints[std::size_t(index)];
}

// May call itself to pass over points. Each nested call in point mode raises the index, so it ends
// at an offered point or, past the last, in the driver's view. With point 0 locked and point 1
// free, a press in the follow view lands on point 1, and the next press on the driver's view.
void VehicleCameraController::ChangeCamera() {
    if (lockCameraChange || !currentVehicle) return;
    switchingCam = true;
    if (mode == Mode::CameraPoint) NextPoint();
    else LeaveDriversView();

    if (mode == Mode::CameraPoint) {
        // A point that cannot be offered is passed over, and past the last one the cycle lands on the driver's view.
        if (const Ref<CameraPoint> point = PointAt(currentPointIndex)) {
            if (!Offered(*point)) {
                ChangeCamera();
            } else {
                currentCameraPoint = point;
                SetFigure(*currentVehicle, Figure::Outside);
            }
        }
        // A vehicle without points gets here with none chosen; the nested call steps past the end,
        // so the button leads from the follow view straight to the driver's.
        if (mode == Mode::CameraPoint && !currentCameraPoint) ChangeCamera();
    }
    m_orbitX = m_orbitY = 0;
    orbitRotation = {};
}

void VehicleCameraController::NextPoint() {
    ++currentPointIndex;
    if (!HasIndex(currentVehicle->cameraPoints, currentPointIndex)) {
        BackToDriversView();
        return;
    }
    const Ref<CameraPoint> point = PointAt(currentPointIndex);
    if (point && Offered(*point)) {
        currentCameraPoint = point;
        // Set directly and not through `ChangeTarget`, so `targetColliders` still holds the
        // vehicle's own.
        target = point->transform();
        if (point->isDriverView) SetFigure(*currentVehicle, Figure::Outside);
    } else {
        ChangeCamera();
        if (currentCameraPoint && currentCameraPoint->isDriverView) SetFigure(*currentVehicle, Figure::Disabled);
    }
}

void VehicleCameraController::BackToDriversView() {
    currentPointIndex = 0;
    mode = Mode::Fixed;
    // Read before `target` changes, so the camera starts with the rotation of the view it leaves.
    transform().SetRotation(target ? target->rotation() : Quat{});
    target = DriverAnchor();
    m_orbitX = m_orbitY = m_smoothTargetAngle = 0;
    ResetFollow();
    SetFigure(*currentVehicle, Figure::Inside);
}

void VehicleCameraController::LeaveDriversView() {
    target = FollowAnchor();
    // From the driver's view to the follow view, and from there to the points, at the index that
    // was put back to 0 when the cycle last began.
    mode = mode == Mode::Fixed ? Mode::SmoothFollow : Mode::CameraPoint;
    SetFigure(*currentVehicle, Figure::Outside);
}

void VehicleCameraController::SetDefaultCamera() {
    if (lockCameraChange) return;
    currentPointIndex = 0;
    mode = Mode::Fixed;
    if (currentVehicle) SetFigure(*currentVehicle, Figure::Inside);
}

bool VehicleCameraController::InCab() const {
    if (mode == Mode::Fixed) return true;
    return mode == Mode::CameraPoint && currentCameraPoint && currentCameraPoint->isDriverView;
}

bool VehicleCameraController::IsCameraPointLocked() {
    if (mode != Mode::CameraPoint || !currentCameraPoint || !currentCameraPoint->isLocked) return false;
    SetDefaultCamera();
    return true;
}

void VehicleCameraController::OrbitOnObject(bool on, Ref<Transform> t) {
    lockCameraChange = on;
    // `previousTarget` doubles as the sign that there is a view to go back to. Turning it on
    // without a thing only locks the button, and turning it off with nothing remembered only
    // unlocks it.
    if (on && t) {
        previousTarget = target;
        prevMode = mode;
        target = t;
        mode = Mode::MouseOrbit;
        Named::ShowHUD.Run(false);
    } else if (!on && previousTarget) {
        target = previousTarget;
        mode = prevMode;
        Named::ShowHUD.Run(true);
        previousTarget = nullptr;
    }
}

void VehicleCameraController::OnChange() {
    m_orbitX = m_orbitY = 0;
    ResetCamera();
}

void VehicleCameraController::ResetCamera() {
    m_smoothTargetAngle = 0;
    ResetFollow();
}

// Takes the target's present position as the last one, so that a switch to a distant target does
// not count as a leap. Without a target nothing changes.
void VehicleCameraController::ResetFollow() {
    if (!target) return;
    m_smoothLastPos = target->position();
    m_smoothTargetAngle = 0;
}

// Every frame.

void VehicleCameraController::OnLateFrame() {
    if (InputMap::Pressed(changeCameraKey)) ChangeCamera();
    // Catches changes of mode made elsewhere too: `SetDefaultCamera` and `OrbitOnObject` set it
    // without resetting the follow state.
    if (mode != m_prevMode) {
        m_smoothTargetAngle = 0;
        ResetFollow();
    }
    m_prevMode = mode;
    // The mixer hears only of a change: going from the follow view to an outside point sends
    // nothing.
    if (InCab() != heardInCab_) {
        heardInCab_ = !heardInCab_;
        heardInCab_ ? AudioManager::EnterVehicle() : AudioManager::ExitVehicle();
    }

    switch (mode) {
    case Mode::Fixed: ViewFromCab(); break;
    case Mode::SmoothFollow:
        // Returns before `switchingCam` is cleared, so the starting pitch waits until the drag
        // surface exists.
        if (!MouseOrbitTouchDetector::GetInstance()) return;
        // Preset in a single frame; after that the pitch is the player's to turn. The driver's
        // view leaves the flag alone.
        if (switchingCam) m_orbitY = kFollowStartPitch;
        switchingCam = false;
        Orbit(target);
        break;
    case Mode::MouseOrbit:
        if (switchingCam) m_orbitY = 0;
        switchingCam = false;
        Orbit(target);
        break;
    case Mode::CameraPoint:
        if (switchingCam) m_orbitY = 0;
        switchingCam = false;
        if (currentCameraPoint) ViewFromPoint(*currentCameraPoint);
        else ViewFromCab();
        break;
    }
}

} // namespace bw
