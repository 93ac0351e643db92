// What digging costs in the whole game: the operator drives an excavator to a lot and digs its pit by the keys,
// while the pit cuts, heaps and rebuilds its colliders, on the small pit and on the largest. The drive there counts
// too, on the roads with their traffic. A tick is timed by the processor's time on the game's thread: on a shared
// machine the wall clock adds whatever else ran, which made one run in three miss.
#include "played_step.h"

namespace bw::driver {
namespace {

/// The compact machine drives from the bus station, digs the pit out and is paid.
const PlayedStep kSmallPit{"digging", "company Bench\nbegin Lot1 DigOnly", "operate"};
/// The largest hole, which the heavy machine drives to from its bay at the base, digs out and is paid for. The drive
/// and the dig take some fifteen minutes of game time.
const PlayedStep kLargePit{"digging",
                           "company Bench\ngrant vehicle HeavyExcavator\ndrive HeavyExcavator\nbegin Lot1 Warehouse",
                           "operate 1500"};

/// The workshop's old slab broken up with the heavy excavator's breaker.
const PlayedStep kBreaking{"breaking the old slab",
                           "company Bench\ngrant vehicle HeavyExcavator\nbegin Lot1 Workshop\nwait 3", "operate 1500"};

BENCHMARK_CAPTURE(PlayStep, Breaking, kBreaking)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayStep, SmallPit, kSmallPit)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayStep, LargePit, kLargePit)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace bw::driver
