#include "content/fleet/wheeled_vehicle.h"

#include "content/fleet/fleet_tuning.h"
#include "content/models/machine/fittings.h"
#include "content/sounds/machine_audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/vehicle.h"

#include <fmt/core.h>

namespace bw::fleet {
namespace {

/// The share of the travel by which a wheel hangs below its collider when the vehicle stands loaded as built. The
/// controller sets the real rest from the spring and the load, which tuning keeps near the middle.
constexpr float kRestExtension = 0.5f;
constexpr std::string_view kModelName = "Model";

/// Each wheel's collider object is a sibling of its mesh, since sleep switches the collider's object off.
void AddWheels(Object& root, VehicleController& controller, const WheeledFrame& frame, float travel) {
    for (std::size_t i = 0; i < frame.wheels.size(); ++i) {
        const WheelSpot& spot = frame.wheels[i];
        Object& mount = root.Child(fmt::format("WheelCollider{}", i + 1))
                            .At(spot.hub + kModelOffset + Vec3{0, travel * kRestExtension, 0})
                            .OnLayer(layers::kWheel);
        // First in the tree, ahead of the model and its solid parts: the layer manager takes the first collider's
        // layer for every wheel.
        mount.SetSiblingIndex(int(i));
        auto& collider = mount.Add<WheelCollider>(spot.radius);
        collider.suspensionDistance = travel;
        Wheel& wheel = controller.wheels.emplace_back();
        wheel.wheelCollider = collider;
        if (Object* const mesh = root.FindDescendant(spot.mesh)) wheel.wheelTransform = mesh->transform();
        wheel.steer = spot.steer;
        wheel.drive = wheel.handbrake = spot.drive;
        wheel.isOnLeftSide = spot.hub.x < 0;
    }
}

/// The hull's object stands in its middle, which lies inside a parking spot's box, so that the spot sees it taken.
/// The cab, the box or the bed are further boxes, which leave the load space free.
void AddSolids(Object& root, const WheeledFrame& frame) {
    root.Child("Hull")
        .At(frame.body.center + kModelOffset)
        .OnLayer(layers::kVehicle)
        .Add<BoxCollider>(frame.body.size());
    for (const Bounds& solid : frame.solids)
        root.Child("Solid").At(solid.center + kModelOffset).OnLayer(layers::kVehicle).Add<BoxCollider>(solid.size());
    // A collider follows its own object, so these move with their parts and stay on the vehicle's body.
    for (const std::string& name : frame.solidParts) {
        Object& part = *root.FindDescendant(name);
        const Bounds box = part.Get<MeshRenderer>()->mesh->bounds();
        part.Child("Solid").OnLayer(layers::kVehicle).Add<BoxCollider>(box.size(), box.center);
    }
}

/// A pair of glowing lenses, one each side, that is switched off until the vehicle lights it.
Object& AddLightPair(Object& root, std::string name, Vec3 right, bool rearwards, const MeshPtr& glow) {
    Object& pair = root.Child(std::move(name));
    for (const float side : {-1.0f, 1.0f})
        pair.Child(side < 0 ? "Left" : "Right")
            .At(right.WithX(right.x * side) + kModelOffset)
            .Turned({0, rearwards ? 180.0f : 0.0f, 0})
            .Add<MeshRenderer>(glow);
    pair.SetActive(false);
    return pair;
}

// Where the kit's tail lamps put their two lenses, from the point that it is given, and their sizes.
constexpr Vec3 kBrakeLens{-0.07f, 0, 0}, kIndicatorLens{0.12f, 0, 0};
constexpr Vec2 kBrakeLensSize{0.2f, 0.12f}, kIndicatorLensSize{0.1f, 0.12f};

void AddLights(Object& root, Vehicle& vehicle, const WheeledFrame& frame) {
    using namespace palette;
    vehicle.frontLight = {
        AddLightPair(root, "HeadLights", frame.headlamp, false, models::LampGlow(frame.headlampSize, kHeadlamp))};
    vehicle.brakeLight = {AddLightPair(root, "BrakeLights", frame.tailLamps + kBrakeLens, true,
                                       models::LampGlow(kBrakeLensSize, kTailLamp))};
    // The reversing lamp shares the outer lens, which shows white while it is lit.
    vehicle.revLight = {AddLightPair(root, "ReverseLights", frame.tailLamps + kIndicatorLens, true,
                                     models::LampGlow(kIndicatorLensSize, kHeadlamp))};
}

/// The vehicle's whole box in the root's space, down to the bottom of the tyres, so that a vehicle set down from it
/// stands on its wheels.
Bounds Envelope(Object& root, const WheeledFrame& frame) {
    Vec3 low = frame.body.min(), high = frame.body.max();
    const auto take = [&](Vec3 point) {
        low = Min(low, point);
        high = Max(high, point);
    };
    for (const WheelSpot& spot : frame.wheels)
        for (const float side : {-1.0f, 1.0f}) take(spot.hub + Vec3{1, 1, 1} * (spot.radius * side));
    for (const Bounds& solid : frame.solids)
        for (const Vec3 corner : solid.Corners()) take(corner);
    const Transform& model = ModelOf(root).transform();
    for (const std::string& name : frame.solidParts) {
        const Transform& part = root.FindDescendant(name)->transform();
        for (const Vec3 corner : part.object().Get<MeshRenderer>()->mesh->bounds().Corners())
            take(model.InverseTransformPoint(part.TransformPoint(corner)));
    }
    return Bounds::FromMinMax(low.WithY(0) + kModelOffset, high + kModelOffset);
}

} // namespace

Object& ModelOf(Object& root) {
    if (const Ref<Object> model = root.Find(kModelName)) return *model;
    return root.Child(std::string(kModelName)).At(kModelOffset);
}

void MakeWheeledChassis(Object& root, const WheeledFrame& frame) {
    const FleetTuning tuning = FleetTuning::Load(frame.tuning);
    auto& body = root.Add<Rigidbody>(tuning.mass);
    body.SetInertiaBox(Envelope(root, frame).size());
    body.SetCenterOfMass(tuning.centerOfMass + kModelOffset);

    auto& controller = root.Add<VehicleController>();
    AddWheels(root, controller, frame, tuning.suspensionTravel);
    AddSolids(root, frame);
    tuning.driving.ApplyTo(controller, body);

    // The gear lever chooses the way, so that a full brake never becomes reverse by itself.
    auto& input = root.Add<VehicleStandardInput>();
    input.continuousForwardAndReverse = false;
    input.exponentialSteer = false;
}

void AddDriverView(Object& seat, Vehicle& vehicle, Vec3 eyes) {
    constexpr Vec2 kLookLeft{-100, -40}, kLookRight{100, 40}; // Yaw and pitch, in degrees.
    // Tipped down a little, so that the view takes in the dashboard as well as the road.
    constexpr float kTipDown = 8;
    auto& view = seat.Child("DriverCamera").At(eyes).Turned({kTipDown, 0, 0}).Add<CameraPoint>();
    view.isDriverView = view.isStatic = true;
    view.minFixedRotationAngles = kLookLeft;
    view.maxFixedRotationAngles = kLookRight;
    vehicle.driverCam = view;
}

void DescribeVehicle(Object& root, Vehicle& vehicle, const WheeledFrame& frame) {
    vehicle.mask = LayerMask{layers::kGround, layers::kBuilding};
    vehicle.collisionCheckBounds = Envelope(root, frame);
    AddDriverView(root, vehicle, frame.driverEyes + kModelOffset);
    AddLights(root, vehicle, frame);
    sounds::AddMachineSounds(root, {});
    sounds::AddImpactFeedback(root);
}

} // namespace bw::fleet
