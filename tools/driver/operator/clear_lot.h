#pragma once

#include "engine/core/containers.h"

namespace bw {
class OnMapArea;
class Vehicle;
} // namespace bw

namespace bw::driver {

class Operator;

/// The company's machines that stand on the lot, the one nearest the gate first, so that none waits behind another;
/// but not `keep`, a standing tower crane, or with `keepLoaded` a truck whose bed carries a load.
RefList<Vehicle> MachinesOnTheLot(const OnMapArea& site, const Vehicle* keep = nullptr, bool keepLoaded = false);
/// Drives the company's machines that stand on the lot out through its gate and home to free parking bays in the base,
/// as a player clears the ground: the one nearest the gate first. Leaves `keep` where it is, and with `keepLoaded` a
/// truck whose bed still carries a load, which the work may yet need.
void DriveMachinesOffTheLot(Operator& op, const OnMapArea& site, const Vehicle* keep = nullptr,
                            bool keepLoaded = false);

} // namespace bw::driver
