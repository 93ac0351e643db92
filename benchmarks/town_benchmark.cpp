#include "content/town/town_scenes.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/layers.h"
#include "game/session/scene_names.h"
#include "memory.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bw {
namespace {

constexpr double kMostLoadSeconds = 2;
constexpr int kMostDrawCalls = 250, kMostTriangles = 250'000;
constexpr std::string_view kTownScenes[] = {SceneNames::kLevel, SceneNames::kExtraObjects, SceneNames::kProps};

void LoadTheTown(Engine& engine) {
    for (const std::string_view scene : kTownScenes) Scenes::Load(scene, LoadMode::Additive);
    engine.Tick();
}

/// From the plan to a town whose every object has started: terrain, roads, their bake, places and decoration.
void LoadTown(benchmark::State& state) {
    double slowest = 0;
    for ([[maybe_unused]] auto _ : state) {
        const TempFolder dataDir;
        Engine engine({.dataDir = dataDir.path()});
        DefineLayers();
        town::DefineTownScenes();
        const auto start = std::chrono::steady_clock::now();
        LoadTheTown(engine);
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest s"] = slowest;
    if (slowest > kMostLoadSeconds) state.SkipWithError("the town takes longer than its budget to load");
}
BENCHMARK(LoadTown)->Unit(benchmark::kMillisecond)->Iterations(3);

struct Sight {
    Vec3 eye, target;
};

/// Along the busiest roads, as a driver sees them, and over the middle of the town.
constexpr Sight kSights[] = {
    {{4557, 58, 2445}, {4560, 56, 2590}}, {{4242, 58, 2446}, {4240, 56, 2590}}, {{4404, 59, 2478}, {4346, 55, 2506}},
    {{4700, 58, 2426}, {4900, 56, 2432}}, {{4402, 58, 2768}, {4400, 56, 2900}}, {{4563, 58, 2740}, {4560, 56, 2600}},
};

/// The whole town loaded, with a camera of its own to draw it from at 1280x720.
struct DrawnTown {
    DrawnTown() {
        Screen::SetSize(1280, 720);
        DefineLayers();
        town::DefineTownScenes();
        // As the game's own camera, it leaves the map's icons to the map's camera.
        eye.Add<Camera>().cullingMask = LayerMask::All().Without(layers::kMap);
        LoadTheTown(engine);
    }

    FrameStats DrawFrom(const Sight& sight) {
        eye.transform().SetPosition(sight.eye);
        eye.transform().LookAt(sight.target);
        return renderer.Draw();
    }

    TempFolder dataDir;
    Engine engine{{.dataDir = dataDir.path()}};
    Renderer renderer;
    Object& eye = Object::Create("Camera").Tagged(Camera::kMainTag);
};

/// A frame from each sight in turn, with the sun's shadows, at 1280x720: none may pass the budget of draw calls or
/// triangles, and the table of budgets judges the frames' average time and the memory
/// of the whole drawn town.
void DrawTownFromTheRoads(benchmark::State& state) {
    bench::ForgetPeakMemory();
    DrawnTown town;

    FrameStats worst;
    std::size_t next = 0;
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto _ : state) {
        const FrameStats stats = town.DrawFrom(kSights[next++ % std::size(kSights)]);
        worst.drawCalls = std::max(worst.drawCalls, stats.drawCalls);
        worst.triangles = std::max(worst.triangles, stats.triangles);
    }
    const double frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                           double(state.iterations()),
                 megabytes = bench::PeakMegabytes();
    state.counters["draw calls"] = worst.drawCalls;
    state.counters["triangles"] = worst.triangles;
    state.counters["frame ms"] = frameMs;
    state.counters["peak MB"] = megabytes;
    if (worst.drawCalls > kMostDrawCalls || worst.triangles > kMostTriangles)
        state.SkipWithError("a view from the road passes the budget of a frame");
}
BENCHMARK(DrawTownFromTheRoads)->Unit(benchmark::kMillisecond)->MinTime(2);

/// Milliseconds a frame over every sight in turn, at the renderer's quality level.
double FrameMsOverTheSights(DrawnTown& town, int quality, int rounds) {
    Environment::Current().qualityLevel = quality;
    town.renderer.Draw(); // the first frame at a level sizes its targets
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < rounds * int(std::size(kSights)); ++frame)
        town.DrawFrom(kSights[std::size_t(frame) % std::size(kSights)]);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           (rounds * double(std::size(kSights)));
}

/// The same views at the lowest quality and at the highest: the lowest must draw in at most half the time, so that a
/// weak device has a setting that plays.
void DrawTheTownAtTheLowestAndTheHighestQuality(benchmark::State& state) {
    constexpr int kRounds = 3;
    DrawnTown town;

    double lowMs = 0, highMs = 0;
    for ([[maybe_unused]] auto _ : state) {
        highMs = FrameMsOverTheSights(town, Environment::kHighQuality, kRounds);
        // The lowest setting also leaves the town's decoration out, as the settings panel does.
        Scenes::Unload(SceneNames::kProps);
        town.engine.Tick();
        lowMs = FrameMsOverTheSights(town, Environment::kLowQuality, kRounds);
        Scenes::Load(SceneNames::kProps, LoadMode::Additive);
        town.engine.Tick();
    }
    state.counters["high ms"] = highMs;
    state.counters["low ms"] = lowMs;
    state.counters["low to high"] = lowMs / highMs;
}
BENCHMARK(DrawTheTownAtTheLowestAndTheHighestQuality)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace bw
