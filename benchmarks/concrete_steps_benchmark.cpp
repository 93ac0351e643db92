// The concrete steps as the operator plays them: buying the concrete, filling the mixer at the plant, the drive to the
// lot and the pours, on the roads with their traffic.
#include "played_step.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string_view>

namespace bw::driver {
namespace {

/// Three hundred litres bought at the gravel pit's store, which the map opens: its first tick alone takes longer than a
/// step's budget, so the purchase is made before the measurement.
constexpr std::string_view kBuyConcrete =
    "key press M\nwait 1\ntap Vehicles\ntap Sites\nwait 0.5\ntap \"Gravel Pit\"\nwait 0.5\n"
    "tap \"Open the store\"\nwait 1\ntap Plus\ntap Plus\ntap Buy\nwait 1\ntap Back\nwait 1";

/// Starts the project on the lot, skips the steps before its pour, and gives the company the machines, the coins and
/// the concrete for it.
PlayedStep Pour(std::string what, std::string_view lot, std::string_view project, int stepsBefore,
                std::initializer_list<std::string_view> machines, int coins, std::string play = "operate") {
    std::string setUp = fmt::format("company Bench\nbegin {} {}\n", lot, project);
    for (int step = 1; step < stepsBefore; ++step) setUp += "skip\nwait 2\n";
    setUp += "skip\nwait 3\n";
    for (const std::string_view machine : machines) setUp += fmt::format("grant vehicle {}\n", machine);
    setUp += fmt::format("grant coins {}\n{}", coins, kBuyConcrete);
    return {std::move(what), std::move(setUp), std::move(play)};
}

/// The cabin's slab down the chute of the small mixer, which starts empty at the base.
const PlayedStep kChuteSlab = Pour("pouring the slab", "Lot1", "TimberCabin", 1, {"ConcreteMixer"}, 3000);

/// The warehouse's six piers round its deep hole, on the marshy lot.
const PlayedStep kPillars = Pour("pouring the pillars", "Lot2", "Warehouse", 1, {"ConcreteMixer"}, 3000);

/// The warehouse's wide slab through the pump's boom, and the block's floors, fed by the big mixer. The store has been
/// opened once before, as for the chute.
const PlayedStep kPumpedSlab = Pour("pumping the slab", "Lot2", "Warehouse", 2, {"ConcretePump", "BigConcreteMixer"},
                                    6000, "operate 3000");
const PlayedStep kPumpedFloors = Pour("pumping the floors", "Lot2", "ApartmentBlock", 2,
                                      {"ConcretePump", "BigConcreteMixer"}, 6000, "operate 3000");

BENCHMARK_CAPTURE(PlayStep, PumpedSlab, kPumpedSlab)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayStep, PumpedFloors, kPumpedFloors)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayStep, Pillars, kPillars)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayStep, ChuteSlab, kChuteSlab)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace bw::driver
