// What construction sites cost the town: the whole game with no drawing, ticked while the company has no site, and then
// with a project begun on every lot that will take one. The sites' steps wait for their machines, so this measures
// what running sites cost as they stand: their tasks, triggers, markers, grounds and stores.
#include "driver/commands.h"
#include "driver/driver.h"
#include "driver/shortcuts.h"
#include "engine/core/time.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bw::driver {
namespace {

constexpr int kTicksARound = 600; ///< Ten seconds of game time.
constexpr std::string_view kProjects[] = {"TimberCabin", "Garage", "FamilyHouse", "Workshop", "Warehouse", "ApartmentBlock"};
constexpr int kLots = 12; ///< "Lot1" to "Lot12" in the town's plan.

double SecondsOfARound(Driver& game) {
    const auto start = std::chrono::steady_clock::now();
    game.Tick(kTicksARound);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Begins the first project that fits on each lot; returns how many lots took one.
int BeginEverySite(Driver& game) {
    int begun = 0;
    for (int lot = 1; lot <= kLots; ++lot)
        for (const std::string_view project : kProjects)
            if (Execute(game, fmt::format("begin Lot{} {}", lot, project)).ok) {
                ++begun;
                break;
            }
    return begun;
}

void TickTheTownWithEverySite(benchmark::State& state) {
    const TempFolder dataDir;
    Driver game({.dataDir = dataDir.path()});
    shortcuts::NewCompany(game, "Sites");
    Execute(game, "grant coins 100000000");
    game.Tick(kTicksARound); // Let the traffic fill the roads first.

    double empty = 0, running = 0;
    int sites = 0;
    for ([[maybe_unused]] auto _ : state) {
        empty += SecondsOfARound(game);
        if (sites == 0) sites = BeginEverySite(game);
        running += SecondsOfARound(game);
    }
    state.counters["sites"] = sites;
    state.counters["empty ms a tick"] = 1000 * empty / double(kTicksARound * state.iterations());
    state.counters["running ms a tick"] = 1000 * running / double(kTicksARound * state.iterations());
    state.counters["cost ratio"] = running / empty;
    if (sites < 2) state.SkipWithError("fewer than two lots took a project");
}
BENCHMARK(TickTheTownWithEverySite)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace bw::driver
