#include "driver/driver.h"
#include "driver/shortcuts.h"
#include "engine/scene/find.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bw {
namespace {

float Median(std::vector<float> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Frames of the driving screen beside the town, in turn with the corner map shown and hidden, so that both see the
/// same load of the machine. The map's camera draws only while its picture is on the screen, so the difference is
/// what the corner map costs.
void DrawTheDrivingScreenWithAndWithoutTheSmallMap(benchmark::State& state) {
    const TempFolder dataDir;
    driver::Driver game({.dataDir = dataDir.path()});
    driver::shortcuts::NewCompany(game, "Benchmark");
    const Ref<Object> smallMap = FindObject("Canvas/SmallMap");
    if (!smallMap) return state.SkipWithError("the HUD has no corner map");
    game.Draw();

    std::vector<float> with, without;
    for ([[maybe_unused]] auto _ : state) {
        smallMap->SetActive(true);
        with.push_back(game.Draw().milliseconds);
        smallMap->SetActive(false);
        without.push_back(game.Draw().milliseconds);
    }
    const float shown = Median(with), hidden = Median(without);
    state.counters["with ms"] = shown;
    state.counters["without ms"] = hidden;
    state.counters["added %"] = hidden > 0 ? 100 * (shown - hidden) / hidden : 0;
}
BENCHMARK(DrawTheDrivingScreenWithAndWithoutTheSmallMap)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
} // namespace bw
