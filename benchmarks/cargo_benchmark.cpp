// What laying out a full bed costs: thirty pieces of mixed sizes, the most a vehicle carries, onto a semi-trailer's
// floor. The bed repacks at every piece that arrives and at every toggle, so this must stay far below a frame.
#include "game/machines/cargo/cargo_packer.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace bw {
namespace {

constexpr int kPieces = 30;                 ///< A vehicle's limit of carried objects.
constexpr Vec2 kSemiTrailerFloor{2.5f, 13}; ///< Metres.

void PackAFullBed(benchmark::State& state) {
    std::vector<Vec2> footprints;
    footprints.reserve(kPieces);
    for (int i = 0; i < kPieces; ++i) footprints.push_back({0.6f + 0.1f * float(i % 7), 0.5f + 0.15f * float(i % 5)});
    // Largest first, as the bed sorts them.
    std::ranges::sort(footprints, [](Vec2 a, Vec2 b) { return a.x * a.y > b.x * b.y; });
    for (auto _ : state) {
        CargoPackerNode floor(kSemiTrailerFloor);
        int placed = 0;
        for (const Vec2 footprint : footprints) placed += floor.Place(footprint) ? 1 : 0;
        benchmark::DoNotOptimize(placed);
    }
}
BENCHMARK(PackAFullBed)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bw
