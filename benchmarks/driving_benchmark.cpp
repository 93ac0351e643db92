#include "driver/driver.h"
#include "driver/shortcuts.h"
#include "game/session/events/named_events.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

namespace bw {
namespace {

constexpr double kLeastTimesRealTime = 30, kMostMegabytes = 150;
constexpr float kLapSeconds = 20; ///< Of game time: pulling away, a long bend, braking, and backing up.

void Steer(std::string_view action, float value) { Named::SteeringEvent.Run(std::string(action), value); }

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024; // Kilobytes on Linux.
}

/// The whole game with no drawing: a new company's pickup driven through the town, with traffic, sites and sounds as
/// they run in play. How many times faster than real time it goes, and the most memory the process has held.
void DriveThroughTheTown(benchmark::State& state) {
    const TempFolder dataDir;
    driver::Driver game({.dataDir = dataDir.path()});
    driver::shortcuts::NewCompany(game, "Works");

    double gameSeconds = 0, wallSeconds = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Steer("SteerY", 1);
        Steer("SteerX", 0.3f);
        game.Wait(kLapSeconds / 2);
        Steer("SteerX", 0);
        Steer("SteerY", -1);
        game.Wait(kLapSeconds / 2);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += kLapSeconds;
    }
    const double timesRealTime = gameSeconds / wallSeconds, megabytes = PeakMegabytes();
    state.counters["x real time"] = timesRealTime;
    state.counters["peak MB"] = megabytes;
    if (timesRealTime < kLeastTimesRealTime) state.SkipWithError("driving runs slower than its budget");
    if (megabytes > kMostMegabytes) state.SkipWithError("driving takes more memory than its budget");
}
BENCHMARK(DriveThroughTheTown)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
} // namespace bw
