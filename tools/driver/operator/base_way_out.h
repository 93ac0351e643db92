#pragma once

namespace bw {
class Vehicle;
} // namespace bw

namespace bw::driver {

class Operator;

/// Drives a machine on wheels out of the base along a planned way, as a driver leaves a crowded yard: backing out of
/// its bay straight, pulling forward along the lane between the rows, backing again where the lane is too narrow to
/// come round in, and looking again from where it stands whenever it has come off its plan, until it stands out
/// through the gate facing the road.
void DriveOutOfTheBase(Operator& op, Vehicle& vehicle);

} // namespace bw::driver
