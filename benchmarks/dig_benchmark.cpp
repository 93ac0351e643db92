// What digging costs in the whole game: the operator drives an excavator to a lot and digs its pit by the keys,
// while the pit cuts, heaps and rebuilds its colliders. It must run at fifteen times real time or more, and no tick
// may take longer than its budget, on the small pit and on the largest. A tick is timed by the processor's time on the
// game's thread: on a shared machine the wall clock adds whatever else ran, which made one run in three miss.
#include "driver/commands.h"
#include "driver/driver.h"
#include "engine/core/time.h"
#include "game/session/events/events_manager.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bw::driver {
namespace {

constexpr double kLeastSpeedUp = 15;
constexpr float kMostTickMs = 4;

struct Dig {
    const char* setUp; ///< Driver commands that start the project.
    const char* play;  ///< What the operator does.
    bool untilPaid;    ///< Else it works for the time that `play` gives, and is stopped.
};

/// The compact machine drives from the bus station, digs the pit out and is paid.
constexpr Dig kSmallPit{"company Bench\nbegin Lot1 DigOnly", "operate", true};
/// The largest hole, which the heavy machine drives to from its bay at the base, digs out and is paid for. The drive
/// and the dig take some fifteen minutes of game time.
constexpr Dig kLargePit{"company Bench\ngrant vehicle HeavyExcavator\ndrive HeavyExcavator\nbegin Lot1 Warehouse",
                        "operate 1500", true};

void Run(Driver& driver, std::string_view commands) {
    for (std::size_t from = 0; from < commands.size();) {
        const std::size_t end = std::min(commands.find('\n', from), commands.size());
        const Answer answer = Execute(driver, commands.substr(from, end - from));
        if (!answer.ok) throw std::runtime_error(answer.json);
        from = end + 1;
    }
}

/// What the ticks cost, leaving out those in which the game saved: it saves every minute and at each step's end, and
/// a save has a budget of its own.
struct Ticks {
    double gameSeconds = 0;
    float median = 0, p99 = 0, most = 0; ///< Milliseconds.
};

Ticks WorkTicks(const std::vector<float>& times, std::int64_t firstFrame, const std::vector<std::int64_t>& saves) {
    std::vector<float> work;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const std::int64_t frame = firstFrame + std::int64_t(i);
        const auto nearTheSave = [frame](std::int64_t save) { return std::abs(save - frame) <= 1; };
        if (std::ranges::none_of(saves, nearTheSave)) work.push_back(times[i]);
    }
    if (work.empty()) return {};
    std::ranges::sort(work);
    return {double(times.size()) / Time::kTicksPerSecond, work[work.size() / 2], work[work.size() * 99 / 100],
            work.back()};
}

void DigAPit(benchmark::State& state, const Dig& dig) {
    double speedUp = 0;
    Ticks ticks;
    for ([[maybe_unused]] auto _ : state) {
        const TempFolder dataDir;
        Driver driver({.dataDir = dataDir.path()});
        Run(driver, dig.setUp);
        std::vector<std::int64_t> saves;
        EventsManager::OnGameSaved.Add([&saves] { saves.push_back(Time::Frame()); });
        driver.TakeTickTimes();
        const std::int64_t firstFrame = Time::Frame();
        const auto start = std::chrono::steady_clock::now();
        // The drive there counts too, on the roads with their traffic.
        const Answer answer = Execute(driver, dig.play);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks = WorkTicks(driver.TakeTickTimes(), firstFrame, saves);
        if (!answer.ok && dig.untilPaid) {
            state.SkipWithError(answer.json.c_str());
            return;
        }
        speedUp = ticks.gameSeconds / wall;
    }
    state.counters["x real time"] = speedUp;
    state.counters["median tick ms"] = ticks.median;
    state.counters["p99 tick ms"] = ticks.p99;
    state.counters["max tick ms"] = ticks.most;
    const std::string figures =
        fmt::format("{:.0f} x real time, ticks of {:.2f} ms median, {:.2f} p99, {:.2f} at most", speedUp, ticks.median,
                    ticks.p99, ticks.most);
    if (speedUp < kLeastSpeedUp) state.SkipWithError(("digging runs slower than its budget: " + figures).c_str());
    else if (ticks.most > kMostTickMs)
        state.SkipWithError(("a tick of digging took longer than its budget: " + figures).c_str());
}
BENCHMARK_CAPTURE(DigAPit, SmallPit, kSmallPit)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(DigAPit, LargePit, kLargePit)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace bw::driver
