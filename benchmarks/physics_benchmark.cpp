#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace bw {
namespace {

constexpr Vec3 kTown{4300, 55, 2500};

/// Houses, fences and lamp posts: boxes on a grid a kilometre across, which never move.
void BuildStatics(int count) {
    Object& ground = Object::Create("Ground").At(kTown + kDown);
    ground.Add<BoxCollider>(Vec3{1200, 2, 1200});
    const int side = CeilToInt(std::sqrt(float(count)));
    for (int i = 0; i < count; ++i) {
        const int row = i / side;
        const Vec3 at = kTown + Vec3{float(i % side) * 14 - 500, 2, float(row) * 14 - 500};
        Object::Create("Prop").At(at).Add<BoxCollider>(Vec3{4, 4, 4});
    }
}

/// A truck on four driven wheels that goes round in circles at a walking pace, on a yard beside the props.
Rigidbody& BuildVehicle(int index) {
    Object& truck = Object::Create("Truck").At(kTown + Vec3{float(index) * 30 - 510, 1.2f, 540});
    truck.Add<BoxCollider>(Vec3{2.5f, 1, 6}, Vec3{0, 0.5f, 0});
    auto& body = truck.Add<Rigidbody>(12000);
    body.SetInertiaBox({2.5f, 1.5f, 6});
    body.drag = 0.5f; // With the motors, about 2.7 m/s at most.
    for (const Vec3 corner : {Vec3{-1.1f, 0, 2}, Vec3{1.1f, 0, 2}, Vec3{-1.1f, 0, -2}, Vec3{1.1f, 0, -2}}) {
        auto& wheel = truck.Child("Wheel").At(corner).Add<WheelCollider>(0.5f);
        wheel.suspensionSpring = {200000, 24000, 0.5f};
        wheel.motorTorque = 2000;
        wheel.steerAngle = corner.z > 0 ? 25 : 0;
    }
    return body;
}

void TickWithStaticsAndVehicles(benchmark::State& state) {
    const TempFolder dataDir;
    Engine engine({.dataDir = dataDir.path()});
    BuildStatics(int(state.range(0)));
    RefList<Rigidbody> vehicles;
    for (int i = 0; i < state.range(1); ++i) vehicles.emplace_back(BuildVehicle(i));
    for (int i = 0; i < 120; ++i) engine.Tick(); // Past the landing, into steady driving.

    for ([[maybe_unused]] auto _ : state) engine.Tick();
    // So that a reader sees that the vehicles were driving, and not asleep or lost.
    state.counters["driving"] = double(std::ranges::count_if(vehicles, [](Ref<Rigidbody> body) {
        return Length(body->velocity()) > 1 && body->transform().position().y > kTown.y;
    }));
}
BENCHMARK(TickWithStaticsAndVehicles)->Args({5'000, 35})->Unit(benchmark::kMillisecond);

/// One part of a pit, 16 by 16 vertices, whose collider is rebuilt after every bucket load.
void RebuildGroundPart(benchmark::State& state) {
    const TempFolder dataDir;
    Engine engine({.dataDir = dataDir.path()});
    auto mesh = std::make_shared<Mesh>();
    constexpr int kSide = 16;
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x) mesh->vertices.push_back({float(x) * 0.5f, 0, float(z) * 0.5f});
    for (int z = 0; z + 1 < kSide; ++z)
        for (int x = 0; x + 1 < kSide; ++x) {
            const int c = z * kSide + x;
            mesh->triangles.insert(mesh->triangles.end(), {c, c + kSide, c + kSide + 1, c, c + kSide + 1, c + 1});
        }
    Object& ground = Object::Create("Ground").At(kTown);
    auto& collider = ground.Add<MeshCollider>(mesh);
    Object::Create("Crate").At(kTown + Vec3{3, 0.5f, 3}).Add<BoxCollider>();
    engine.Tick();

    float depth = 0;
    for ([[maybe_unused]] auto _ : state) {
        depth += 0.001f;
        mesh->vertices[kSide * 6 + 6].y = -depth;
        collider.SetMesh(mesh);
        benchmark::DoNotOptimize(Physics::Raycast(kTown + Vec3{3, 2, 3}, kDown, 5));
    }
}
BENCHMARK(RebuildGroundPart)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bw
