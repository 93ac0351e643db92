#include "driver/driver.h"
#include "driver/shortcuts.h"
#include "engine/core/quat.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

namespace bw {
namespace {

constexpr int kMostDrawCalls = 250, kMostTriangles = 250'000;

/// The heaviest sights of a company that owns every machine, all parked at the base: from behind the pickup, as the
/// game's camera follows it out of the yard, and from above the yard, where every machine is in view.
const std::optional<Pose> kSights[] = {
    std::nullopt,
    Pose{{4345, 85, 2455}, Quat::Euler(50, -10, 0)},
};

void DrawTheWholeFleetAtTheBase(benchmark::State& state) {
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
    const TempFolder dataDir;
    driver::Driver game({.dataDir = dataDir.path()});
    driver::shortcuts::NewCompany(game, "Benchmark");
    driver::shortcuts::GrantFleet(game);
    driver::shortcuts::Drive(game, "Pickup");
    game.Wait(2);

    FrameStats worst;
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        game.heldView = kSights[next++ % std::size(kSights)];
        const FrameStats stats = game.Draw();
        worst.drawCalls = std::max(worst.drawCalls, stats.drawCalls);
        worst.triangles = std::max(worst.triangles, stats.triangles);
    }
    state.counters["draw calls"] = worst.drawCalls;
    state.counters["triangles"] = worst.triangles;
    if (worst.drawCalls > kMostDrawCalls || worst.triangles > kMostTriangles)
        state.SkipWithError("a view of the parked fleet passes the budget of a frame");
}
BENCHMARK(DrawTheWholeFleetAtTheBase)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace
} // namespace bw
