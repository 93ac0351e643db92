// What digging costs in the whole game: the operator drives an excavator to a lot and digs its pit by the keys,
// while the pit cuts, heaps and rebuilds its colliders. It must run at fifteen times real time or more, and no tick
// may take longer than its budget, on the small pit and on the largest.
#include "driver/commands.h"
#include "driver/driver.h"
#include "engine/core/time.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bw::driver {
namespace {

constexpr double kLeastSpeedUp = 15;
constexpr float kMostTickMs = 4;

struct Dig {
    const char* setUp; ///< Driver commands that bring the machine and start the project.
};

constexpr Dig kSmallPit{"company Bench\nbegin Lot1 DigOnly"};
constexpr Dig kLargePit{"company Bench\ngrant vehicle HeavyExcavator\ndrive HeavyExcavator\nbegin Lot1 Warehouse"};

void Run(Driver& driver, std::string_view commands) {
    for (std::size_t from = 0; from < commands.size();) {
        const std::size_t end = std::min(commands.find('\n', from), commands.size());
        const Answer answer = Execute(driver, commands.substr(from, end - from));
        if (!answer.ok) throw std::runtime_error(answer.json);
        from = end + 1;
    }
}

void DigAPit(benchmark::State& state, const Dig& dig) {
    double speedUp = 0;
    Driver::TickStats ticks;
    for ([[maybe_unused]] auto _ : state) {
        const TempFolder dataDir;
        Driver driver({.dataDir = dataDir.path()});
        Run(driver, dig.setUp);
        driver.TakeTickStats();
        const auto start = std::chrono::steady_clock::now();
        // Until the dig is paid; the drive there counts too, on the roads with their traffic.
        const Answer answer = Execute(driver, "operate");
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks = driver.TakeTickStats();
        if (!answer.ok) {
            state.SkipWithError(answer.json.c_str());
            return;
        }
        speedUp = double(ticks.ticks) / Time::kTicksPerSecond / wall;
    }
    state.counters["x real time"] = speedUp;
    state.counters["median tick ms"] = ticks.median;
    state.counters["p99 tick ms"] = ticks.p99;
    state.counters["max tick ms"] = ticks.max;
    if (speedUp < kLeastSpeedUp) state.SkipWithError("digging runs slower than its budget");
    else if (ticks.max > kMostTickMs) state.SkipWithError("a tick of digging took longer than its budget");
}
BENCHMARK_CAPTURE(DigAPit, SmallPit, kSmallPit)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(DigAPit, LargePit, kLargePit)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace bw::driver
