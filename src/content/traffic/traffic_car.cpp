#include "content/traffic/traffic.h"

#include "content/town/layout.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/roads/traffic/ai_car_looks.h"
#include "game/roads/traffic/vehicle_ai_control_high.h"
#include "game/roads/traffic/wheel_car_controller.h"

namespace bw::traffic {
namespace {

using models::traffic::CarFrame;

/// A car's pivot stands at the height of the lanes, this far above the bottom of its tyres.
constexpr float kPivotHeight = town::kLaneHeight - town::kGroundHeight;
constexpr Vec3 kModelOffset{0, -kPivotHeight, 0};
constexpr float kTravel = 0.2f;            ///< Metres of suspension.
constexpr float kTopSpeed = 10;            ///< Metres a second; also how far the drivers look ahead.
constexpr float kMassPerCubicMetre = 110;  ///< Kilograms: a small car comes to about 1,100.
constexpr float kWaypointReach = 1.5f;     ///< Metres: many cars pause at every waypoint with less.
/// What a driver brakes for: never the ground or the scenery, or kerbs and posts would stop it.
constexpr LayerMask kTrafficSees{layers::kVehicle, layers::kTraffic,        layers::kTrailer,
                                 layers::kProduct, layers::kTrafficOutline, layers::kTool};

void AddBody(Object& root, const CarFrame& shape) {
    const float sill = shape.wheelRadius;
    const Vec3 size{shape.width, shape.height - sill, shape.length};
    root.Child("Hull").At(Vec3{0, sill + size.y / 2, 0} + kModelOffset).OnLayer(layers::kTraffic).Add<BoxCollider>(size);
    auto& body = root.Add<Rigidbody>(size.x * size.y * size.z * kMassPerCubicMetre);
    body.drag = 0.05f;
    body.angularDrag = 0.5f;
}

void AddWheels(Object& root, const CarFrame& shape, WheelCarController& car) {
    const float r = shape.wheelRadius, x = shape.hubX;
    const Vec3 hubs[]{{-x, r, shape.frontAxle}, {x, r, shape.frontAxle}, {-x, r, shape.rearAxle}, {x, r, shape.rearAxle}};
    Object& model = *root.Find("Model");
    for (int i = 0; i < 4; ++i) {
        Object& mount = root.Child("WheelCollider" + std::to_string(i + 1))
                            .At(hubs[i] + kModelOffset + Vec3{0, kTravel / 2, 0})
                            .OnLayer(layers::kWheel);
        auto& wheel = mount.Add<WheelCollider>(r);
        wheel.suspensionDistance = kTravel;
        car.m_WheelColliders[i] = wheel;
        car.m_WheelMeshes[i] = model.Find(models::traffic::kWheels[i]);
    }
}

void BuildTrafficCar(Object& root, const CarFrame& shape) {
    root.Tagged("NPC").OnLayer(layers::kTraffic);
    Object& model = root.Child("Model").At(kModelOffset);
    models::traffic::BuildCar(model, shape);
    AddBody(root, shape);

    auto& car = root.Add<WheelCarController>();
    car.m_CarDriveType = WheelCarController::CarDriveType::FrontWheelDrive;
    car.m_CentreOfMassOffset = {0, -0.25f, 0};
    car.m_MaximumSteerAngle = 30;
    car.m_TractionControl = 0.3f;
    car.m_FullTorqueOverAllWheels = 1400;
    car.m_ReverseTorque = 300;
    car.m_BrakeTorque = 4000;
    car.m_Topspeed = kTopSpeed;
    AddWheels(root, shape, car);

    auto& driver = root.Add<VehicleAIControlHigh>();
    driver.yPosition = town::kLaneHeight;
    driver.checkpointMaxDistance = kWaypointReach;
    driver.collisionDetectionMask = kTrafficSees;
    driver.frontRaycastPoint = {0, kRaysHeight - kPivotHeight, shape.length / 2 + 0.1f};
    driver.leftRaycastPoint = {-shape.width / 2 - 0.1f, kRaysHeight - kPivotHeight, shape.length / 2 - 0.6f};
    driver.rightRaycastPoint = {shape.width / 2 + 0.1f, kRaysHeight - kPivotHeight, shape.length / 2 - 0.6f};

    auto& indicators = root.Add<AILights>();
    Ref<Object>* lamps[] = {&indicators.yellowFL, &indicators.yellowFR, &indicators.yellowRL, &indicators.yellowRR};
    for (int i = 0; i < 4; ++i) *lamps[i] = model.Find(models::traffic::kIndicators[i]);

    // The body and its coarse twin take the same paint, a new one each time the car comes out of the pool.
    Object& bodyObject = *model.Find(models::traffic::kBody);
    auto& colour = root.Add<AIColor>();
    colour.paints = models::traffic::Paints();
    for (const Ref<MeshRenderer>& renderer : bodyObject.GetAll<MeshRenderer>()) colour.meshRenderers.push_back(renderer);
}

} // namespace

Template TrafficCar(const CarFrame& shape) {
    return {"TrafficCar" + std::string(shape.name), [shape](Object& root) { BuildTrafficCar(root, shape); }};
}

} // namespace bw::traffic
