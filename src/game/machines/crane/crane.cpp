// The crane's life and modes: what it takes from its template, how it answers the player's actions, and how it goes
// from the road to work and back.
#include "game/machines/crane/crane.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/decal.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/crane/cranes_arm.h"
#include "game/machines/crane/pull_object.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/loose/joint_connector.h"
#include "game/scenery/collision_directions.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"

namespace bw {
namespace {

constexpr std::string_view kPrepare = "Prepare";
constexpr float kStationaryHookDepenetration = 0.2f; ///< Metres a second.

Ref<VehicleCameraController> CameraRig() {
    const Ref<GameController> session = GameController::Instance();
    return session ? session->cameraController : nullptr;
}

void RecheckCameraLock() {
    if (const Ref<VehicleCameraController> rig = CameraRig()) rig->IsCameraPointLocked();
}

} // namespace

// The rest pose is recorded here, before `ResetJoints` below writes it back. With the order
// reversed, the zero rope length and slew that `StartPose` begins with would be put on the joints
// and then recorded as home.
void Crane::OnCreate() {
    _rigidbody = GetInParents<Rigidbody>(Inactive::Include);
    SetUp();
    if (craneHookJoint) start.ropeLength = craneHookJoint->linearLimit();
    if (armJoint) start.armTarget = armJoint->targetRotation();
    if (towerJoint) start.slew = towerJoint->targetPosition();
    if (towerRigidbody) start.tower = {towerRigidbody->transform().localPosition(), towerRigidbody->transform().localRotation()};
    if (hooksRigidbody) start.hook = hooksRigidbody->transform().localPosition();
    if (boom) start.boom = boom->localRotation();
    if (isStationary) isWorking = true;
    ResetJoints();
    PlacePads(false);
    if (connector && !isStationary) connector->interactive = false;
    if (isStationary && hooksRigidbody) hooksRigidbody->maxDepenetrationVelocity = kStationaryHookDepenetration;
}

void Crane::OnStart() {
    ConnectingVehicle::OnStart();
    ResetJoints();
}

// Zero when there is no rope joint.
float Crane::RopeLength() const { return craneHookJoint ? craneHookJoint->linearLimit() : 0; }

void Crane::ReceiveInput(const std::string& name, float value) {
    if (isPaused) return;
    // Input that comes during a pause is dropped, so the control fields keep the values they had
    // before it.
    if (name == "ChasisRotation") chasisRot = -value;
    else if (name == "ArmXRotation") armXRot = value;
    else if (name == "ArmExtention") armZMov = value;
    else if (name == "CraneHookMovement") hookMov = -value;
    else if (name == "DetachTheHook") {
        if (connector) connector->DisconnectAll();
    } else if (name == "LegsFrontX") SteerLegs(0, value);
    else if (name == "LegsFrontY") SteerLegs(1, -value); // The second group's action runs the other way.
    else if (name == "ChangeMode") {
        // Zero asks for nothing, and neither does a request for the mode it is in: 1 gets through
        // only while `isWorking` is false, -1 only while it is true.
        if (value == 0 || (value > 0 && isWorking) || (value < 0 && !isWorking)) return;
        RequestMode(value > 0);
    }
}

// The flag holds the requested mode while the load is let go and the preparation is called, then
// goes back to true in either case. A second request to drive therefore still passes the test in
// `ReceiveInput` and starts the folding afresh.
void Crane::RequestMode(bool work) {
    if (!isStationary && input) input->stopInput = true;
    if (animator) animator->SetBool(kPrepare, true);
    isWorking = work;
    if (connector) connector->DisconnectAll();
    if (work) PrepareToWork();
    else PrepareToDrive();
    // Until its outriggers are in again it goes on working: the joints go home, and the player retracts the legs.
    isWorking = true;
}

void Crane::StartVehicle() {
    // A stationary crane has no road mode: it is put to work at once, with no control set
    // announced and no joints reset.
    if (isStationary) {
        isWorking = true;
        return;
    }
    AnnounceControlSet(vehicleUiCategory);
    // Only a crane that is not at work is put in its rest pose; one left with its boom out is
    // taken over as it stands.
    if (!isWorking) StartRoutine("ResetJointsAtEndOfFrame", ResetJointsAtEndOfFrame());
}

Routine Crane::ResetJointsAtEndOfFrame() {
    EndOfFrame frame;
    co_await frame;
    ResetJoints();
}

void Crane::StopVehicle() {
    ConnectingVehicle::StopVehicle();
    // A key let go while it stands unattended never arrives: nothing goes on moving by itself when it is back.
    chasisRot = armXRot = armZMov = hookMov = 0;
    for (int group = 0; group < Count(animationsList); ++group) SteerLegs(group, 0);
}

// Any state but `Active` folds the crane.
void Crane::ModeChanged(VehicleState mod) {
    if (mod == VehicleState::Active) PrepareToWork();
    else PrepareToDrive();
}

void Crane::PrepareToWork() {
    PlacePads(true);
    isWorking = true;
    if (proj) proj->object().SetActive(true);
    if (pullObj) pullObj->Detach();
    if (controller) controller->ChangeMask(true);
    RecheckCameraLock();
    QLNotifications2::Instance().SendNotification(NotificationTypes::CRANE_TO_WORKING_MODE);
    // Unfolding and folding run under one routine name. Stopping the one under way first keeps the
    // two from moving the same joints in opposite directions.
    StopRoutine("ResetCraneState");
    StartRoutine("ResetCraneState", ResetCraneState(true));
}

// Returns true at once, while the joints are still on their way home in `ResetCraneState`. The
// load is let go before the hook is pulled in.
bool Crane::PrepareToDrive() {
    driverCam = drivingCam;
    // The carrier stays on its stand until the outriggers come in (`SteerLegs`): freed while its joints went home, it
    // would be turned by a slew that something held back, and levered over.
    if (connector) connector->DisconnectAll();
    if (pullObj) {
        pullObj->Pull();
        if (!isStationary && connector) connector->interactive = false;
    }
    if (controller) controller->ChangeMask(false);
    LockWorkCameras(true);
    // Comes after the work cameras are locked, so that the rig checks the new state.
    RecheckCameraLock();
    QLNotifications2::Instance().SendNotification(NotificationTypes::CRANE_TO_MOVING_MODE);
    StopRoutine("ResetCraneState");
    StartRoutine("ResetCraneState", ResetCraneState(false));
    return true;
}

// A body that stands fast is kinematic and off `bodiesToStop`; a free one is on it. Freed during a
// pause, it is only listed here and not made dynamic yet.
void Crane::StandFast(bool fast) {
    if (!_rigidbody) return;
    if (fast) {
        RemoveFirst(bodiesToStop, _rigidbody);
        _rigidbody->SetKinematic(true);
    } else {
        AddUnique(bodiesToStop, _rigidbody);
        if (!isPaused) _rigidbody->SetKinematic(false);
    }
}

// Leaves a stationary crane's connector as it is.
void Crane::AcceptLoads(bool accept) {
    if (!isStationary && connector) connector->interactive = accept;
}

void Crane::UseWorkCameras(bool work) {
    driverCam = work ? workingCam : drivingCam;
    LockWorkCameras(!work);
    RecheckCameraLock();
}

void Crane::StowHook() {
    // Nothing to do for a hook that is stowed already or is being wound in.
    if (!pullObj || pullObj->isConencted || pullObj->isRunning) return;
    AcceptLoads(false);
    pullObj->Pull();
}

void Crane::Raise() {
    if (isStationary) return;
    StandFast(isWorking);
}

void Crane::ChangeSteeringToDriveMode() {
    // Goes through `ReceiveInput`, so it changes no mode during a pause or when the crane is
    // already set to drive. The steering event below goes out for a truck either way.
    ReceiveInput("ChangeMode", -1);
    if (!isStationary) EventsManager::ChangeSteeringType("Crane", "Drive");
}

// Refuses a load unless the crane is working. The ground mark is off while a load hangs and comes
// back in `ResolveDisconnection`.
bool Crane::SetUpConnection(Ref<DragableObject> draObj) {
    if (!isWorking) return false;
    if (proj) proj->SetEnabled(false);
    return ConnectingVehicle::SetUpConnection(draObj);
}

void Crane::ResolveDisconnection(Ref<DragableObject> draObj) {
    if (proj) proj->SetEnabled(true);
    ConnectingVehicle::ResolveDisconnection(draObj);
}

void Crane::OnPauseRigidbodies() {
    // Frozen half-way in, the hook would hang where the spring had it; it goes on being wound.
    if (!pullObj || !pullObj->isRunning) return;
    if (hooksRigidbody) hooksRigidbody->SetKinematic(false);
    if (pullObj->otherRigidbody) pullObj->otherRigidbody->SetKinematic(false);
}

void Crane::OnUnpauseRigidbodies() {
    if (pullObj) {
        // A hook that is stowed and no longer winding stays kinematic; one that hangs free or is
        // still being wound goes back to the physics.
        const bool held = pullObj->isConencted && !pullObj->isRunning;
        if (hooksRigidbody) hooksRigidbody->SetKinematic(held);
        if (pullObj->otherRigidbody) pullObj->otherRigidbody->SetKinematic(held);
    }
    if (!isWorking) ResetJoints();
}

void Crane::SetZorvikState(ZorvikState newStatus) {
    // The current camera tells which of the two figures is meant, so `driverCam` has to be
    // switched before this is called for the new seat.
    const bool fromDriversSeat = driverCam == drivingCam;
    const auto show = [](const Ref<Object>& figure, bool shown) {
        if (figure) figure->SetActive(shown);
    };
    switch (newStatus) {
    case ZorvikState::Inside:
        if (fromDriversSeat) show(zorvik, false);
        else show(zorvikCrane, false);
        ShowDriversView(fromDriversSeat);
        break;
    case ZorvikState::Outside:
    case ZorvikState::Disabled:
        show(fromDriversSeat ? zorvik : zorvikCrane, newStatus == ZorvikState::Outside);
        ShowDriversView(false);
        break;
    default: return;
    }
}

void Crane::UpdateHookResetPosition() {
    if (hooksRigidbody) start.hook = hooksRigidbody->transform().localPosition();
}

// Puts the joints home in one go, where `ResetCraneState` takes time. Targets and transforms are
// set together, or a joint would drive its part back to the old target; the angle tallies are
// zeroed to match. Telescope sections are followed through `previous` for as long as
// `ResetPosition` returns true.
void Crane::ResetJoints() {
    PlacePads(false);
    if (hooksRigidbody) hooksRigidbody->transform().SetLocalPosition(start.hook);
    if (armJoint) {
        armJoint->SetTargetRotation(start.armTarget);
        armJoint->transform().SetLocalRotation(start.boom);
    } else if (boom) {
        boom->SetLocalRotation(start.boom);
    }
    if (towerRigidbody) towerRigidbody->transform().SetLocalPosition(start.tower.position);
    currentArmAngle = currentTowerRotation = 0;
    if (craneHookJoint) craneHookJoint->SetLinearLimit(start.ropeLength);
    while (currentArm && currentArm->ResetPosition()) currentArm = currentArm->previous;
    if (towerJoint) towerJoint->SetTargetPosition(start.slew);
    if (towerRigidbody) towerRigidbody->transform().SetLocalRotation(start.tower.rotation);
    if (connector) connector->DisconnectAll();
    // `OnCreate` and `OnStart` both come through here, so an earlier run is stopped before the
    // next begins.
    StopRoutine("ResetLegs");
    StartRoutine("ResetLegs", ResetLegs(0));
}

void Crane::MoveToPosition(Ref<Transform> t) {
    const Ref<DragableObject> load = connector ? connector->curDragableProduct : nullptr;
    // Taken before the base class moves the crane. With the crane at x = 10 and its load at 13, a
    // move to 50 puts the load at 53. The offset is not turned with the crane.
    const Vec3 offset = load ? load->transform().position() - transform().position() : kZero;
    ConnectingVehicle::MoveToPosition(t);
    if (load && load->_rigidbody) {
        Rigidbody& body = *load->_rigidbody;
        // Kinematic while it is moved, so that the physics does not act on the jump.
        body.SetKinematic(true);
        load->transform().SetPosition(transform().position() + offset);
        if (towerRigidbody) load->transform().SetRotation(towerRigidbody->transform().rotation());
        if (load->toConnect) load->toConnect->transform().SetLocalPosition(load->toconnectOrigin);
        body.SetKinematic(false);
    }
    AcceptLoads(false);
    if (pullObj) pullObj->Pull();
}

// Switches the body directly and leaves `bodiesToStop` alone, unlike `StandFast`.
void CraneAnimEvents::setKinematicOn() {
    if (crane && crane->_rigidbody) crane->_rigidbody->SetKinematic(true);
}

void CraneAnimEvents::setKinematicOff() {
    if (crane && crane->_rigidbody) crane->_rigidbody->SetKinematic(false);
}

// The hook is attached to the crane here, not to a load: this pulls it in, and `DetachTheHook`
// lets it hang.
void CraneAnimEvents::AttachTheHook() {
    if (crane && crane->pullObj) crane->pullObj->Pull();
}

void CraneAnimEvents::DetachTheHook() {
    if (crane && crane->pullObj) crane->pullObj->Detach();
}

// Names must match exactly; other messages are ignored.
void CraneAnimEvents::OnMessage(const Message& message) {
    if (message.name == "setKinematicOn") setKinematicOn();
    else if (message.name == "setKinematicOff") setKinematicOff();
    else if (message.name == "AttachTheHook") AttachTheHook();
    else if (message.name == "DetachTheHook") DetachTheHook();
}

} // namespace bw
