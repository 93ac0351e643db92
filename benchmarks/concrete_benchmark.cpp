#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/building/building.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/ground/pit/building_ground.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace bw {
namespace {

/// A flat grid centred on its origin, so many vertices a side at that spacing, in the plan of local x and y.
std::shared_ptr<Mesh> Grid(int side, float spacing) {
    auto mesh = std::make_shared<Mesh>();
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            mesh->vertices.push_back(
                {(float(i) - float(side - 1) / 2) * spacing, (float(j) - float(side - 1) / 2) * spacing, 0});
    for (int j = 0; j + 1 < side; ++j)
        for (int i = 0; i + 1 < side; ++i) {
            const int c = j * side + i;
            mesh->triangles.insert(mesh->triangles.end(), {c, c + side + 1, c + side, c, c + 1, c + side + 1});
        }
    return mesh;
}

/// What a mixer's chute offers the slab in a tick.
constexpr float kDropPerTick = 400.f / 60;

/// A large slab, 20 m square at half a metre between vertices, poured at a mixer's rate while the chute sweeps it.
void TickWithAPourOnALargeSlab(benchmark::State& state) {
    TempFolder dataDir;
    Engine engine({.dataDir = dataDir.path()});
    Object& object = Object::Create("Slab").Turned({-90, 0, 0});
    const auto mesh = Grid(41, 0.5f);
    object.Add<MeshRenderer>(mesh);
    object.Add<MeshCollider>(mesh);
    auto& slab = object.Add<ConcreteGround>();
    slab.allVertsAvailable = true;
    for (int i = 0; i < 10; ++i) engine.Tick();

    int tick = 0;
    float litres = 0;
    for ([[maybe_unused]] auto _ : state) {
        const float along = float(tick % 300) / 300 * 16 - 8, across = float(tick / 300 % 16) - 8;
        float radius = 1;
        litres += slab.Revers({along, 1, across}, {}, kDropPerTick, radius, Ref<Collider>(), -1);
        engine.Tick();
        ++tick;
    }
    state.counters["litres a tick"] = double(litres) / double(std::max(tick, 1));
}
BENCHMARK(TickWithAPourOnALargeSlab)->Unit(benchmark::kMillisecond);

/// A roller's pass a tick over the bumps of a site 30 m square on a pit of 60 m, at a metre between vertices.
void TickWithARollOnALargePit(benchmark::State& state) {
    TempFolder dataDir;
    Engine engine({.dataDir = dataDir.path()});
    Object& site = Object::Create("Site").Hidden();
    site.Add<Building>().size = 15;
    Object& pitObject = site.Child("Pit").Turned({-90, 0, 0});
    pitObject.Add<MeshRenderer>(Grid(61, 1));
    auto& pit = pitObject.Add<BuildingGround>();
    pit.usePartingSystem = true;
    pit.rotateGroundForDigging = false;
    auto& rolling = site.Child("Rolling").Add<RollingGround>();
    site.SetActive(true);
    for (int i = 0; i < 10; ++i) engine.Tick();
    pit.Init();
    rolling.Init();
    Transform& drum = Object::Create("Drum").transform();
    const Bounds footprint{{}, {1.1f, 1, 0.8f}};

    int tick = 0;
    float rolled = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Back and forth across the square, a drum's width further each pass, over and over.
        const Vec3 at{float(tick % 30) - 15, 0, float(tick / 30 % 14) * 2 - 14};
        drum.SetPosition(at);
        rolled += rolling.Roll(at, {}, footprint, drum);
        engine.Tick();
        ++tick;
    }
    state.counters["units a tick"] = double(rolled) / double(std::max(tick, 1));
}
BENCHMARK(TickWithARollOnALargePit)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bw
