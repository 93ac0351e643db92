// What the town's traffic costs the simulation at the highest quality, whose zones put out the most cars, ticked with
// no drawing: the level alone with the camera at the base, where several zones meet, and the whole game with the
// player driving among the cars.
#include "content/town/town_scenes.h"
#include "driver/driver.h"
#include "driver/shortcuts.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/layers.h"
#include "game/roads/traffic/ai_control_manager.h"
#include "game/roads/traffic/vehicle_ai_control_high.h"
#include "game/session/game_settings.h"
#include "game/session/scene_names.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bw {
namespace {

constexpr double kLeastRealTimes = 30;
constexpr int kTicksARound = 600;   ///< Ten seconds of game time.
constexpr Vec2 kAvenue{4563, 2445}; ///< On the northbound lane of the avenue, south of the market.

int CarsOnWheels() {
    const Ref<AiControlManager> scheduler = AiControlManager::GetInstance();
    if (!scheduler) return 0;
    return int(std::ranges::count_if(scheduler->GetAIVehicle(),
                                     [](const Ref<VehicleAIControlHigh>& car) { return car && car->inPlayerRange(); }));
}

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

/// The player drives the pickup up the avenue through the market's crossroad with lights, at the highest quality,
/// with the screen drawn as seldom as the benchmark allows: cars near the player run on their wheels.
void DriveAmongTheTraffic(benchmark::State& state) {
    const TempFolder dataDir;
    driver::Driver game({.dataDir = dataDir.path()});
    GameSettings::Instance().SetGraphicsQuality(GameSettings::kHighQuality);
    driver::shortcuts::NewCompany(game, "Benchmark");
    driver::shortcuts::Drive(game, "Pickup");
    game.Wait(10); // Let the zones fill up first.

    double seconds = 0;
    int ticks = 0, onWheels = 0;
    for ([[maybe_unused]] auto _ : state) {
        driver::shortcuts::PlaceAt(game, kAvenue.x, kAvenue.y, 0);
        game.hands.Key("W", true);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTicksARound; ++i) {
            game.Tick();
            onWheels += CarsOnWheels();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks += kTicksARound;
        game.hands.Key("W", false);
    }
    const double realTimes = ticks * double(Time::kTick) / seconds;
    state.counters["real times"] = realTimes;
    state.counters["cars"] = double(AiControlManager::GetInstance()->GetAIVehicle().size());
    state.counters["on wheels"] = double(onWheels) / ticks;
    if (realTimes < kLeastRealTimes) state.SkipWithError("traffic slows the game below its budget");
}
BENCHMARK(DriveAmongTheTraffic)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace bw
