#include "content/fleet/excavators/excavator_tuning.h"
#include "content/fleet/excavators/machine_frame.h"
#include "content/fleet/wheeled_vehicle.h"
#include "content/models/excavator/compact_excavator.h"
#include "content/models/excavator/dimensions.h"
#include "content/sounds/machine_audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/layers.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/machines/excavator/excavator_track.h"
#include "game/machines/loose/joint_connector.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"

namespace bw::fleet {
namespace {

namespace parts = models::excavator;

constexpr int kRollersPerTrack = 5;
/// Of the track's height: the rollers' radius and travel. The travel follows the bumps of a ramp that a bucket has dug,
/// so that the rollers keep bearing and pulling there rather than leave it to the shoes; a longer one lets the front
/// rollers reach down over a hole's crumbling rim, and the machine pitches into the hole as it digs.
constexpr float kRollerShare = 0.3f, kTravelShare = 0.3f;
/// Of the rollers' travel: the rollers stand at rest halfway up it, so the shoes bear once a roller is on its stop.
constexpr float kShoeLiftShare = 0.7f;
constexpr float kExcavatorFiringHertz = 26;               ///< A big, slow diesel.

/// The chassis rides on sprung rollers, which the controller drives track by track. They run from the idler to the
/// sprocket, which bear on the ground too: a track that bridges a hollow, or meets the foot of a ramp, bears and pulls
/// at its very ends.
void AddTrackRollers(Object& root, VehicleController& controller, const MachineFrame& frame) {
    controller.isCaterpillarTrack = true;
    const float radius = frame.track.height * kRollerShare, travel = frame.track.height * kTravelShare;
    for (const float side : {-1.0f, 1.0f})
        for (int i = 0; i < kRollersPerTrack; ++i) {
            // Evenly along the belt's lower run, and at rest halfway up their travel.
            const float along = float(i) / (kRollersPerTrack - 1) - 0.5f;
            const Vec3 hub{side * frame.gauge / 2, radius + travel / 2, along * (frame.track.length - 2 * radius)};
            auto& collider = root.Child("Roller").At(hub).OnLayer(layers::kWheel).Add<WheelCollider>(radius);
            collider.suspensionDistance = travel;
            collider.suspensionSpring.targetPosition = 0.5f;
            Wheel& roller = controller.wheels.emplace_back();
            roller.wheelCollider = collider;
            roller.isOnLeftSide = side < 0;
            roller.drive = roller.brake = roller.handbrake = true;
        }
}

/// Solid shoes in the belts, whose undersides stand a little above the rollers' bottoms on their stops: they bear only
/// where the rollers cannot, as over the edge of a freshly dug hole, and the machine then settles on them and never
/// through. They are rounded at their ends, as the belts are round their idlers and sprockets, so that they ride up
/// onto the foot of a ramp or a step rather than ram it.
void AddTrackShoes(Object& root, const MachineFrame& frame) {
    // Tagged for the lowbed, whose ramp widens for tracks.
    Object& shoes = root.Child("TrackShoes").OnLayer(layers::kVehicle).Tagged("Excavator");
    const float lift = frame.track.height * kTravelShare * kShoeLiftShare;
    const float round = std::min(frame.track.width, frame.track.height - lift) / 2;
    for (const float side : {-1.0f, 1.0f})
        shoes.Add<CapsuleCollider>(round, frame.track.length, CapsuleCollider::Axis::Z,
                                   Vec3{side * frame.gauge / 2, lift + round, 0});
    // The middle frame, so that the machine sits on it rather than sinks between its tracks into a heap.
    const float middle = frame.gauge - frame.track.width;
    shoes.Add<BoxCollider>(Vec3{middle, frame.track.height * 0.5f, frame.track.length * 0.6f},
                           Vec3{0, frame.track.height * 0.6f, 0});
}

/// What a lowbed's check boxes look for: a pad under each end of the tracks, which touches nothing.
void AddFakeWheels(Object& root, Vehicle& machine, const MachineFrame& frame) {
    const Vec3 pad{frame.gauge + frame.track.width, 0.2f, 0.5f};
    for (const float end : {-1.0f, 1.0f}) {
        Object& wheel = root.Child("FakeWheel")
                            .At({0, pad.y / 2, end * (frame.track.length / 2 - pad.z)})
                            .OnLayer(layers::kFakeWheelCollider);
        auto& collider = wheel.Add<BoxCollider>(pad);
        collider.SetTrigger(true);
        machine.fakeWheelColliders.push_back(collider);
    }
}

Rigidbody& AddArmBody(Object& part, float mass, Vec3 inertiaBox, Vec3 centre) {
    auto& body = part.Add<Rigidbody>(mass);
    body.SetInertiaBox(inertiaBox);
    body.SetCenterOfMass(centre);
    return body;
}

/// A servo about the part's own x axis; `outwards` reverses it, so that a positive angle swings the part out.
ConfigurableJoint& AddArmJoint(Object& part, Rigidbody& carrier, bool outwards) {
    auto& joint = part.Add<ConfigurableJoint>();
    joint.axis = outwards ? kLeft : kRight;
    joint.SetLinearMotion(JointMotion::Locked);
    joint.angularYMotion = joint.angularZMotion = JointMotion::Locked;
    joint.useDrive = true;
    joint.SetConnectedBody(carrier);
    return joint;
}

void AddBeltDrive(Object& root, Rigidbody& chassis, const MachineFrame& frame) {
    auto& belts = root.Add<ExcavatorTrack>();
    belts.r = chassis;
    belts.leftTrack = {root.FindDescendant(parts::kLeftTrack)->Get<MeshRenderer>()};
    belts.rightTrack = {root.FindDescendant(parts::kRightTrack)->Get<MeshRenderer>()};
    belts.trackTilingFactor = 1; // The belts' texture repeats every metre.
    belts.trackForwardFactor = 1;
    belts.trackAngleFactor = -frame.gauge / 2;
}

/// The box that the machine's teleports and free-place checks use: both tracks and the revolving body, from the
/// bottom of the tracks, in the model's space.
Bounds Envelope(const MachineFrame& frame) {
    const float halfWidth = std::max(frame.gauge / 2 + frame.track.width / 2, frame.upperSize.x / 2);
    const float halfLength = std::max(frame.track.length / 2, frame.upperSize.z / 2 + std::abs(frame.upperCenter.z));
    const float top = parts::kSlewPivot.y * frame.scale + frame.upperCenter.y + frame.upperSize.y / 2;
    return Bounds::FromMinMax({-halfWidth, 0, -halfLength}, {halfWidth, top, halfLength});
}

/// Lowers every part from the model's space into the machine's, whose pivot stands as high above the bottom of the
/// tracks as a wheeled vehicle's stands above its tyres: the rays that set the machine down then start clear of the
/// ground.
void LowerFromThePivot(Object& root) {
    for (const Ref<Object> part : root.children())
        part->transform().SetLocalPosition(part->transform().localPosition() + kModelOffset);
}

/// Over the operator's shoulder, from above and behind the cab, turning with the body: the arm, the bucket and the
/// pit's edge in one view.
void AddDiggingView(Object& upper, Vehicle& machine, const MachineFrame& frame) {
    const Vec3 overTheCab = frame.eyes + Vec3{0, frame.upperSize.y * 0.9f, -frame.upperSize.z * 0.9f};
    auto& view = upper.Child("DiggingCamera").At(overTheCab).Turned({24, 0, 0}).Add<CameraPoint>();
    view.isMovable = view.cameraInLocalSpace = view.followRotation = true;
    machine.cameraPoints.push_back(view);
}

} // namespace

void MakeExcavatorMachine(Object& root, const MachineFrame& frame) {
    const ExcavatorTuning tuning = ExcavatorTuning::Load(frame.tuning);
    Object& upper = *root.FindDescendant(parts::kUpper);
    Object& boom = *root.FindDescendant(parts::kBoom);
    Object& arm = *root.FindDescendant(parts::kArm);

    auto& chassis = root.Add<Rigidbody>(tuning.chassisMass);
    AddTrackShoes(root, frame);
    chassis.SetCenterOfMass(Vec3{0, frame.track.height * 0.5f, 0} + kModelOffset);
    auto& controller = root.Add<VehicleController>();
    AddTrackRollers(root, controller, frame);
    // The rollers carry the revolving body and the arm as well as the undercarriage.
    const float carried = tuning.upperMass + tuning.boomMass + tuning.armMass;
    tuning.driving.ApplyTo(controller, chassis, carried);
    root.Add<VehicleStandardInput>().useSingleAxis = true;
    AddBeltDrive(root, chassis, frame);

    auto& upperBody = upper.Add<Rigidbody>(tuning.upperMass);
    upper.Child("Body").OnLayer(layers::kVehicle).Add<BoxCollider>(frame.upperSize, frame.upperCenter);
    auto& slewing = upper.Add<HingeJoint>();
    slewing.axis = kUp;
    slewing.useSpring = true;
    slewing.SetConnectedBody(chassis);

    const float boomLength = frame.boomSize.z, armLength = frame.armSize.y;
    auto& boomBody = AddArmBody(boom, tuning.boomMass, frame.boomSize, {0, boomLength * 0.2f, boomLength * 0.5f});
    AddArmJoint(boom, upperBody, false);
    AddArmBody(arm, tuning.armMass, frame.armSize, {0, -armLength * 0.4f, 0});
    AddArmJoint(arm, boomBody, true);

    Object& bucket = MakeBucket(arm, frame.scale);
    auto& scoop = *bucket.Get<ExcavatorScoop>();
    tuning.ApplyTo(scoop);
    // Built in, yet a tool of the catalogue's like the breaker, so that changing tools puts it back on the arm.
    scoop.toolObject = Resources::Load<ToolObject>(std::string(Folders::kTools).append(frame.bucketTool));

    auto& machine = root.Add<Excavator>();
    machine.type = Vehicle::VehicleType::Digger;
    AddFakeWheels(root, machine, frame);
    machine.body = upper.transform();
    machine.mainArm = boom.transform();
    machine.smallArm = arm.transform();
    machine.chasisParentRigidbody = chassis;
    machine.chasisJoint = slewing;
    machine.scoop = scoop;
    machine.jointConnector = bucket.GetInChildren<JointConnector>(Inactive::Include);
    machine.toolParent = arm.transform();
    // Another tool takes the bucket's place on the arm.
    machine.connectionOffset = bucket.transform().localPosition();
    machine.defaultTool = scoop;
    tuning.ApplyTo(machine);
    scoop.veh = machine;
    scoop.excavator = machine;
    scoop.connected = true;

    AddDriverView(upper, machine, frame.eyes);
    AddDiggingView(upper, machine, frame);
    machine.mask = LayerMask{layers::kGround, layers::kBuilding};
    const Bounds envelope = Envelope(frame);
    machine.collisionCheckBounds = {envelope.center + kModelOffset, envelope.extents};
    LowerFromThePivot(root);
    sounds::AddMachineSounds(root, {.firingHertz = kExcavatorFiringHertz});
    sounds::AddImpactFeedback(root);
    for (Object* part : {&upper, &boom, &arm}) sounds::AddHydraulicSound(*part, sounds::Motion::Turning);
}

} // namespace bw::fleet
