#pragma once

#include "driver/operator/carrier_way.h"
#include "engine/core/containers.h"

namespace bw {
class OnMapArea;
class Transform;
class Vehicle;
} // namespace bw

namespace bw::town {
struct Place;
} // namespace bw::town

namespace bw::driver {

class Operator;

/// The company's base, where its machines park.
const town::Place& Base();
/// The base's ground within its fence and in its gate, clear of what stands on it: the machines parked there, but for
/// `driven`, and its buildings.
DrivingRoom BaseRoom(const Vehicle& driven);
/// Drives a machine on wheels out of the base along a planned way, as a driver leaves a crowded yard: backing out of
/// its bay straight, pulling forward along the lane between the rows, backing again where the lane is too narrow to
/// come round in, and looking again from where it stands whenever it has come off its plan, until it stands out
/// through the gate facing the road.
void DriveOutOfTheBase(Operator& op, Vehicle& vehicle);
/// Drives a machine on wheels parked in a bay of the base straight on out of it, the way that it faces, until its back
/// is clear of the bay's end, as far towards the base's middle as its body keeps clear of what is parked beside it all
/// the way; false, and it stays, where it would not, or it stands in no bay.
bool PullOutOfItsBayAhead(Operator& op, Vehicle& vehicle);
/// Drives a machine on wheels from inside the base's gate into its parking bay along a planned way, backing where it
/// must, until it stands square in the bay's middle: left askew, its ends would stand in its neighbours' bays, in the
/// way of what parks and leaves there.
void ParkInBay(Operator& op, Vehicle& vehicle, const Transform& bay);

/// The company's machines that stand on the lot, the one nearest the gate first, so that none waits behind another;
/// but not `keep`, a standing tower crane, or with `keepLoaded` a truck whose bed carries a load.
RefList<Vehicle> MachinesOnTheLot(const OnMapArea& site, const Vehicle* keep = nullptr, bool keepLoaded = false);
/// Drives the company's machines that stand on the lot out through its gate and home to free parking bays in the base,
/// as a player clears the ground: the one nearest the gate first. Leaves `keep` where it is, and with `keepLoaded` a
/// truck whose bed still carries a load, which the work may yet need.
void DriveMachinesOffTheLot(Operator& op, const OnMapArea& site, const Vehicle* keep = nullptr,
                            bool keepLoaded = false);

} // namespace bw::driver
