// What the town's traffic costs the simulation: the level at the highest quality, whose zones put out the most cars,
// ticked with no drawing while the camera stands at the base, where several zones meet.
#include "content/town/town_scenes.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/layers.h"
#include "game/roads/traffic/ai_control_manager.h"
#include "game/session/game_settings.h"
#include "game/session/scene_names.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bw {
namespace {

constexpr double kLeastRealTimes = 30;
constexpr int kTicksARound = 600; ///< Ten seconds of game time.

void TickTownTraffic(benchmark::State& state) {
    const TempFolder dataDir;
    Engine engine({.dataDir = dataDir.path()});
    DefineLayers();
    town::DefineTownScenes();
    GameSettings::Instance().SetGraphicsQuality(2);
    Object& eye = Object::Create("Camera").Tagged(Camera::kMainTag).At({4400, 62, 2470});
    eye.Add<Camera>();
    Scenes::Load(SceneNames::kLevel, LoadMode::Additive);
    for (int i = 0; i < kTicksARound; ++i) engine.Tick(); // Let the zones fill up first.

    double seconds = 0;
    int ticks = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTicksARound; ++i) engine.Tick();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks += kTicksARound;
    }
    const double realTimes = ticks * double(Time::kTick) / seconds;
    state.counters["real times"] = realTimes;
    state.counters["cars"] = double(AiControlManager::GetInstance()->GetAIVehicle().size());
    if (realTimes < kLeastRealTimes) state.SkipWithError("traffic slows the game below its budget");
}
BENCHMARK(TickTownTraffic)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace bw
