/*
 * Builds the world that the driving tests run in: flat ground at the town's coordinates, the event
 * bus, and vehicles put together in code and tuned from the game's own file. The constructor
 * copies that file before a vehicle is built, because Truck and Excavator load their tuning by
 * name. A test then lets the vehicle settle, hands it over with Drive, steers it through Send and
 * reads the result from SpeedOf, HeadingOf or the controller.
 */
#include "driving_fixture.h"

#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/driving/driving_tuning.h"

#include <filesystem>

namespace bw {

namespace {

constexpr float kTruckMass = 12000, kExcavatorMass = 20000; ///< Kilograms.

/// The game's own tuning file, copied into the test's data folder.
void ShipDrivingTuning(const std::string& dataDir) {
    // Each parent_path strips one level: the file name, then vehicles, game and tests, which
    // leaves the repository's root. Moving this source file to another depth changes the count.
    const std::filesystem::path repository =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    // copy_file makes no missing folders and would throw without this one.
    std::filesystem::create_directories(std::filesystem::path(dataDir) / "tuning");
    std::filesystem::copy_file(repository / "data/tuning/driving.toml",
                               std::filesystem::path(dataDir) / "tuning/driving.toml",
                               std::filesystem::copy_options::overwrite_existing);
}

// The result refers into controller.wheels, so the callers finish with one wheel before they add
// the next, which may move the elements.
Wheel& AddWheel(VehicleController& controller, Object& root, Vec3 at, float radius, float travel) {
    Object& mount = root.Child("Wheel").At(at).OnLayer(layers::kWheel);
    auto& collider = mount.Add<WheelCollider>(radius);
    collider.suspensionDistance = travel;
    Wheel& wheel = controller.wheels.emplace_back();
    wheel.wheelCollider = collider;
    wheel.wheelTransform = root.Child("WheelMesh").At(at).transform();
    wheel.isOnLeftSide = at.x < 0;
    return wheel;
}

} // namespace

DrivingTest::DrivingTest() {
    DefineLayers();
    ShipDrivingTuning(dataDir.path());
    Object::Create("Events").Add<QlEventSystem>().eventsList = &Named::AllEvents();
    Object& ground = Object::Create("Ground").At(kTown).OnLayer(layers::kGround);
    ground.Child("Slab").At({0, -1, 0}).Add<BoxCollider>(Vec3{600, 2, 600});
}

void DrivingTest::Slope(Vec3 at, float degrees) {
    Object& ground = Object::Create("Slope").At(at).OnLayer(layers::kGround);
    ground.transform().SetRotation(Quat::Euler(-degrees, 0, 0));
    ground.Child("Slab").At({0, -1, 0}).Add<BoxCollider>(Vec3{100, 2, 100});
}

// The lift of 0.8 m is the wheels' 0.5 radius plus their 0.3 of travel, so they start just
// touching the ground. It is turned with the truck, so the same holds on a slope.
Object& DrivingTest::Truck(Vec3 at, Quat rotation) {
    // Built inactive, as a template is, so that everything is in place when it wakes.
    Object& truck = Object::Create("Truck").At(at + rotation * Vec3{0, 0.8f, 0});
    truck.transform().SetRotation(rotation);
    truck.SetActive(false);
    truck.Child("Body").OnLayer(layers::kVehicle).Add<BoxCollider>(Vec3{2.5f, 1.5f, 8}, Vec3{0, 1, 0});
    auto& body = truck.Add<Rigidbody>(kTruckMass);
    body.SetInertiaBox({2.5f, 2, 8});
    auto& controller = truck.Add<VehicleController>();
    for (const Vec3 corner : {Vec3{-1.1f, 0, 2.8f}, Vec3{1.1f, 0, 2.8f}, Vec3{-1.1f, 0, -2.8f}, Vec3{1.1f, 0, -2.8f}}) {
        Wheel& wheel = AddWheel(controller, truck, corner, 0.5f, 0.3f);
        wheel.steer = corner.z > 0;
        wheel.drive = wheel.handbrake = corner.z < 0;
    }
    body.SetCenterOfMass({0, 0.6f, 0});
    DrivingTuning::Load("truck").ApplyTo(controller, body);
    truck.Add<VehicleStandardInput>();
    truck.SetActive(true);
    return truck;
}

// The rollers reach down 0.35 + 0.15 = 0.5 m, so at 0.55 the machine starts 5 cm up and drops onto
// its tracks.
Object& DrivingTest::Excavator(Vec3 at) {
    Object& machine = Object::Create("Excavator").At(at + Vec3{0, 0.55f, 0});
    machine.SetActive(false);
    machine.Child("Body").OnLayer(layers::kVehicle).Add<BoxCollider>(Vec3{2.6f, 2.5f, 4.2f}, Vec3{0, 1.6f, 0});
    auto& body = machine.Add<Rigidbody>(kExcavatorMass);
    body.SetInertiaBox({2.8f, 2.5f, 4.2f});
    auto& controller = machine.Add<VehicleController>();
    controller.isCaterpillarTrack = true;
    for (const float side : {-1.1f, 1.1f})
        for (const float along : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            Wheel& roller = AddWheel(controller, machine, {side, 0, along}, 0.35f, 0.15f);
            roller.drive = roller.brake = roller.handbrake = true;
        }
    body.SetCenterOfMass({0, 0.8f, 0});
    DrivingTuning::Load("tracked").ApplyTo(controller, body);
    // Tracked rollers are not tuned by the controller, so they are set to rest at half their travel here.
    for (const Wheel& roller : controller.wheels) {
        auto& spring = roller.wheelCollider->suspensionSpring;
        spring.targetPosition = 0.5f;
    }
    machine.Add<VehicleStandardInput>().controlSeparateTracks = true;
    machine.SetActive(true);
    return machine;
}

void DrivingTest::Send(const std::string& action, float value) { Named::SteeringEvent.Run(action, value); }

// The input component and the controller each have their own switch, and both are set together.
// The builders set neither, so a test calls this once the vehicle has settled.
void DrivingTest::Drive(Object& vehicle) {
    vehicle.Get<VehicleStandardInput>()->SetEnabled(true);
    ControllerOf(vehicle).isActive = true;
}

void DrivingTest::Leave(Object& vehicle) {
    vehicle.Get<VehicleStandardInput>()->SetEnabled(false);
    ControllerOf(vehicle).isActive = false;
}

float DrivingTest::SpeedOf(Object& vehicle) { return Length(vehicle.Get<Rigidbody>()->velocity()); }

// Pitch drops out, as only the horizontal part of the forward vector counts: (1, 0, 0) gives 90.
// The angle wraps at 180, so compare two headings with DeltaAngle.
float DrivingTest::HeadingOf(Object& vehicle) {
    const Vec3 forward = vehicle.transform().forward();
    return Atan2Deg(forward.x, forward.z);
}

} // namespace bw
