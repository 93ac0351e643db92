// The views of the driving camera: the cab, the orbit round a target, and the camera points.
#include "engine/render/camera.h"
#include "game/vehicles/cameras/camera_move.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/input/mouse_orbit_touch_detector.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kSteadySpeed = 1;               ///< m/s along the vehicle at which it counts as travelling.
constexpr float kTurnAfter = 2, kTurnUntil = 3; ///< Seconds of steady travel within which the view turns round.
constexpr float kFrontAngle = 180;              ///< Degrees: the view from in front of the vehicle.
constexpr float kQuickLerp = 5;                 ///< How much faster a camera point closes in when near.
constexpr int kGlideSteps = 30;                 ///< Physics steps over which a released drag runs out.

} // namespace

void VehicleCameraController::ViewFromCab() {
    targetFixedPosition = DriverAnchor();
    // Without a driver anchor the view falls back to `target`; with neither, the camera keeps its
    // last pose.
    const Ref<Transform> anchor = targetFixedPosition ? targetFixedPosition : target;
    if (!anchor) return;
    transform().SetPose(anchor->pose());
    const Ref<CameraPoint> point = anchor->object().Get<CameraPoint>();
    // The pose set above is the base for this call. A static point passes its limits along, so
    // only the camera's rotation changes and it stays at the anchor; any other orbiting point lets
    // `Orbit` move the camera out to its distance.
    if (point && point->orbit) Orbit(anchor, point->isStatic ? point.get() : nullptr);
}

void VehicleCameraController::Orbit(Ref<Transform> pivot, const CameraPoint* headOnly) {
    if (!pivot) return;
    currentCameraTarget = pivot;
    // Runs once for as long as the flag stays set, so later calls keep the angle and turn that the
    // player already has.
    if (!mIsOrbitInitialized) {
        m_orbitDistance = orbitSettings.distance;
        m_orbitX = 0;
        m_smoothTargetAngle = 0;
        mIsOrbitInitialized = true;
    }
    const Ref<MouseOrbitTouchDetector> surface = MouseOrbitTouchDetector::GetInstance();
    // With no surface the camera isn't placed at all: after `ViewFromCab` it stays at the anchor's
    // pose.
    if (!surface) return;
    // The order matters: gestures may push the distance and the angles out of range, the clamp
    // then settles the distance before it is copied, and the travel check may zero `m_orbitX`
    // before either branch below uses it.
    ReadGestures(*surface);
    orbitSettings.distance = Clamp(orbitSettings.distance, orbitSettings.minDistance, orbitSettings.maxDistance);
    m_orbitDistance = orbitSettings.distance;
    FollowTravelDirection();

    if (headOnly) {
        m_orbitX = Clamp(m_orbitX, headOnly->minFixedRotationAngles.x, headOnly->maxFixedRotationAngles.x);
        m_orbitY = Clamp(m_orbitY, headOnly->minFixedRotationAngles.y, headOnly->maxFixedRotationAngles.y);
        // The angles are relative to the pivot, so the head turns with the vehicle. Returning here
        // leaves the position alone and skips the obstacle test.
        transform().SetRotation(pivot->rotation() * Quat::Euler(m_orbitY, m_orbitX, 0));
        return;
    }
    m_orbitY = Clamp(m_orbitY, orbitSettings.minVerticalAngle, orbitSettings.maxVerticalAngle);
    const float vehicleYaw = currentVehicle ? currentVehicle->transform().euler().y : 0;
    // The yaw adds up the vehicle's heading, the half turn for reversing and the player's drag:
    // heading 90, turn 180 and drag -20 give 250 degrees.
    const Quat wanted = Quat::Euler(m_orbitY, vehicleYaw + m_smoothTargetAngle + m_orbitX, 0);
    // Starts from the camera's present rotation, so only a share of the gap closes each frame:
    // `rotationSpeed` 5 at 0.02 s covers a tenth. The position below uses this eased rotation,
    // which makes the camera swing round the target instead of jumping.
    orbitRotation = Lerp(transform().rotation(), wanted, rotationSpeed * Time::Delta());
    const Vec3 at = pivot->position();
    // The offset points straight back along the eased rotation, so a distance of 8 starts 8 behind
    // the target. Aiming has to come afterwards, because the obstacle test may have put the camera
    // elsewhere.
    transform().SetPosition(AvoidObstacles(at + orbitRotation * Vec3{0, 0, -m_orbitDistance}));
    transform().LookAt(at);
}

void VehicleCameraController::ReadGestures(const MouseOrbitTouchDetector& surface) {
    if (!surface.IsTouched()) return;
    const float dt = Time::Delta();
    // A pinch changes the setting and not `m_orbitDistance`, which `Orbit` overwrites from the
    // setting every time.
    if (surface.IsPinched()) orbitSettings.distance += surface.PinchValue * orbitSettings.distanceSpeed * dt;
    m_orbitX += surface.SwipeValue.x * orbitSettings.horizontalSpeed * dt;
    m_orbitY -= surface.SwipeValue.y * orbitSettings.verticalSpeed * dt;
}

void VehicleCameraController::FollowTravelDirection() {
    if (!smoothFollowSettings.followVelocity) {
        m_smoothTargetAngle = 0;
        return;
    }
    // With time stopped there is no speed to read; the next real frame measures from the same place.
    const float dt = Time::Delta();
    if (!currentVehicle || dt <= 0) return;
    const Transform& body = currentVehicle->transform();
    // Speed comes from the change in position since the last measured frame. Dropping the height
    // and projecting onto the forward axis leaves out falls and sideways slides: 10 m/s straight
    // sideways counts as 0.
    Vec3 velocity = (body.position() - m_smoothLastPos) / dt;
    velocity.y = 0;
    const float speed = Dot(velocity, body.forward());
    // Stored before the returns below, so that the next measurement spans one step even when the
    // vehicle is too slow to turn the view.
    m_smoothLastPos = body.position();

    const bool forward = speed > kSteadySpeed, back = speed < -kSteadySpeed;
    if (!forward && !back) {
        // One frame within 1 m/s of standstill starts the count again, so the two seconds must be
        // unbroken.
        startFollowTimer = 0;
        return;
    }
    startFollowTimer += dt;
    // The timer runs on past the window, so after three seconds of steady travel nothing turns
    // until a slow frame resets it.
    if (startFollowTimer < kTurnAfter || startFollowTimer > kTurnUntil) return;
    // The two flags let each turn happen once per change of direction. Without them every frame of
    // the window would zero `m_orbitX` and undo a drag the player makes meanwhile.
    if (forward && !goingForward) {
        m_smoothTargetAngle = 0;
        m_orbitX = 0;
        goingForward = true;
        goingBack = false;
    } else if (back && !goingBack) {
        m_smoothTargetAngle = m_smoothTargetAngle < 0 ? -kFrontAngle : kFrontAngle;
        m_orbitX = 0;
        goingBack = true;
        goingForward = false;
    }
}

void VehicleCameraController::ViewFromPoint(CameraPoint& point) {
    if (point.orbit) {
        Orbit(point.transform());
        return;
    }
    currentCameraTarget = point.transform();
    targetFixedPosition = DriverAnchor();
    // The position comes before the rotation, since `TurnLikePoint` may aim at the point from
    // wherever the camera now stands.
    transform().SetPosition(AvoidObstacles(PointPosition(point)));
    TurnLikePoint(point);
    // Only for the angles that it may change: the camera stays where the point put it.
    (void)AvoidObstacles(transform().position());
}

Vec3 VehicleCameraController::PointPosition(const CameraPoint& point) const {
    const Vec3 camera = transform().position();
    // A fixed point returns the camera's own position, so the caller's obstacle test still runs on
    // it.
    if (!point.isMovable) return camera;
    const Transform& at = point.transform();
    const Vec3 wanted =
        at.position() + (point.cameraInLocalSpace ? at.rotation() * point.cameraOffset : point.cameraOffset);
    if (!point.lerpPosition) return wanted;
    // A strength of zero or less is replaced by the frame time, which closes the gap at a rate
    // that depends little on the frame rate.
    const float strength = point.lerpStrengts > 0 ? point.lerpStrengts : Time::Delta();
    // A negative limit means that the camera counts as near at any distance.
    const bool near = point.maxLerpDistance < 0 || Distance(camera, wanted) < point.maxLerpDistance;
    // With strength 0.1 a near camera covers half the gap in a frame and a far one a tenth. The
    // clamp stops an overshoot: strength 0.3 when near gives 1.5, cut to 1, which lands on the
    // wanted position.
    return camera + (wanted - camera) * Clamp01((near ? kQuickLerp : 1) * strength);
}

void VehicleCameraController::TurnLikePoint(const CameraPoint& point) {
    const Transform& at = point.transform();
    // In local space the rotation is taken at once, with looking at the point ahead of copying its
    // rotation. In world space a followed rotation is eased in further down.
    if (point.cameraInLocalSpace) {
        if (point.cameraLookAtPoint) transform().LookAt(at.position());
        else if (point.followRotation) transform().SetRotation(at.rotation());
        else transform().SetEuler(point.fixedRotation);
        return;
    }
    if (!point.followRotation) {
        transform().SetEuler(point.fixedRotation);
        return;
    }
    // The frame time itself is the share, so a 0.02 s frame closes 2% of the gap; the clamp
    // matters for frames longer than a second.
    const float t = Clamp01(Time::Delta());
    const Vec3 from = transform().euler(), to = at.euler();
    // Angles wrap at 360, so a plain blend halfway from 350 to 10 would give 180 and face the
    // opposite way.
    transform().SetEuler({LerpAngle(from.x, to.x, t), LerpAngle(from.y, to.y, t), LerpAngle(from.z, to.z, t)});
}

// The drag surface.

void VehicleCameraController::OnTouchMoved(Vec2 pixels) {
    const float step = Time::Delta() * rotateSpeed * float(invertPitch);
    // The step stays in the field after the move, because `Glide` starts from the last one.
    temp_m_orbitX = pixels.x * step;
    temp_m_orbitY = pixels.y * step;
    m_orbitX += temp_m_orbitX;
}

void VehicleCameraController::OnTouchEnded() {
    // Ends a glide that is still running; two at once would both add to `m_orbitX`.
    StopRoutine("Glide");
    StartRoutine("Glide", Glide());
}

Routine VehicleCameraController::Glide() {
    temp_m_orbitX /= 2;
    temp_m_orbitY /= 2;
    for (int i = 0; i < kGlideSteps; ++i) {
        // The added amount shrinks in a straight line from the halved step to a thirtieth of it. A
        // last drag step of 2 degrees is halved to 1, and the 30 additions come to 15.5 degrees.
        m_orbitX += temp_m_orbitX * (1 - float(i) / kGlideSteps);
        co_await PhysicsStep();
    }
}

} // namespace bw
