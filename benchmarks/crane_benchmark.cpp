// Crane work as the operator plays it by the keys: the tower crane sent to the block's site and the storeys lifted from
// their stack, and the mobile crane driven onto the cabin's lot to raise its timber walls. Each load swings on its rope
// under the physics of the whole game, with the town's traffic about.
#include "played_step.h"

namespace bw::driver {
namespace {

/// The block's kit, every step before it skipped; the tower crane waits packed at the base.
const PlayedStep kTowerCraneKit{"the tower crane's kit",
                                "company Bench\ngrant vehicle TowerCrane\nbegin Lot1 ApartmentBlock\nskip\nskip\nskip",
                                "operate 900"};
/// The cabin's walls from their stack behind the slab, the crane at the lot's gate.
const PlayedStep kCabinWalls{"the mobile crane's walls",
                             "company Bench\ngrant vehicle MobileCrane\ndrive MobileCrane\nbegin Lot1 TimberCabin\n"
                             "place 4470 2446 0\nskip\nskip\nskip",
                             "operate 1500"};

BENCHMARK_CAPTURE(PlayStep, TowerCraneKit, kTowerCraneKit)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayStep, CabinWalls, kCabinWalls)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace bw::driver
