/*
 * Sets an excavator up, takes its named inputs, switches it between work and drive, mounts and
 * releases its tool, and puts it back in its starting pose. Inputs for the body, the arms and the
 * bucket are kept as rates, which OnFrame turns into angles that the joints take as targets.
 * OnCreate has to run first, because it records the pose and the mass that ResetJoints and
 * PrepareToDrive go back to. Angles, joint targets and part transforms describe one pose, so a
 * reset has to change them together.
 */
#include "game/machines/excavator/excavator.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/toggle.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/excavator/bucket_triggers.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/loose/joint_connector.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/tools/tool.h"

namespace bw {
namespace {

constexpr float kArmMaxAngularSpeed = 1;    ///< Radians a second: faster and the arm would whip its load about.
constexpr float kArmDepenetrationSpeed = 1; ///< Metres a second.

Quat AboutX(float degrees) { return Quat::AngleAxis(degrees, kRight); }

Pose LocalPose(const Transform& t) { return {t.localPosition(), t.localRotation()}; }

} // namespace

void Excavator::OnCreate() {
    SetUp();
    bodyRig = body->object().Get<Rigidbody>();
    bigArmRig = mainArm->object().Get<Rigidbody>();
    smallArmRig = smallArm->object().Get<Rigidbody>();
    bigArmJoint = mainArm->object().Get<ConfigurableJoint>();
    smallArmJoint = smallArm->object().Get<ConfigurableJoint>();
    for (const Ref<Rigidbody>& arm : {bigArmRig, smallArmRig}) {
        arm->maxAngularVelocity = kArmMaxAngularSpeed;
        arm->maxDepenetrationVelocity = kArmDepenetrationSpeed;
    }
    bigArmJoint->SetTargetRotation(AboutX(angleBig));

    // The slew angle starts from the joint's own target rather than from 0, so the first turn goes
    // on from there instead of jumping.
    start.chasisRotation = chasisJoint->targetPosition();
    start.body = LocalPose(bodyRig->transform());
    start.slewRing = LocalPose(chasisParentRigidbody->transform());
    start.mainArm = LocalPose(*mainArm);
    start.smallArm = LocalPose(*smallArm);
    start.angleBig = angleBig;
    chasisRotation = start.chasisRotation;

    mMainRigidbody = GetInParents<Rigidbody>(Inactive::Include);
    // Read before work mode can replace the mass with workMass; PrepareToDrive puts this value
    // back.
    mBaseMass = mMainRigidbody->mass();
    digTrigger = GetInChildren<ExcavatorShovelDig>(Inactive::Include);
    if (digTrigger && isPaused) digTrigger->object().SetActive(false);
    if (toolFrame) defaultFrameRotation = toolFrame->rotation();
    // A bucket mounted from the start takes the same path as one mounted later. It comes last
    // because mounting overwrites start.tool and turns the linkage, whose default rotation must
    // have been read by then.
    if (scoop && scoop->connected) OnConnectTool(scoop);
}

// A rate holds until the next input for the same control: "BigArm" at 1 with a bigArmSpeed of 20
// adds 20 degrees a second until a 0 arrives or a limit is met. Unknown names are ignored.
void Excavator::ReceiveInput(const std::string& name, float value) {
    if (isPaused) return;
    if (name == "Rotation") bodyRotation = value;
    else if (name == "BigArm") bigArmRotation = value;
    else if (name == "SmallArm") smallArmRotation = value;
    else if (name == "Bucket") bucketRotation = value;
    else if (name == "DisconnectTool") ChangeTool();
    else if (name == "Disconnect") {
        // A load on the connector's joint goes first and the tool stays mounted; with nothing on
        // that joint, the same input releases the tool.
        if (jointConnector && jointConnector->joint) jointConnector->DisconnectAll();
        else DisconnectTool();
    } else if (name == "DisconnectCargo" || name == "DisconnectObject") DropLoad();
    else if (name == "ChangeMode") ChangeWorkMode(value);
}

// Looks at the sign of the input alone and acts on a change of mode, so a repeated press does not
// stop the chassis again, and 0 does nothing.
void Excavator::ChangeWorkMode(float direction) {
    if (direction > 0 && !isWorking) {
        isWorking = true;
        PrepareToWork();
    } else if (direction < 0 && isWorking) {
        isWorking = false;
        PrepareToDrive();
    }
}

void Excavator::PauseControls() {
    // A key let go while paused never arrives, so the arm would move on by itself after the pause.
    bodyRotation = bigArmRotation = smallArmRotation = bucketRotation = 0;
}

void Excavator::DropLoad() {
    if (jointConnector) jointConnector->DisconnectAll();
}

void Excavator::StartVehicle() {
    AnnounceControlSet("VehicleExcavator");
    if (scoop) scoop->paused = false;
    SetDigging(true);
}

void Excavator::StopVehicle() {
    ToolVehicle::StopVehicle();
    PauseControls();
    if (scoop) scoop->paused = true;
    SetDigging(false);
}

// Switches the whole object that holds the dig trigger, so a stopped machine does not dig through
// it.
void Excavator::SetDigging(bool digging) {
    if (digTrigger) digTrigger->object().SetActive(digging);
}

// With the default workMass of 1e9 the chassis hardly reacts to the swinging arm. The flag is set
// here as well as in ChangeWorkMode because LoadVariables calls this directly.
void Excavator::PrepareToWork() {
    mMainRigidbody->SetMass(workMass);
    mMainRigidbody->Stop();
    isWorking = true;
}

bool Excavator::PrepareToDrive() {
    mMainRigidbody->SetMass(mBaseMass);
    mMainRigidbody->useGravity = true;
    isWorking = false;
    return true;
}

void Excavator::ChangeSteeringToDriveMode() {
    ReceiveInput("ChangeMode", -1);
    EventsManager::ChangeSteeringType("Excavator", "Drive");
}

// A fraction rather than a percentage: 3 units in a bucket of 4 give 0.75. It can pass 1, since a
// ploughing bucket heaps up beyond its capacity.
float Excavator::GetCargoPercentage() {
    if (!scoop) return ToolVehicle::GetCargoPercentage();
    return DivideOrZero(scoop->curQuantity(), scoop->capacity);
}

void Excavator::OnPreventHyperspaceJump() {
    ToolVehicle::OnPreventHyperspaceJump();
    DropLoad();
}

// A load on the hook is a separate object, so it becomes a child of the machine for the move and
// keeps its place relative to it. Left behind, it would pull on its joint across the whole
// distance. Its former parent has to be read before the first SetParent replaces it.
void Excavator::MoveToPosition(Vec3 pos, Quat rotation) {
    const Ref<DragableObject> held = jointConnector ? jointConnector->curDragableProduct : nullptr;
    const Ref<Object> formerParent = held ? held->object().parent() : nullptr;
    if (held) held->object().SetParent(object());
    ToolVehicle::MoveToPosition(pos, rotation);
    if (held) held->object().SetParent(formerParent);
}

// Folds the arm, brings the bucket back to its default layer and leaves work mode before the move.
// The start poses are local, so they hold wherever the machine is put down.
void Excavator::MoveToPosition(Ref<Transform> t) {
    ResetJoints();
    if (scoop) scoop->ResetLayers();
    PrepareToDrive();
    MoveToPosition(t->position(), t->rotation());
}

// Sets targets and transforms alike. With the targets alone the drives would swing the arm back
// through the air, and with the transforms alone they would pull it to the old angles. OnFrame
// also calls this when the body's position is not finite or lies outside the world's bounds.
void Excavator::ResetJoints() {
    angleSmall = angleShovel = 0;
    angleBig = start.angleBig;
    chasisRotation = start.chasisRotation;
    chasisParentRigidbody->transform().SetLocalPose(start.slewRing);
    bodyRig->transform().SetLocalPose(start.body);
    if (toolFrame) toolFrame->SetRotation(defaultFrameRotation);
    if (toolFrameTarget) toolFrameTarget->SetRotation(defaultFrameTargetRotation);
    chasisJoint->SetTargetPosition(chasisRotation);
    ApplyJointTargets();
    smallArm->SetLocalPose(start.smallArm);
    if (shovel) shovel->SetLocalPose(start.tool);
    mainArm->SetLocalPose(start.mainArm);
}

// Leaves out the slew joint, so a caller that changes chasisRotation sets that target itself.
void Excavator::ApplyJointTargets() {
    bigArmJoint->SetTargetRotation(AboutX(angleBig));
    smallArmJoint->SetTargetRotation(AboutX(angleSmall));
}

// The limits come from the tool and count from its mounting pose: with a minRotation of -30 and a
// maxRotation of 90 it can turn 30 degrees one way and 90 the other.
void Excavator::OnConnectTool(Ref<Tool> tool) {
    if (!tool) return;
    ToolVehicle::OnConnectTool(tool);
    bucketMinAngle = tool->minRotation;
    bucketMaxAngle = tool->maxRotation;
    shovel = tool->transform();
    // The tool's angle counts from the pose in which it was mounted, and a reset goes back to that pose. The pose
    // of the machine's making holds no tool when it is mounted later, as it is in a restore.
    start.tool = LocalPose(*shovel);
    if (toolFrame) AttachToolFrame(*tool);
    bucketRotation = 0;
    angleShovel = 0;
    WarnOfWrongTool(*tool);
}

// Makes the linkage a child of the tool, or of the tool's frameParent, so that it follows the
// tool's turns. The default rotation is set before LookAt because LookAt takes its up direction
// from the frame, which may still be tilted from an earlier mounting.
void Excavator::AttachToolFrame(Tool& tool) {
    Object& holder = tool.frameParent ? tool.frameParent->object() : tool.object();
    toolFrame->object().SetParent(holder);
    toolFrame->SetLocalPosition({});
    toolFrame->SetRotation(defaultFrameRotation);
    if (toolParent) toolFrame->LookAt(toolParent->position(), toolFrame->up());
    if (toolFrameTarget) toolFrameTarget->SetRotation(defaultFrameTargetRotation);
}

// Only a notice; the tool stays mounted. "Digging" expects an object named exactly "Bucket",
// "Bulldoze" expects anything else, and other tasks accept either. Without a session, a selected
// site or a current task there is nothing to compare with.
void Excavator::WarnOfWrongTool(const Tool& tool) {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->currentSelectedConsruction) return;
    const Ref<Building> site = session->currentSelectedConsruction->building;
    if (!site || !site->currentTask || !site->currentTask->taskAsset) return;
    const std::string& task = site->currentTask->taskAsset->taskName;
    const bool bucket = tool.object().name == "Bucket";
    if ((task == "Digging" && !bucket) || (task == "Bulldoze" && bucket))
        QLNotifications2::Instance().SendNotification(NotificationTypes::EXCAVATOR_WRONG_TOOL);
}

void Excavator::FindIconAnsSwitch(bool on) {
    constexpr std::string_view kReleaseToolToggle =
        "Canvas/Safearea/SteeringCotainer/SafeArea/Excavator/Working/ReleaseToolButton/Button";
    const Ref<Object> found = FindObject(kReleaseToolToggle);
    const Ref<Toggle> toggle = found ? found->Get<Toggle>() : nullptr;
    if (!toggle) return;
    toggle->object().SetActive(true);
    // The toggle is shown either way; the argument decides whether it can be used and whether it
    // is switched on.
    toggle->SetInteractable(on);
    toggle->SetOn(on);
}

void Excavator::DisconnectTool() {
    // The tool leaves turned back to the pose in which it came, so that it comes back with its whole range to turn.
    if (shovel && currentTool) shovel->RotateLocal({-angleShovel, 0, 0});
    ToolVehicle::DisconnectTool();
    bucketRotation = 0;
    angleShovel = 0;
    // The linkage belongs to the machine, so it returns to the arm's side rather than leaving with
    // the tool.
    if (toolFrame && toolParent) toolFrame->object().SetParent(toolParent->object());
    // With no shovel, TurnTool, TurnToolTo and ResetJoints leave the released tool alone.
    shovel = nullptr;
}

} // namespace bw
