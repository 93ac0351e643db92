#pragma once

namespace bw {
class Building;
class BuildingGround;
class DumpTruck;
class Excavator;
} // namespace bw

namespace bw::driver {

class ExcavatorHands;
class Operator;

/// The company's dump truck when the step lists one among its vehicles, as a dig that loads straight onto the truck
/// does; else none.
DumpTruck* TruckForStep(const Building& building);
/// Drives the truck onto the site, to stand beside the excavator on its left, where the bucket reaches its tub.
void BringTruckBeside(Operator& op, DumpTruck& truck, const Excavator& machine);
/// The next bucket would not fit.
bool TruckIsFull(const DumpTruck& truck, const Excavator& machine);
/// Lifts the loaded bucket over the truck's side, swings it over the tub and tips it out.
void TipIntoTruck(ExcavatorHands& arm, Excavator& machine, const DumpTruck& truck, const BuildingGround& pit);
/// Drives the truck to the town's dirt dump, backs it up to the heap and tips the load onto it.
void TipAtTheDump(Operator& op, DumpTruck& truck);

} // namespace bw::driver
