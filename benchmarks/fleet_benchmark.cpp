#include "driver/driver.h"
#include "driver/shortcuts.h"
#include "engine/core/quat.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <optional>
#include <string_view>

namespace bw {
namespace {

constexpr int kMostDrawCalls = 250, kMostTriangles = 250'000;

/// The heaviest sights of a company that owns every machine, all parked at the base: from behind the pickup, and from
/// behind the dump truck between the mixers and the dumper, as the game's camera follows each out of the yard; and from
/// above the yard, where every machine is in view.
constexpr std::string_view kDriven[] = {"Pickup", "DumpTruck"};
const Pose kAboveTheYard{{4345, 85, 2455}, Quat::Euler(50, -10, 0)};

FrameStats Worse(FrameStats a, FrameStats b) {
    return {.drawCalls = std::max(a.drawCalls, b.drawCalls), .triangles = std::max(a.triangles, b.triangles)};
}

/// Counts the worst frame of the sights, and fails the run when it passes the budget of a frame.
void ReportAgainstTheBudget(benchmark::State& state, const FrameStats& worst, std::string_view sight) {
    state.counters["draw calls"] = worst.drawCalls;
    state.counters["triangles"] = worst.triangles;
    if (worst.drawCalls > kMostDrawCalls || worst.triangles > kMostTriangles)
        state.SkipWithError(fmt::format("{} passes the budget of a frame", sight).c_str());
}

void DrawTheWholeFleetAtTheBase(benchmark::State& state) {
    const TempFolder dataDir;
    driver::Driver game({.dataDir = dataDir.path()});
    driver::shortcuts::NewCompany(game, "Benchmark");
    driver::shortcuts::GrantFleet(game);

    FrameStats worst;
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string_view vehicle : kDriven) {
            state.PauseTiming();
            driver::shortcuts::Drive(game, vehicle);
            game.Wait(2);
            state.ResumeTiming();
            game.heldView = std::nullopt;
            worst = Worse(worst, game.Draw());
        }
        game.heldView = kAboveTheYard;
        worst = Worse(worst, game.Draw());
    }
    ReportAgainstTheBudget(state, worst, "a view of the parked fleet");
}
BENCHMARK(DrawTheWholeFleetAtTheBase)->Unit(benchmark::kMillisecond)->Iterations(4);

/// From the corners of Lot7 across the town to the base, where the fleet is parked: a sight that sees the houses and
/// trees of half the town and every machine at once, low and high.
const Pose kFromLot7[] = {
    {{4292, 60, 2818}, Quat::Euler(8, 175, 0)}, {{4348, 60, 2818}, Quat::Euler(8, 185, 0)},
    {{4292, 75, 2818}, Quat::Euler(15, 170, 0)}, {{4348, 75, 2762}, Quat::Euler(15, 190, 0)},
    {{4292, 62, 2762}, Quat::Euler(10, 150, 0)},
};

void DrawTheTownFromLot7sCorner(benchmark::State& state) {
    const TempFolder dataDir;
    driver::Driver game({.dataDir = dataDir.path()});
    driver::shortcuts::NewCompany(game, "Benchmark");
    driver::shortcuts::GrantFleet(game);
    game.Wait(2);

    FrameStats worst;
    for ([[maybe_unused]] auto _ : state)
        for (const Pose& view : kFromLot7) {
            game.heldView = view;
            worst = Worse(worst, game.Draw());
        }
    ReportAgainstTheBudget(state, worst, "a view from Lot7's corner");
}
BENCHMARK(DrawTheTownFromLot7sCorner)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace
} // namespace bw
