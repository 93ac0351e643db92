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
/// Drives the truck onto the site, to stand beside the excavator on its left with its tub abreast of the slewing ring,
/// where the bucket reaches the tub and the arm's circle misses the cab.
void BringTruckBeside(Operator& op, DumpTruck& truck, const Excavator& machine);
/// The next bucket would not fit.
bool TruckIsFull(const DumpTruck& truck, const Excavator& machine);
/// Lifts the loaded bucket as high as it goes, over the truck's side, swings it over the tub and tips it out.
void TipIntoTruck(ExcavatorHands& arm, Excavator& machine, const DumpTruck& truck);
/// Drives the truck to the town's dirt dump, backs it up to the heap and tips the load onto it.
void TipAtTheDump(Operator& op, DumpTruck& truck);

} // namespace bw::driver
