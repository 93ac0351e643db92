// What construction sites cost the town: the whole game with no drawing, ticked while the company has no site, and then
// with a project begun on every lot that will take one. The sites' steps wait for their machines, so this measures
// what running sites cost as they stand: their tasks, triggers, markers, grounds and stores.
#include "driver/commands.h"
#include "driver/driver.h"
#include "driver/shortcuts.h"
#include "engine/core/time.h"
#include "game/session/events/events_manager.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

namespace bw::driver {
namespace {

constexpr int kTicksARound = 600; ///< Ten seconds of game time.
constexpr int kRounds = 3;       ///< Of each, so that one busy moment of the traffic weighs less.
constexpr std::string_view kProjects[] = {"TimberCabin", "Garage", "FamilyHouse", "Workshop", "Warehouse", "ApartmentBlock"};
constexpr int kLots = 12; ///< "Lot1" to "Lot12" in the town's plan.

/// The mean milliseconds of the rounds' ticks, leaving out those in which the game saved: it saves every minute and
/// when a site begins, and a save has a budget of its own.
double MeanTickMs(Driver& game) {
    std::vector<std::int64_t> saves;
    const auto listener = EventsManager::OnGameSaved.Add([&saves] { saves.push_back(Time::Frame()); });
    game.TakeTickTimes();
    const std::int64_t firstFrame = Time::Frame();
    game.Tick(kTicksARound * kRounds);
    const std::vector<float> times = game.TakeTickTimes();
    EventsManager::OnGameSaved.Remove(listener);
    double sum = 0;
    int counted = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const std::int64_t frame = firstFrame + std::int64_t(i);
        if (std::ranges::any_of(saves, [frame](std::int64_t save) { return std::abs(save - frame) <= 1; })) continue;
        sum += times[i];
        ++counted;
    }
    return sum / std::max(counted, 1);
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
    game.Tick(3 * kTicksARound); // Let the traffic fill the roads first.

    double empty = 0, running = 0;
    int sites = 0;
    for ([[maybe_unused]] auto _ : state) {
        empty += MeanTickMs(game);
        if (sites == 0) {
            sites = BeginEverySite(game);
            game.Tick(kTicksARound); // Let the sites settle into their first steps.
        }
        running += MeanTickMs(game);
    }
    state.counters["sites"] = sites;
    state.counters["empty ms a tick"] = empty / double(state.iterations());
    state.counters["running ms a tick"] = running / double(state.iterations());
    state.counters["cost ratio"] = running / empty;
    if (sites < 2) state.SkipWithError("fewer than two lots took a project");
}
BENCHMARK(TickTheTownWithEverySite)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace bw::driver
