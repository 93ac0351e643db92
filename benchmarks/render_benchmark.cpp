/*
 * Measures drawing a frame of a made-up town with shadows, at medium and at high quality. The
 * scene is a meadow with two thousand scattered props, a sun, a sky, a fixed camera and a patch of
 * ground in front of it. It is built and ticked once before the timing starts. Each timed
 * iteration then changes the patch's mesh and draws, without ticking the engine, so the simulation
 * stays out of the figure. The draw calls of the last frame are held against a budget, while the
 * triangles are only reported.
 */
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/modelling/model.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prop_field.h"
#include "engine/render/renderer.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>


namespace bw {
namespace {

// The town's colours, near enough.
constexpr Color kDarkWood = Color::Hex(0x694629), kLeaves = Color::Hex(0x5a9a3e), kPlaster = Color::Hex(0xf1e7d2),
                kRoofTile = Color::Hex(0xb44d32), kDarkGlass = Color::Hex(0x35536b), kWood = Color::Hex(0xa4733f),
                kTimber = Color::Hex(0xdbb074), kDarkSteel = Color::Hex(0x565d66), kHeadlamp = Color::Hex(0xfff6d8),
                kSoil = Color::Hex(0x9a7149), kMeadow = Color::Hex(0x9bbb55);

constexpr Vec3 kTown{4346, 55, 2506};
constexpr int kProps = 2000;
constexpr int kMostDrawCalls = 250;
// 15 vertices a side make 225 vertices and 14 x 14 = 196 quads.
constexpr int kGroundSide = 15; ///< Vertices along each side of the patch of ground that is dug every frame.

std::vector<MeshPtr> PropKinds() {
    return {
        Cached("bench tree",
               [](Model& m) {
                   m.Cylinder(kZero, kUp * 2.5f, 0.25f, kDarkWood, 6);
                   m.Ellipsoid(kUp * 4, {2, 2.4f, 2}, kLeaves, 8);
               }),
        Cached("bench house",
               [](Model& m) {
                   m.Box(kUp * 2, {7, 4, 6}, Repaintable(kPlaster));
                   // The roof starts at height 4, where the walls end, and reaches 0.3 past them
                   // on each side. It narrows to a ridge 0.1 deep at height 6.5.
                   m.Loft({{-3.8f, 4, -3.3f}, {3.8f, 4, -3.3f}, {3.8f, 4, 3.3f}, {-3.8f, 4, 3.3f}},
                          {{-3.8f, 6.5f, -0.05f}, {3.8f, 6.5f, -0.05f}, {3.8f, 6.5f, 0.05f}, {-3.8f, 6.5f, 0.05f}},
                          kRoofTile);
                   // The panes sit at z 3.01, just in front of the wall's face at 3, so that the
                   // two surfaces don't fight for the same depth.
                   m.Row(3, kRight * 2, [&] { m.Panel({-2, 2.3f, 3.01f}, kForward, {1, 1.2f}, Glossy(kDarkGlass)); });
               }),
        Cached("bench fence",
               [](Model& m) {
                   m.Row(4, kRight, [&] { m.Box({-1.5f, 0.5f, 0}, {0.1f, 1, 0.1f}, kWood); });
                   m.Box({0, 0.8f, 0}, {3.2f, 0.12f, 0.05f}, kTimber);
               }),
        Cached("bench lamp",
               [](Model& m) {
                   m.Cylinder(kZero, kUp * 5, 0.08f, kDarkSteel, 6);
                   m.Box({0, 5, 0.4f}, {0.3f, 0.12f, 0.9f}, Glowing(kHeadlamp));
               }),
    };
}

void PlaceProps(Object& root) {
    PropField& field = root.Add<PropField>();
    std::vector<int> kinds;
    for (const MeshPtr& mesh : PropKinds()) kinds.push_back(field.AddKind({.levels = {{mesh, 400}}}));
    // The fixed seed gives the same town on every run, so draw calls and times can be compared
    // between runs and quality levels. Adding or reordering the random calls below changes the
    // whole layout.
    Random random(3);
    for (int i = 0; i < kProps; ++i) {
        // The spread reaches 450 along +z but only 150 behind, since the camera stands near kTown
        // and looks towards +z.
        const Vec3 at = kTown + Vec3{random.Range(-300.0f, 300.0f), 0, random.Range(-150.0f, 450.0f)};
        field.Place(random.Pick(kinds), at, random.Range(0.0f, 360.0f), kOne,
                    Color::Hex(0xf0e0c0).Shaded(random.Range(0.8f, 1)));
    }
}

MeshRenderer& AddGroundPatch() {
    // The patch covers x -6 to 8 and z 14 to 28 from kTown, and the camera aims at its near edge,
    // so the mesh that changes stays in view.
    MeshRenderer& ground =
        Object::Create("Pit").At(kTown + Vec3{-6, 0, 14}).Add<MeshRenderer>(Cached("bench pit", [](Model& m) {
            const float cell = 1;
            for (int z = 0; z < kGroundSide; ++z)
                for (int x = 0; x < kGroundSide; ++x) m.AddVertex({float(x) * cell, 0, float(z) * cell}, kUp, kSoil);
            // The last row and column have no neighbour to join, so both loops stop one short.
            for (int z = 0; z + 1 < kGroundSide; ++z)
                for (int x = 0; x + 1 < kGroundSide; ++x) {
                    // Vertices were added row by row, so the one below is kGroundSide further on:
                    // x 2, z 1 gives corner 17 and the quad 17, 18, 33, 32.
                    const int corner = z * kGroundSide + x;
                    m.AddQuad(corner, corner + 1, corner + kGroundSide + 1, corner + kGroundSide);
                }
        }));
    // Dig writes to the vertices, so the patch needs a mesh apart from the cached one; otherwise
    // the next quality level could begin with ground that is already dug.
    ground.OwnMesh();
    return ground;
}

/// The ground sinks a little somewhere every frame, as it does under a bucket.
void Dig(MeshRenderer& ground, int frame) {
    Mesh& mesh = *ground.mesh;
    // 37 shares no factor with 225, so the index visits every vertex once in 225 frames while
    // jumping about: 0, 37, 74 and so on to 222, then 34.
    mesh.vertices[std::size_t(frame * 37 % Count(mesh.vertices))].y -= 0.01f;
    mesh.RecalculateNormals();
}

void DrawTownWithShadows(benchmark::State& state) {
    const TempFolder dataDir;
    Engine engine({.dataDir = dataDir.path()});
    Screen::SetSize(1280, 720);
    Environment::Current().qualityLevel = int(state.range(0));
    Renderer renderer;

    Object& town = Object::Create("Town");
    // The panel reaches 700 to each side of kTown, well past the furthest prop at 450.
    town.Add<MeshRenderer>(Cached("bench meadow",
                                  [](Model& m) {
                                      m.Panel(kZero, kUp, {1400, 1400}, kMeadow);
                                  }))
        .castsShadow = false;
    town.transform().SetPosition(kTown);
    PlaceProps(town);
    MeshRenderer& ground = AddGroundPatch();
    Object::Create("Sun").Turned(Sun::kAfternoonEuler).Add<Sun>();
    Object::Create("Sky").Add<Sky>();
    Object& camera = Object::Create("Camera").Tagged(Camera::kMainTag).At(kTown + Vec3{4, 5, 0});
    camera.transform().LookAt(kTown + Vec3{0, 1, 14});
    camera.Add<Camera>();
    // One untimed tick lets the new objects start before the first frame is drawn.
    engine.Tick();

    FrameStats stats;
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        Dig(ground, frame++);
        stats = renderer.Draw();
    }
    state.counters["draw calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    // The camera never moves, so the last frame's count stands for the run.
    if (stats.drawCalls > kMostDrawCalls) state.SkipWithError("more draw calls than the budget of a frame");
}
BENCHMARK(DrawTownWithShadows)
    ->ArgName("quality")
    ->Arg(Environment::kMediumQuality)
    ->Arg(Environment::kHighQuality)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

} // namespace
} // namespace bw
