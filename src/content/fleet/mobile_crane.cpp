// The mobile crane as a machine: its upper slews on a hinge, the boom luffs and telescopes, the hook hangs on a rope
// from the boom's head and is wound onto a stowing point for the road, and two pairs of outriggers go out before it
// lifts.
#include "content/fleet/crane_rigging.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "content/models/crane/dimensions.h"
#include "content/models/crane/mobile_crane.h"
#include "content/models/crane/parts.h"
#include "content/models/palette.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/decal.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/machines/crane/crane.h"
#include "game/machines/crane/cranes_arm.h"
#include "game/machines/crane/pull_object.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/loose/line_renderer_connector.h"
#include "game/scenery/collision_directions.h"
#include "game/vehicles/cameras/camera_point.h"

namespace bw::fleet {
namespace {

namespace crane = models::crane;

constexpr float kUpperMass = 9000; ///< Kilograms.
constexpr float kHighestBoom = 72;                  ///< Degrees above its rest.
constexpr float kTelescopeReach = 7.8f;             ///< Metres that the inner section slides out.
constexpr float kLongestRope = 24, kShortestRope = 0.75f;
constexpr float kLegTravel = 0.6f; ///< Of the clip, over which the beams slide out; the jacks come down after.
constexpr HookRigging kHook{.mass = 120,
                            .drag = 1.5f, // Enough to settle its swing on the stowing spring.
                            .box = {0.5f, 0.7f, 0.4f},
                            .boxCentre = {0, -0.1f, 0},
                            .eye = {0, -0.5f, 0},
                            .ropeLength = crane::kStowedRope,
                            .ropeWidth = 0.04f,
                            .markSize = 1.6f};
constexpr Vec3 kCabEyes{-crane::kUpperWidth / 2 + 0.55f, 1.75f, crane::kUpperFront - 0.6f}; ///< On the upper.
constexpr std::array<std::string_view, 2> kLegGroups{"LegsFront", "LegsRear"};

/// The upper carries its own body on the carrier's, and slews on a hinge whose target is the slewing angle.
Rigidbody& MakeUpper(Object& upper, Rigidbody& carrier) {
    auto& body = upper.Add<Rigidbody>(kUpperMass);
    body.SetCenterOfMass({0, 0.6f, crane::kUpperRear + 0.8f});
    auto& slewing = upper.Add<HingeJoint>();
    slewing.axis = kUp;
    slewing.useSpring = true;
    slewing.SetConnectedBody(carrier);
    return body;
}

void MakeTelescope(Object& boom, Crane& machine) {
    Object& telescope = *boom.Find(crane::kTelescope);
    const Vec3 in = telescope.transform().localPosition();
    auto& section = telescope.Add<CranesArm>();
    section.lowerLimit = boom.Child("TelescopeIn").At(in).transform();
    section.upperLimit = boom.Child("TelescopeOut").At(in + Vec3{0, 0, kTelescopeReach}).transform();
    machine.currentArm = section;
}

/// On the carrier, just under the boom's head as the boom lies on its rest: a spring winds the hook in to it.
void MakeStowingPoint(Object& root, Object& head, Object& hook, Crane& machine) {
    const Vec3 under = root.transform().InverseTransformPoint(head.transform().position()) - Vec3{0, crane::kStowedRope, 0};
    Object& point = root.Child("HookStow").At(under);
    auto& spring = point.Add<SpringJoint>();
    spring.spring = 30000; // Stiff enough to hold the hook's weight within a few centimetres.
    spring.damper = 4000;
    spring.autoConfigureConnectedAnchor = false; // It pulls on the hook's middle.
    auto& pull = point.Add<PullObject>();
    pull.other = hook;
    pull.otherJoint = machine.craneHookJoint;
    pull.othersMainCollider = hook.Get<BoxCollider>();
    pull.selfJoint = spring;
    pull.minDist = 0.05f;
    machine.pullObj = pull;
}

/// Each group is a state on each of its legs' layers, scrubbed by the crane: the beam slides out, then the jack drops.
void MakeOutriggers(Object& root, Crane& machine) {
    auto& animator = root.Add<Animator>();
    machine.animator = animator;
    const float padBottom = crane::Jack()->bounds().min().y;
    for (int group = 0; group < 2; ++group) {
        Crane::AnimationParams& params = machine.animationsList.emplace_back();
        params.animationName = std::string(kLegGroups[group]);
        for (int side = 0; side < 2; ++side) {
            Object& beam = *root.FindDescendant(crane::kOutriggers[group * 2 + side]);
            Object& jack = *beam.Find(crane::kJack);
            const int layer = group * 2 + side == 0 ? 0 : animator.AddLayer(beam.name);
            const Vec3 in = beam.transform().localPosition(), jackUp = jack.transform().localPosition();
            const Vec3 out = in + beam.transform().localRotation() * Vec3{crane::kBeamLength, 0, 0};
            // Down until the pad presses a little into the ground, which lifts the wheels.
            const float groundBelowJack = in.y + jackUp.y + padBottom;
            const Vec3 jackDown = jackUp - Vec3{0, groundBelowJack + 0.04f, 0};
            AnimatorState& state = animator.AddState(params.animationName, 2, layer);
            state.speed = 0; // Scrubbed by the crane alone: played on, the beams would slide out by themselves.
            state.clip.Move(beam.transform(), in, out, {0, kLegTravel}).Move(jack.transform(), jackUp, jackDown, {kLegTravel, 1});
            params.phases.push_back({.animationLayer = layer});
            // The pad's collider hangs from a point above it, so that the crane moves it clear for the road.
            Object& pad = jack.Child("Pad").At({0, padBottom + 0.05f - 0.3f, 0}).Turned({-90, 0, 0}).OnLayer(layers::kVehicle);
            machine.legColliders.push_back(pad.Add<BoxCollider>(Vec3{0.5f, 0.5f, 0.1f}, Vec3{0, 0, 0.3f}));
        }
    }
}

void MakeWorkView(Object& upper, Crane& machine) {
    auto& view = upper.Child("CraneCabCamera").At(kCabEyes).Add<CameraPoint>();
    view.isDriverView = view.isStatic = true;
    view.minFixedRotationAngles = {-120, -50};
    view.maxFixedRotationAngles = {120, 50};
    view.modes = {VehicleState::Active};
    view.isLocked = true;
    machine.workingCam = view;
    machine.workCameras = {view};
}

void MakeCraneWork(Object& root, Crane& machine) {
    Object& upper = *root.FindDescendant(crane::kUpper);
    Object& boom = *root.FindDescendant(crane::kBoom);
    Object& head = *root.FindDescendant(crane::kBoomHead);
    Rigidbody& upperBody = MakeUpper(upper, *root.Get<Rigidbody>());
    machine.towerRigidbody = upperBody;
    machine.towerJoint = upper.Get<HingeJoint>();
    machine.boom = boom.transform();
    machine.armUpperLimit = 0;
    machine.armLowerLimit = kHighestBoom;
    machine.armXSpeed = 7;
    machine.armZSpeed = 1.2f;
    machine.chassisSpeed = 18;
    machine.hookMovSpeed = 1.6f;
    machine.hookMovUpperLimit = kLongestRope;
    machine.hookMovLowerLimit = kShortestRope;
    MakeTelescope(boom, machine);

    Object& hook = RigHook(root, *head.Find(crane::kHook), head, *head.Find(crane::kRope), machine, kHook);
    MakeStowingPoint(root, head, hook, machine);
    MakeOutriggers(root, machine);
    MakeWorkView(upper, machine);
    AddTipProbe(head, root, machine, "TipProbe", 0.45f);
}

} // namespace

void BuildMobileCraneVehicle(Object& root) {
    crane::BuildMobileCrane(ModelOf(root));
    auto& machine = root.Add<Crane>();
    MakeWheeledVehicle(root, machine, MobileCraneFrame());
    machine.drivingCam = machine.driverCam;
    machine.vehicleUiCategory = "Crane";
    MakeCraneWork(root, machine);
}

Template MobileCraneVehicle() { return {"MobileCrane", BuildMobileCraneVehicle}; }

} // namespace bw::fleet
