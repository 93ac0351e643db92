#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/hole_bounds.h"
#include "game/ground/pit/building_ground.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace bw {
namespace {

// The largest pit: 120 by 60 m at a metre between vertices, in 12 by 6 parts of about 150 vertices each.
constexpr int kColumns = 121, kRows = 61;
constexpr int kPartsAcross = 6;
constexpr float kHoleHalfSide = 20; ///< Metres.

std::shared_ptr<Mesh> GridMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i)
            mesh->vertices.push_back({float(i) - float(kColumns - 1) / 2, float(j) - float(kRows - 1) / 2, 0});
    for (int j = 0; j + 1 < kRows; ++j)
        for (int i = 0; i + 1 < kColumns; ++i) {
            const int corner = j * kColumns + i;
            mesh->triangles.insert(mesh->triangles.end(), {corner, corner + kColumns + 1, corner + kColumns, corner,
                                                           corner + 1, corner + kColumns + 1});
        }
    return mesh;
}

BuildingGround& BuildPit() {
    Object& site = Object::Create("Site").Hidden();
    Object& marker = site.Child("Hole");
    marker.Add<BoxCollider>().SetTrigger(true);
    auto hole = std::make_shared<Mesh>();
    hole->vertices = {{-kHoleHalfSide, -1, -kHoleHalfSide}, {kHoleHalfSide, 1, kHoleHalfSide}};
    marker.Add<MeshRenderer>(hole);
    marker.Add<HoleBounds>();

    Object& ground = site.Child("Pit").Turned({-90, 0, 0});
    ground.Add<MeshRenderer>(GridMesh());
    auto& pit = ground.Add<BuildingGround>();
    pit.usePartingSystem = true;
    pit.howManyParts = kPartsAcross;
    pit.rotateGroundForDigging = false;
    pit.maxHoleDepth = 3;
    pit.boundsParent = site;
    site.SetActive(true);
    return pit;
}

/// A bucket that bites once a tick while it sweeps across the hole, with the tick that rebuilds the part colliders.
void TickWithADigOnTheLargestPit(benchmark::State& state) {
    TempFolder dataDir;
    Engine engine({.dataDir = dataDir.path()});
    BuildingGround& pit = BuildPit();
    for (int i = 0; i < 10; ++i) engine.Tick();
    pit.Init();
    Transform& tooth = Object::Create("Tooth").transform();

    int bite = 0;
    float taken = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Row by row over a square of 30 metres, a step deeper for each pass over the whole square.
        const int row = bite / 30, pass = bite / 900;
        const float along = float(bite % 30) - 15, across = float(row % 30) - 15;
        tooth.SetPosition({along, -0.05f * float(pass), across});
        taken += pit.Dig2(tooth, 1.2f);
        engine.Tick();
        ++bite;
    }
    state.counters["units a bite"] = double(taken) / double(std::max(bite, 1));
}
BENCHMARK(TickWithADigOnTheLargestPit)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bw
