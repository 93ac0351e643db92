// The tower crane as a machine: packed at the base, erected on a site's crane slot, where its head slews, its trolley
// runs along the jib and its hook hangs on a rope from the trolley.
#include "content/fleet/crane_rigging.h"
#include "content/fleet/trucks.h"
#include "content/models/palette.h"
#include "content/models/tower_crane/tower_crane.h"
#include "content/sounds/machine_audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/decal.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/machines/crane/cranes_arm.h"
#include "game/machines/crane/static_crane.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/loose/line_renderer_connector.h"
#include "game/scenery/collision_directions.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/places/move_to_ground.h"

namespace bw::fleet {
namespace {

namespace tower = models::tower_crane;

constexpr float kHeadMass = 20000, kBaseMass = 60000; ///< Kilograms.
constexpr float kFarthestTrolley = tower::kJibLength - 1.5f;
constexpr HookRigging kHook{.mass = 150,
                            .drag = 0.6f,
                            .box = {0.5f, 0.6f, 0.35f},
                            .boxCentre = {0, -0.3f, 0},
                            .eye = {0, -0.9f, 0},
                            .ropeLength = tower::kStowedRope,
                            .ropeWidth = 0.05f,
                            .markSize = 1.8f};

void MakeTrolley(Object& jib, StaticCrane& crane) {
    Object& trolley = *jib.Find(tower::kTrolley);
    const Vec3 near = trolley.transform().localPosition();
    auto& run = trolley.Add<CranesArm>();
    run.lowerLimit = jib.Child("TrolleyIn").At(near).transform();
    run.upperLimit = jib.Child("TrolleyOut").At(near.WithZ(kFarthestTrolley)).transform();
    crane.currentArm = run;
}

void MakeHook(Object& erected, Object& trolley, StaticCrane& crane) {
    Object& anchor = trolley.Child("RopeAnchor").At({0, -0.3f, 0});
    RigHook(erected, *trolley.Find(tower::kHook), anchor, *trolley.Find(tower::kRope), crane, kHook);
}

void MakeViews(Object& root, Object& head, StaticCrane& crane) {
    auto& cab = head.Child("CabCamera").At({-1.3f, tower::kCabEyeHeight, 1.3f}).Add<CameraPoint>();
    cab.isDriverView = cab.isStatic = true;
    cab.minFixedRotationAngles = {-150, -70};
    cab.maxFixedRotationAngles = {150, 30};
    cab.modes = {VehicleState::Active};
    crane.workingCam = cab;
    crane.workCameras = {cab};
    // Packed at the base there is nothing to sit in: the view stands beside the parts.
    auto& beside = root.Child("PackedCamera").At({6, 3, -8}).Add<CameraPoint>();
    beside.isDriverView = beside.isStatic = true;
    crane.drivingCam = beside;
    crane.driverCam = cab;
}

} // namespace

void BuildTowerCraneVehicle(Object& root) {
    tower::BuildTowerCrane(root);
    Object& erected = *root.Find(tower::kErected);
    Object& head = *erected.Find(tower::kHead);
    Object& jib = *head.Find(tower::kJib);
    Object& trolley = *jib.Find(tower::kTrolley);

    auto& base = root.Add<Rigidbody>(kBaseMass);
    base.SetKinematic(true); // A machine that stands still holds fast.
    erected.Child("Foot").At({0, 0.5f, 0}).OnLayer(layers::kVehicle).Add<BoxCollider>(Vec3{4.2f, 1, 4.2f});
    erected.Child("Mast").At({0, tower::kMastHeight / 2, 0}).OnLayer(layers::kVehicle).Add<BoxCollider>(Vec3{1.7f, tower::kMastHeight - 2, 1.7f});
    root.Find(tower::kPacked)
        ->Child("Stack")
        .At({0, tower::kPackedHeight / 2, 0})
        .OnLayer(layers::kVehicle)
        .Add<BoxCollider>(Vec3{2 * tower::kPackedHalfWidth, tower::kPackedHeight, 2 * tower::kPackedHalfLength});

    auto& crane = root.Add<StaticCrane>();
    crane.type = Vehicle::VehicleType::Crane;
    crane.isStationary = true;
    crane.vehicleUiCategory = "StaticCrane";
    crane.mask = LayerMask{layers::kGround, layers::kBuilding};
    crane.collisionCheckBounds = Bounds::FromMinMax({-5, 0, -5}, {5, 2, 5});
    crane.parts = root.Find(tower::kPacked);
    crane.fullCrane = erected;
    crane.parts->SetActive(false); // It comes erected, as `isUnpacked` says, until a site or a save says otherwise.

    auto& headBody = head.Add<Rigidbody>(kHeadMass);
    auto& slewing = head.Add<HingeJoint>();
    slewing.axis = kUp;
    slewing.useSpring = true;
    slewing.SetConnectedBody(base);
    head.Child("Jib").At({0, 1.8f, tower::kJibLength / 2 - 4}).OnLayer(layers::kVehicle).Add<BoxCollider>(Vec3{1.2f, 1.3f, tower::kJibLength + 8});
    crane.towerRigidbody = headBody;
    crane.towerJoint = slewing;
    crane.boom = jib.transform();
    crane.armUpperLimit = crane.armLowerLimit = 0; // The jib stays level.
    crane.chassisSpeed = 12;
    crane.armZSpeed = 2;
    crane.hookMovSpeed = 2.2f;
    crane.hookMovUpperLimit = tower::kMastHeight - 1;
    crane.hookMovLowerLimit = 1;

    MakeTrolley(jib, crane);
    MakeHook(erected, trolley, crane);
    MakeViews(root, head, crane);
    // The follow view frames the standing crane from halfway up its mast; packed, it looks at the stack.
    crane.cameraPositionOverride = erected.Child("FollowTarget").At({0, tower::kMastHeight / 2, 0}).transform();
    root.Child("Ground").Add<MoveToGround>();
    AddTipProbe(trolley, root, crane, "TrolleyProbe", 0.3f);
    sounds::AddMachineSounds(root, {});
}

Template TowerCraneVehicle() { return {"TowerCrane", BuildTowerCraneVehicle}; }

} // namespace bw::fleet
