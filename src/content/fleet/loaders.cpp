#include "content/fleet/loaders.h"

#include "content/fleet/fleet_templates.h"
#include "content/fleet/wheeled_vehicle.h"
#include "content/models/loader/wheel_loader.h"
#include "content/models/machine/cabs.h"
#include "content/models/palette.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/ground/materials/dirt_dropper.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/layers.h"
#include "game/machines/loader/loader.h"
#include "game/machines/loader/rolling_tool.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw::fleet {
namespace {

namespace model = models::loader;

constexpr Vec3 kCab{0, model::kCabFloor, model::kCabZ};
constexpr Vec3 kSeat{0, 0.42f, -0.23f}; ///< In the cab, as the kit seats its driver.
constexpr Vec2 kLampSize{0.18f, 0.12f};
constexpr float kHalfBend = 20;  ///< Degrees that each half turns to either side: 40 between them.
constexpr float kBendSpeed = 30; ///< Degrees a second, of each half.

/// The hull, the cab and the lamps, shared by both.
WheeledFrame Frame(std::string_view tuning, float wheelRadius, float front) {
    return {.tuning = tuning,
            .body = Bounds::FromMinMax({-0.9f, wheelRadius + 0.25f, -3.5f}, {0.9f, wheelRadius + 0.9f, front}),
            .solids = {Bounds::FromMinMax(kCab + Vec3{-0.65f, 0, -0.8f}, kCab + Vec3{0.65f, 1.7f, 0.8f})},
            .driverEyes = kCab + kSeat + models::kDriverEyes,
            .headlamp = {0.6f, 2.1f, front},
            .headlampSize = kLampSize,
            .tailLamps = {0.5f, wheelRadius + 0.6f, -3.57f}};
}

WheelSpot Wheel(int index, float radius, Vec3 hub, bool steer) {
    return {.mesh = std::string(model::kWheels[index]), .hub = hub, .radius = radius, .steer = steer, .drive = true};
}

/// Soil heaped in the bucket, and the same pressed flat on its floor, between which the load is shown.
void AddBucketLoad(Object& bucket, RollingTool& tool) {
    const float floor = -model::kBucketHeight + 0.22f;
    Model full;
    full.Ellipsoid({0, floor + 0.1f, model::kBucketDepth * 0.5f},
                   {model::kBucketWidth * 0.45f, 0.45f, model::kBucketDepth * 0.45f}, palette::kSoil, 10);
    const auto heaped = full.Build("loader bucket load");
    auto flat = std::make_shared<Mesh>(*heaped);
    for (Vec3& vertex : flat->vertices) vertex.y = floor + (vertex.y - floor) * 0.05f;
    flat->Changed();
    Object& load = bucket.Child("Load");
    auto& renderer = load.Add<MeshRenderer>(flat);
    auto& mixer = load.Add<MeshMixer>();
    mixer.meshFilter = renderer;
    mixer.SetMeshes(heaped, flat);
    tool.groundMesh = mixer;
}

/// The hull's box splits at the joint, and each half carries its part, as it carries the cab's box on the rear: the
/// machine is solid where its halves are, however it bends.
void SplitHull(Object& root, Object& front, Object& rear) {
    const Transform& frame = root.transform();
    const float joint = frame.InverseTransformPoint(front.transform().position()).z;
    Object& hull = *root.Find("Hull");
    BoxCollider& box = *hull.Get<BoxCollider>();
    const Vec3 centre = hull.transform().localPosition() + box.center(), half = box.size() / 2;
    const float ahead = centre.z + half.z, behind = centre.z - half.z;
    box.SetCenter({});
    box.SetSize(box.size().WithZ(joint - behind));
    hull.transform().SetLocalPosition(centre.WithZ((joint + behind) / 2));
    Object& frontHull = root.Child("Hull front").At(centre.WithZ((joint + ahead) / 2)).OnLayer(layers::kVehicle);
    frontHull.Add<BoxCollider>(box.size().WithZ(ahead - joint));
    for (Object* part : {&hull, &frontHull}) {
        const float z = part->transform().localPosition().z;
        part->SetParent(z > joint ? front : rear);
    }
    for (const Ref<Object>& solid : root.children())
        if (solid && solid->name == "Solid")
            solid->SetParent(frame.InverseTransformPoint(solid->transform().position()).z > joint ? front : rear);
}

/// Both machines steer by bending at the joint between their halves, each half turning by as much. Each wheel's
/// collider rides on the half that carries its wheel, so that it points where the half points; none steers by itself.
void Articulate(Object& root, Loader& machine, const std::vector<WheelSpot>& wheels) {
    Object& shape = ModelOf(root);
    Object& front = *shape.FindDescendant(model::kFront);
    Object& rear = *shape.FindDescendant(model::kRear);
    machine.front = front.transform();
    machine.chasis = rear.transform();
    machine.chasisRoot = rear.FindDescendant(model::kJoint)->transform();
    machine.steeringLimitAngles = kHalfBend;
    machine.rotationSpeed = kBendSpeed;
    VehicleController& controller = *root.Get<VehicleController>();
    // A collider's heading is its half's, not a steering angle measured against the body.
    controller.disableSteerAngleCorrection = true;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        bw::Wheel& wheel = controller.wheels[i];
        wheel.steer = false;
        Object& half = wheels[i].hub.z > 0 ? front : rear;
        wheel.wheelCollider->object().SetParent(half);
    }
    SplitHull(root, front, rear);
}

/// The tool's up axis points to the rear while it is level, as its rolling expects.
Object& ToolAt(Object& mount) { return mount.Child("Tool").Turned({-90, 0, 0}); }

} // namespace

void BuildWheelLoaderVehicle(Object& root) {
    Object& shape = ModelOf(root);
    model::BuildWheelLoader(shape);
    auto& loader = root.Add<Loader>();
    const float r = model::kLoaderWheelRadius, x = model::kLoaderTrack / 2, z = model::kLoaderAxle;
    WheeledFrame frame = Frame("wheel_loader", r, 2.3f);
    frame.wheels = {Wheel(0, r, {-x, r, z}, true), Wheel(1, r, {x, r, z}, true), Wheel(2, r, {-x, r, -z}, false),
                    Wheel(3, r, {x, r, -z}, false)};
    MakeWheeledVehicle(root, loader, frame);
    Articulate(root, loader, frame.wheels);
    loader.loaderToShovel = shape.FindDescendant(model::kArms)->transform();
    loader.shovel = shape.FindDescendant(model::kBucket)->transform();
    loader.minFrameAngle = -50;
    loader.maxFrameAngle = 3;
    loader.minShovelAngle = -45;
    loader.maxShovelAngle = 60;
    loader.frameRotationSpeed = 0.5f;
    loader.shovelRotationSpeed = 1;
    loader.frameHitMask = LayerMask{layers::kBuilding, layers::kGround};

    Object& edge = *shape.FindDescendant(model::kBucketEdge);
    Object& toolObject = ToolAt(edge).OnLayer(layers::kTool);
    // In the tool's own space: x across the bucket, y back into it, z up.
    toolObject.Add<BoxCollider>(Vec3{model::kBucketWidth - 0.1f, model::kBucketDepth, 0.7f},
                                Vec3{0, model::kBucketDepth / 2, 0.4f});
    auto& tool = toolObject.Add<RollingTool>();
    tool.isLoader = true;
    tool.capacity = 150;
    tool.dropFactor = 1;
    tool.quantityPerDrop = 3;
    tool.minDropXAngle = 40;
    tool.bounds = {{0, 0.5f, 0.3f}, {model::kBucketWidth / 2, 0.6f, 0.5f}};
    tool.loader = loader;
    AddBucketLoad(*shape.FindDescendant(model::kBucket), tool);
    auto& dropper = edge.Child("Dropper").At({0, 0.3f, -0.5f}).Add<DirtDropper>();
    dropper.targetLayer = LayerMask{layers::kBuilding, layers::kDefault};
    dropper.product = Resources::Load<Product>("Products/Dirt");
    dropper.motherVehicle = loader;
    tool.dropper = dropper;
    loader.rollingTool = tool;
}

void BuildRoadRollerVehicle(Object& root) {
    Object& shape = ModelOf(root);
    model::BuildRoadRoller(shape);
    auto& roller = root.Add<Loader>();
    const float r = model::kRollerWheelRadius, x = model::kRollerTrack / 2, drum = model::kDrumRadius;
    WheeledFrame frame = Frame("road_roller", r, model::kDrumAxle + 0.4f);
    // The drum stands on two wheels of its own size at its ends.
    const float end = model::kDrumWidth / 2 - 0.3f;
    frame.wheels = {
        {.mesh = std::string(model::kDrum), .hub = {-end, drum, model::kDrumAxle}, .radius = drum, .steer = true},
        {.mesh = std::string(model::kDrum), .hub = {end, drum, model::kDrumAxle}, .radius = drum, .steer = true},
        Wheel(2, r, {-x, r, model::kRollerRearAxle}, false),
        Wheel(3, r, {x, r, model::kRollerRearAxle}, false)};
    MakeWheeledVehicle(root, roller, frame);
    Articulate(root, roller, frame.wheels);
    roller.minFrameAngle = roller.maxFrameAngle = 0;
    roller.frameHitMask = LayerMask{layers::kBuilding, layers::kGround};

    auto& tool = ToolAt(*shape.FindDescendant(model::kDrumFoot)).Add<RollingTool>();
    tool.isLoader = false;
    tool.capacity = 1;
    tool.dropFactor = 1;
    tool.bounds = {{0, 0, 0.2f}, {model::kDrumWidth / 2, drum * 0.9f, 0.4f}};
    tool.loader = roller;
    roller.rollingTool = tool;
}

void RegisterLoaders() {
    struct Entry {
        std::string_view vehicle;
        Template::Builder buildVehicle, buildModel;
    };
    const Entry entries[]{
        {"WheelLoader", BuildWheelLoaderVehicle, model::BuildWheelLoader},
        {"RoadRoller", BuildRoadRollerVehicle, model::BuildRoadRoller},
    };
    for (const Entry& entry : entries) {
        Resources::AddTemplate(std::string(VehicleObject::kTemplateFolder).append(entry.vehicle),
                               WithTrafficOutline(entry.buildVehicle));
        Resources::AddTemplate(std::string(VehicleObject::kModelFolder).append(entry.vehicle), entry.buildModel);
    }
}

} // namespace bw::fleet
