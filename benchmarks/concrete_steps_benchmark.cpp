// The concrete steps as the operator plays them: buying the concrete, filling the mixer at the plant, the drive to the
// lot and the pours, on the roads with their traffic.
#include "played_step.h"

namespace bw::driver {
namespace {

/// Three hundred litres bought at the gravel pit's store, which the map opens: its first tick alone takes longer than a
/// step's budget, so the purchase is made before the measurement.
constexpr const char* kBuyConcrete =
    "key press M\nwait 1\ntap Vehicles\ntap Sites\nwait 0.5\ntap \"Gravel Pit\"\nwait 0.5\n"
    "tap \"Open the store\"\nwait 1\ntap Plus\ntap Plus\ntap Buy\nwait 1\ntap Back\nwait 1";

/// The cabin's slab down the chute of the small mixer, which starts empty at the base.
const PlayedStep kChuteSlab{"pouring the slab",
                            "company Bench\nbegin Lot1 TimberCabin\nskip\nwait 3\ngrant vehicle ConcreteMixer\n"
                            "grant coins 3000\n" +
                                std::string(kBuyConcrete),
                            "operate"};

/// The warehouse's six piers round its deep hole, on the marshy lot.
const PlayedStep kPillars{"pouring the pillars",
                          "company Bench\nbegin Lot2 Warehouse\nskip\nwait 3\ngrant vehicle ConcreteMixer\n"
                          "grant coins 3000\n" +
                              std::string(kBuyConcrete),
                          "operate"};

/// The warehouse's wide slab through the pump's boom, and the block's floors, fed by the big mixer. The store has been
/// opened once before, as for the chute.
const PlayedStep kPumpedSlab{"pumping the slab",
                             "company Bench\nbegin Lot2 Warehouse\nskip\nwait 2\nskip\nwait 3\n"
                             "grant vehicle ConcretePump\ngrant vehicle BigConcreteMixer\ngrant coins 6000\n" +
                                 std::string(kBuyConcrete),
                             "operate 3000"};
const PlayedStep kPumpedFloors{"pumping the floors",
                               "company Bench\nbegin Lot2 ApartmentBlock\nskip\nwait 2\nskip\nwait 3\n"
                               "grant vehicle ConcretePump\ngrant vehicle BigConcreteMixer\ngrant coins 6000\n" +
                                   std::string(kBuyConcrete),
                               "operate 3000"};

BENCHMARK_CAPTURE(PlayStep, PumpedSlab, kPumpedSlab)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayStep, PumpedFloors, kPumpedFloors)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayStep, Pillars, kPillars)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayStep, ChuteSlab, kChuteSlab)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace bw::driver
