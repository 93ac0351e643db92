#include "driver/commands.h"
#include "driver/driver.h"
#include "driver/shortcuts.h"
#include "driver/world.h"
#include "game/vehicles/vehicle.h"
#include "memory.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

namespace bw {
namespace {

constexpr double kLeastTimesRealTime = 30, kMostMegabytes = 150;
constexpr float kLapSeconds = 20; ///< Of game time: pulling away up the avenue, and braking to a stop.

/// By the keys of the HUD's controls, as a player drives.
void Keys(driver::Driver& game, std::string_view direction, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) driver::Execute(game, fmt::format("key {} {}", direction, key));
}

/// The whole game with no drawing: a new company's pickup driven up the avenue and braked, again and again, with
/// traffic, sites and sounds as they run in play. How many times faster than real time it goes, and the most memory
/// the process has held.
void DriveThroughTheTown(benchmark::State& state) {
    bench::ForgetPeakMemory();
    const TempFolder dataDir;
    driver::Driver game({.dataDir = dataDir.path()});
    driver::shortcuts::NewCompany(game, "Works");

    double gameSeconds = 0, wallSeconds = 0, metres = 0;
    for ([[maybe_unused]] auto _ : state) {
        // At the south end of the avenue, facing up it.
        driver::Execute(game, "place 4560 2300 0");
        const auto start = std::chrono::steady_clock::now();
        Keys(game, "down", {"W"});
        for (int step = 0; step < 10; ++step) {
            const Vec3 from = driver::DrivenVehicle().transform().position();
            game.Wait(kLapSeconds / 20);
            metres += Distance(driver::DrivenVehicle().transform().position(), from);
        }
        Keys(game, "up", {"W"});
        Keys(game, "down", {"S"});
        game.Wait(kLapSeconds / 2);
        Keys(game, "up", {"S"});
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += kLapSeconds;
    }
    const double timesRealTime = gameSeconds / wallSeconds, megabytes = bench::PeakMegabytes();
    state.counters["x real time"] = timesRealTime;
    state.counters["peak MB"] = megabytes;
    state.counters["metres a lap"] = metres / double(state.iterations()); // So that a reader sees it was driving.
    if (timesRealTime < kLeastTimesRealTime) state.SkipWithError("driving runs slower than its budget");
    if (megabytes > kMostMegabytes) state.SkipWithError("driving takes more memory than its budget");
}
BENCHMARK(DriveThroughTheTown)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
} // namespace bw
