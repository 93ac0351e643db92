#pragma once

namespace bw {
class Building;
class DumpTruck;
class Excavator;
} // namespace bw

namespace bw::driver {

class ExcavatorHands;
class Operator;

/// The company's dump truck when the step lists one among its vehicles, as a dig that loads straight onto the truck
/// does; else none.
DumpTruck* TruckForStep(const Building& building);
/// The truck of `TruckForStep` when a haul of the dirt to the dump follows among the building's steps: a dig then loads
/// straight onto it, for the heaps beside the hole are levelled as it is finished. Else none.
DumpTruck* TruckToLoad(const Building& building);
/// Drives the truck onto the site, to stand beside the excavator on its left with its tub abreast of the slewing ring,
/// where the bucket reaches the tub and the arm's circle misses the cab. One that stands elsewhere on the site backs out
/// to the gate first.
void BringTruckBeside(Operator& op, DumpTruck& truck, const Excavator& machine);
/// Its tub lies within the bucket's reach from the slewing ring.
bool TruckIsBeside(const DumpTruck& truck, const Excavator& machine);
/// Tips the bucket's load into the truck, as a dig that loads straight onto it does: a truck that stands elsewhere
/// first comes beside the machine, and one that the load would overfill first tips what it holds at the dump.
void LoadIntoTruck(Operator& op, ExcavatorHands& arm, Excavator& machine, DumpTruck& truck);
/// The next bucket would not fit.
bool TruckIsFull(const DumpTruck& truck, const Excavator& machine);
/// Lifts the loaded bucket as high as it goes, over the truck's side, swings it over the tub and tips it out.
void TipIntoTruck(ExcavatorHands& arm, Excavator& machine, const DumpTruck& truck);
/// Drives the truck to the town's dirt dump, backs it up to the heap and tips the load onto it.
void TipAtTheDump(Operator& op, DumpTruck& truck);

} // namespace bw::driver
