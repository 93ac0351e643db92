/*
 * Provides the flat ground, tuning data and driving helpers that the fleet tests share, and a
 * hidden building site with a pit. The constructor prepares layers, tuning, events and ground
 * before a test places a vehicle. Drive and Leave switch a vehicle's input and controller
 * together, and Send passes steering values through the named event.
 */
#include "fleet_fixture.h"

#include "content/fleet/wheeled_vehicle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/building/building.h"
#include "game/ground/pit/building_ground.h"
#include "game/layers.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"

#include <filesystem>

namespace bw {

// `side` counts the vertices along an edge, 1 m apart and centred on the origin in the xy plane. A
// side of 3 gives 9 vertices from -1 to 1 and 8 triangles; a side of 1 gives no triangle.
std::shared_ptr<Mesh> SquareGrid(int side) {
    auto mesh = std::make_shared<Mesh>();
    const float half = float(side - 1) / 2;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) mesh->vertices.push_back({float(i) - half, float(j) - half, 0});
    for (int j = 0; j + 1 < side; ++j)
        for (int i = 0; i + 1 < side; ++i) {
            // The cell's lowest corner. With side 3 and c = 3 the triangles are 3, 7, 6 and 3, 4,
            // 7, both counterclockwise seen from +z.
            const int c = j * side + i;
            mesh->triangles.insert(mesh->triangles.end(), {c, c + side + 1, c + side, c, c + 1, c + side + 1});
        }
    return mesh;
}

BuildingGround& HiddenSitePit(Vec3 at, int side) {
    Object& site = Object::Create("Site").At(at).Hidden();
    site.Add<Building>().size = 5;
    const auto mesh = SquareGrid(side);
    // The turn lays the upright grid flat.
    Object& pitObject = site.Child("Pit").Turned({-90, 0, 0}).OnLayer(layers::kBuilding);
    pitObject.Add<MeshRenderer>(mesh);
    auto& pit = pitObject.Add<BuildingGround>();
    pit.usePartingSystem = true;
    pit.rotateGroundForDigging = false;
    pit.defaultLayer = layers::kBuilding;
    // The site is still hidden, so the caller can change more fields before switching it on.
    return pit;
}

namespace {

/// The game's own tuning file, copied into the test's data folder.
void ShipFleetTuning(const std::string& dataDir) {
    // Four steps up from this source file, so the file must stay at this depth in the repository.
    const std::filesystem::path repository =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    // copy_file does not create missing folders.
    std::filesystem::create_directories(std::filesystem::path(dataDir) / "tuning");
    std::filesystem::copy_file(repository / "data/tuning/fleet.toml",
                               std::filesystem::path(dataDir) / "tuning/fleet.toml",
                               std::filesystem::copy_options::overwrite_existing);
}

} // namespace

FleetTest::FleetTest() {
    DefineLayers();
    // Copied before any vehicle is built, so the tuning is in place for the first one.
    ShipFleetTuning(dataDir.path());
    Object::Create("Events").Add<QlEventSystem>().eventsList = &Named::AllEvents();
    Object& ground = Object::Create("Ground").At(kTown).OnLayer(layers::kGround);
    ground.Child("Slab").At({0, -1, 0}).Add<BoxCollider>(Vec3{600, 2, 600});
}

Object& FleetTest::Place(const Template& vehicle, Vec3 at) {
    // `at` is a point on the ground; the vehicle's pivot belongs kPivotHeight above it.
    return vehicle.Instantiate(Pose{at + Vec3{0, fleet::kPivotHeight, 0}, {}});
}

void FleetTest::Send(const std::string& action, float value) { Named::SteeringEvent.Run(action, value); }

void FleetTest::Drive(Object& vehicle) {
    vehicle.Get<VehicleStandardInput>()->SetEnabled(true);
    vehicle.Get<VehicleController>()->isActive = true;
}

void FleetTest::Leave(Object& vehicle) {
    vehicle.Get<VehicleStandardInput>()->SetEnabled(false);
    vehicle.Get<VehicleController>()->isActive = false;
}

float FleetTest::SpeedOf(Object& vehicle) { return Length(vehicle.Get<Rigidbody>()->velocity()); }

} // namespace bw
